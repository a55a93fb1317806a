#include "exchange/sources/invoice_xml.h"

#include "platform/files/xml_source.h"
#include "platform/values/text.h"

#include <QXmlStreamReader>

#include <map>

namespace qal {
namespace {

/// The first value of each element of one invoice, by its name without prefix: the text of an element that holds
/// no other. CDATA sections are text like any other.
using InvoiceValues = std::map<QString, QString>;

/// Reads the invoice whose start tag the reader has just passed, up to its end tag.
InvoiceValues read_values(QXmlStreamReader& reader)
{
    struct Open {
        QString name;
        QString text;
        bool has_children = false;
    };
    InvoiceValues values;
    std::vector<Open> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.empty())
                open.back().has_children = true;
            open.push_back({reader.name().toString(), {}});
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
                return values;
            if (!open.back().has_children)
                values.try_emplace(open.back().name, open.back().text);
            open.pop_back();
            break;
        default:
            break;
        }
    }
    return values;
}

QString value(const InvoiceValues& values, const char* name, int width)
{
    const auto found = values.find(QString::fromLatin1(name));
    return found == values.end() ? QString() : found->second.trimmed().left(width);
}

Amount amount(const InvoiceValues& values, const char* name)
{
    return amount_in_text(value(values, name, 50));
}

Invoice invoice_of(const InvoiceValues& values)
{
    Invoice invoice{.dokument = value(values, "P_2A", 20),
                    .data = Date::parse(value(values, "P_1", 10)),
                    .netto_23 = amount(values, "P_13_1"),
                    .vat_23 = amount(values, "P_14_1"),
                    .netto_8 = amount(values, "P_13_2"),
                    .vat_8 = amount(values, "P_14_2"),
                    .netto_5 = amount(values, "P_13_3"),
                    .vat_5 = amount(values, "P_14_3"),
                    .brutto = amount(values, "P_15")};
    // The other rate groups (the 4 % flat rate, 0 %, exempt, outside the tax) count as well, or such an invoice
    // would not balance; an invoice without any VAT takes the whole of its gross as net, and nothing twice.
    const Amount other_vat = amount(values, "P_14_4");
    if (invoice.vat().is_zero() && other_vat.is_zero()) {
        invoice.netto_0 = invoice.brutto - invoice.netto_23 - invoice.netto_8 - invoice.netto_5;
    } else {
        invoice.netto_0 =
            amount(values, "P_13_4") + amount(values, "P_13_5") + amount(values, "P_13_6") + amount(values, "P_13_7");
        invoice.vat_5 += other_vat;
    }
    const QString name = value(values, "P_3A", 50);
    const QString address = fit(value(values, "P_3B", 50) + value(values, "NAZWA3", 50), 50);
    invoice.contractor.opis = fit(name + ' ' + address.trimmed(), 100);
    invoice.contractor.nazwa = {name, address, value(values, "KOD_POCZTOWY", 6) + ' ' + value(values, "MIASTO", 50),
                                value(values, "ULICA", 50)};
    const QString nip = value(values, "P_5B", 14);
    if (!nip.isEmpty())
        invoice.contractor.nip = nip;
    return invoice;
}

} // namespace

Read<std::vector<Invoice>> xml_invoices(const InputFile& source)
{
    QXmlStreamReader reader;
    load_xml(reader, source.bytes);
    std::vector<Invoice> invoices;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            reader.raiseError(QString("encja \"%1\" nie jest określona w pliku").arg(reader.name()));
        if (token == QXmlStreamReader::DTD && declares_outside_entity(reader))
            reader.raiseError("plik odwołuje się do encji z innego pliku, której nie czytamy");
        if (token == QXmlStreamReader::StartElement && reader.name() == u"Faktura")
            invoices.push_back(invoice_of(read_values(reader)));
    }
    if (reader.hasError())
        return Unreadable::at(source, FilePart::line, reader.lineNumber(),
                              reader.error() == QXmlStreamReader::CustomError
                                  ? reader.errorString()
                                  : "plik XML jest uszkodzony lub ma inną budowę");
    if (invoices.empty())
        return Unreadable::at(source, FilePart::file, 0,
                              QString("Plik: %1 nie zawiera żadnej faktury...").arg(source.path));
    return invoices;
}

InvoiceRules xml_invoice_rules(const QString& contractors, const Account& net, const Account& vat, bool purchase)
{
    return {.file_prefix = purchase ? "FZ" : "FU",
            .contractors = contractors,
            .net = net,
            .vat = vat,
            .carries_contractor = true,
            .purchase = purchase,
            .zero_vat_line = false,
            .unnamed = "9999"};
}

} // namespace qal
