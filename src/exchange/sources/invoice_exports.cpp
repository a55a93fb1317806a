#include "exchange/sources/invoice_exports.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xml_source.h"
#include "platform/values/text.h"
#include "shell/texts.h"

#include <QXmlStreamReader>

#include <map>

namespace qal {
namespace {

/// Amounts by VAT rate: 23, 8 and 5 %, 0 %, and every other rate, which counts as exempt.
struct ByRate {
    Amount p23, p8, p5, p0, exempt;

    Amount& at(int rate)
    {
        switch (rate) {
        case 23:
            return p23;
        case 8:
            return p8;
        case 5:
            return p5;
        case 0:
            return p0;
        default:
            return exempt;
        }
    }
};

/// The rate that a goods name gives as the two characters before its first "%"; none without them.
std::optional<int> rate_in_name(const QString& name)
{
    const qsizetype percent = name.indexOf(u'%');
    if (percent < 2)
        return std::nullopt;
    bool number = false;
    const int rate = name.mid(percent - 2, 2).trimmed().toInt(&number);
    return number ? rate : 0;
}

/// The third and fourth card lines of both kinds: the postcode and the city, then the street.
void address(InvoiceContractor& contractor, const QString& postcode, const QString& city, const QString& street)
{
    contractor.nazwa[2] = postcode.trimmed() + ' ' + city.trimmed();
    contractor.nazwa[3] = street.trimmed();
}

/// The name of an element without its namespace's prefix.
QString local(const QXmlStreamReader& reader)
{
    return reader.name().toString();
}

/// What one invoice of the XML file holds: the first value of each element, and the items.
struct XmlInvoice {
    std::map<QString, QString> values;
    std::vector<std::map<QString, QString>> items;

    QString value(const QString& name, int width) const
    {
        const auto found = values.find(name);
        return found == values.end() ? QString() : found->second.left(width);
    }
};

/// Reads the invoice whose start tag the reader has just passed, up to its end tag. The value of an element is its
/// own text; an element that holds others gives none.
XmlInvoice read_invoice(QXmlStreamReader& reader)
{
    struct Open {
        QString name;
        QString text;
        bool has_children = false;
    };
    XmlInvoice invoice;
    std::vector<Open> open;
    std::optional<std::map<QString, QString>> item;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.empty())
                open.back().has_children = true;
            open.push_back({local(reader), {}});
            if (open.back().name == u"POZYCJA" && !item)
                item.emplace();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back().text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QString("encja \"%1\" nie jest określona w pliku").arg(reader.name()));
            break;
        case QXmlStreamReader::EndElement:
            if (open.empty())
                return invoice;
            if (open.back().name == u"POZYCJA" && item) {
                invoice.items.push_back(std::move(*item));
                item.reset();
            } else if (!open.back().has_children) {
                (item ? *item : invoice.values).try_emplace(open.back().name, open.back().text);
            }
            open.pop_back();
            break;
        default:
            break;
        }
    }
    return invoice;
}

Invoice invoice_of(const XmlInvoice& read)
{
    ByRate net;
    for (const auto& item : read.items) {
        const auto rate = item.find("STAWKA_VAT");
        const auto amount = item.find("NETTO");
        bool number = false;
        const int value = rate == item.end() ? 0 : rate->second.trimmed().toInt(&number);
        net.at(number ? value : 0) += amount == item.end() ? Amount() : amount_in_text(amount->second);
    }
    Invoice invoice{.dokument = read.value("NUMER", 20).trimmed(),
                    .data = Date::parse(read.value("DATA_WYSTAWIENIA", 10).trimmed()),
                    .netto_23 = net.p23,
                    .vat_23 = net.p23.share(23, 100),
                    .netto_8 = net.p8,
                    .vat_8 = net.p8.share(8, 100),
                    .netto_5 = net.p5,
                    .vat_5 = net.p5.share(5, 100),
                    .netto_0 = net.p0 + net.exempt};
    // The gross is the net and the VAT as the lines carry it, rounded, so that the document balances.
    invoice.brutto = invoice.net() + invoice.vat();
    const QString first = read.value("NAZWA1", 50);
    const QString second = read.value("NAZWA2", 50).trimmed() + read.value("NAZWA3", 50).trimmed();
    invoice.contractor = {.opis = first.trimmed() + ' ' + second.trimmed(),
                          .nazwa = {first, second},
                          .nip = read.value("NIP", 14).trimmed()};
    address(invoice.contractor, read.value("KOD_POCZTOWY", 6), read.value("MIASTO", 50), read.value("ULICA", 50));
    return invoice;
}

} // namespace

