#include "exchange/sources/invoice_exports.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xml_source.h"
#include "platform/values/text.h"
#include "shell/texts.h"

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

/// A value of the invoice, cut to the width; an empty text for an element that it lacks.
QString value_of(const XmlValues& values, const QString& name, int width)
{
    const auto found = values.find(name);
    return found == values.end() ? QString() : found->second.left(width);
}

/// The invoice of the record; an item's net that is there but no number refuses the file at the invoice's line.
Read<Invoice> invoice_of(const InputFile& source, const XmlRecord& read)
{
    const auto value = [&read](const QString& name, int width) { return value_of(read.values, name, width); };
    ByRate net;
    for (const auto& item : read.items) {
        const auto rate = item.find("STAWKA_VAT");
        const QString written = value_of(item, "NETTO", 50);
        const auto amount = field_amount(written);
        if (!amount)
            return Unreadable::at(source, FilePart::line, read.line,
                                  QString("kwota NETTO \"%1\" nie jest liczbą").arg(written.trimmed()));
        bool number = false;
        const int percent = rate == item.end() ? 0 : rate->second.trimmed().toInt(&number);
        net.at(number ? percent : 0) += *amount;
    }
    Invoice invoice{.dokument = value("NUMER", 20).trimmed(),
                    .data = Date::parse(value("DATA_WYSTAWIENIA", 10).trimmed()),
                    .netto_23 = net.p23,
                    .vat_23 = net.p23.share(23, 100),
                    .netto_8 = net.p8,
                    .vat_8 = net.p8.share(8, 100),
                    .netto_5 = net.p5,
                    .vat_5 = net.p5.share(5, 100),
                    .netto_0 = net.p0 + net.exempt};
    // The gross is the net and the VAT as the lines carry it, rounded, so that the document balances.
    invoice.brutto = invoice.net() + invoice.vat();
    const QString first = value("NAZWA1", 50);
    const QString second = value("NAZWA2", 50).trimmed() + value("NAZWA3", 50).trimmed();
    invoice.contractor = {
        .opis = first.trimmed() + ' ' + second.trimmed(), .nazwa = {first, second}, .nip = value("NIP", 20).trimmed()};
    address(invoice.contractor, value("KOD_POCZTOWY", 6), value("MIASTO", 50), value("ULICA", 50));
    return invoice;
}

} // namespace

Read<std::vector<Invoice>> exported_sheet_invoices(const std::vector<SheetRow>& invoices,
                                                   const std::vector<SheetRow>& items, const InvoicePeriod& period,
                                                   const QString& items_path)
{
    // The items' gross by invoice and rate, gathered once rather than sought for every invoice.
    std::map<double, ByRate> gross;
    for (size_t at = 0; at < items.size(); ++at) {
        const SheetRow& item = items[at];
        if (item.empty() || !item[0].number)
            continue;
        const auto amount = sheet_amount({items_path, {}}, item, qint64(at) + 1, column("D"));
        if (!amount)
            return amount.refusal();
        gross[*item[0].number].at(rate_in_name(cell_text(item, column("B"))).value_or(-1)) += *amount;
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
    return exported_sheet_invoices(*invoices, *items, period, items_path);
}

Read<std::vector<Invoice>> read_exported_xml(const InputFile& source, const InvoicePeriod& period)
{
    const auto records = xml_records(source, u"REJESTR_SPRZEDAZY_VAT", u"POZYCJA");
    if (!records)
        return records.refusal();
    if (records->empty())
        return Unreadable::at(source, FilePart::file, 0,
                              QString("Plik: %1 nie zawiera żadnej faktury...").arg(source.path));
    std::vector<Invoice> taken;
    for (const XmlRecord& record : *records) {
        auto invoice = invoice_of(source, record);
        if (!invoice)
            return invoice.refusal();
        if (invoice->data.is_empty() || period.holds(invoice->data))
            taken.push_back(std::move(*invoice));
    }
    return taken;
}

} // namespace qal