std::vector<Invoice> exported_sheet_invoices(const std::vector<SheetRow>& invoices, const std::vector<SheetRow>& items,
                                             const InvoicePeriod& period)
{
    // The items' gross by invoice and rate, gathered once rather than sought for every invoice.
    std::map<double, ByRate> gross;
    for (const SheetRow& item : items) {
        if (item.empty() || !item[0].number)
            continue;
        gross[*item[0].number].at(rate_in_name(cell_text(item, column("B"))).value_or(-1)) +=
            cell_amount(item, column("D"));
    }

    std::vector<Invoice> taken;
    for (const SheetRow& row : invoices) {
        // A row without an invoice id is a title or an empty row.
        if (row.empty() || !row[0].number)
            continue;
        const Date date = cell_date(row, column("D"));
        if (!date.is_empty() && !period.holds(date))
            continue;
        const ByRate sums = gross[*row[0].number];
        Invoice invoice{.dokument = fit(del_space(cell_text(row, column("B"))), 20),
                        .data = date,
                        .netto_23 = sums.p23.share(100, 123),
                        .vat_23 = sums.p23.share(23, 123),
                        .netto_8 = sums.p8.share(100, 108),
                        .vat_8 = sums.p8.share(8, 108),
                        .netto_5 = sums.p5.share(100, 105),
                        .vat_5 = sums.p5.share(5, 105),
                        .netto_0 = sums.p0 + sums.exempt,
                        .brutto = sums.p23 + sums.p8 + sums.p5 + sums.p0 + sums.exempt};
        const QString name = fit(cell_text(row, column("Q")), 100);
        invoice.contractor = {.opis = "sprzedaż - " + fit(cell_text(row, column("F")), 100),
                              .nazwa = {name.left(50), name.mid(50, 50)},
                              .nip = fit(cell_text(row, column("U")), 20).trimmed()};
        address(invoice.contractor, fit(cell_text(row, column("S")), 10), fit(cell_text(row, column("T")), 40),
                fit(cell_text(row, column("R")), 100));
        taken.push_back(std::move(invoice));
    }
    return taken;
}

Read<std::vector<Invoice>> read_exported_sheets(const QString& folder, const InvoicePeriod& period)
{
    const QString invoices_path = path_in(folder, "faktury.xls");
    const QString items_path = path_in(folder, "sprzedaz.xls");
    if (!file_exists(items_path))
        return Unreadable::at(
            {invoices_path, {}}, FilePart::file, 0,
            "Obok pliku faktury.xls brakuje pliku sprzedaz.xls z pozycjami faktur - nic nie zapisano.");
    const auto invoices = read_source_workbook(invoices_path);
    if (!invoices)
        return invoices.refusal();
    const auto items = read_source_workbook(items_path);
    if (!items)
        return items.refusal();
    return exported_sheet_invoices(*invoices, *items, period);
}

Read<std::vector<Invoice>> read_exported_xml(const InputFile& source, const InvoicePeriod& period)
{
    QXmlStreamReader reader;
    load_xml(reader, source.bytes);
    std::vector<Invoice> taken;
    bool any = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            reader.raiseError(QString("encja \"%1\" nie jest określona w pliku").arg(reader.name()));
        if (token == QXmlStreamReader::DTD && declares_outside_entity(reader))
            reader.raiseError("plik odwołuje się do encji z innego pliku, której nie czytamy");
        if (token != QXmlStreamReader::StartElement || local(reader) != u"REJESTR_SPRZEDAZY_VAT")
            continue;
        any = true;
        Invoice invoice = invoice_of(read_invoice(reader));
        if (invoice.data.is_empty() || period.holds(invoice.data))
            taken.push_back(std::move(invoice));
    }
    if (reader.hasError())
        return Unreadable::at(source, FilePart::line, reader.lineNumber(),
                              reader.error() == QXmlStreamReader::CustomError
                                  ? reader.errorString()
                                  : "plik XML jest uszkodzony lub ma inną budowę");
    if (!any)
        return Unreadable::at(source, FilePart::file, 0,
                              QString("Plik: %1 nie zawiera żadnej faktury...").arg(source.path));
    return taken;
}

} // namespace qal
