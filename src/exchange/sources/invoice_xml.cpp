#include "exchange/sources/invoice_xml.h"

#include "platform/files/xml_source.h"
#include "platform/values/text.h"

namespace qal {
namespace {

QString value(const XmlValues& values, const char* name, int width)
{
    const auto found = values.find(QString::fromLatin1(name));
    return found == values.end() ? QString() : found->second.trimmed().left(width);
}

/// The amounts of an invoice by their element names; the first that is there but no number refuses the file at the
/// invoice's line.
struct Amounts {
    const InputFile& source;
    const XmlRecord& record;
    std::optional<Unreadable> refusal;

    Amount operator()(const char* name)
    {
        const QString written = value(record.values, name, 50);
        const auto amount = field_amount(written);
        if (amount)
            return *amount;
        if (!refusal)
            refusal = Unreadable::at(source, FilePart::line, record.line,
                                     QString("kwota %1 \"%2\" nie jest liczbą").arg(name, written));
        return {};
    }
};

Read<Invoice> invoice_of(const InputFile& source, const XmlRecord& record)
{
    const XmlValues& values = record.values;
    Amounts amount{source, record, {}};
    Invoice invoice{.dokument = value(values, "P_2A", 20),
                    .data = Date::parse(value(values, "P_1", 10)),
                    .netto_23 = amount("P_13_1"),
                    .vat_23 = amount("P_14_1"),
                    .netto_8 = amount("P_13_2"),
                    .vat_8 = amount("P_14_2"),
                    .netto_5 = amount("P_13_3"),
                    .vat_5 = amount("P_14_3"),
                    .brutto = amount("P_15")};
    // The other rate groups (the 4 % flat rate, 0 %, exempt, outside the tax) count as well, or such an invoice
    // would not balance; an invoice without any VAT takes the whole of its gross as net, and nothing twice.
    const Amount other_vat = amount("P_14_4");
    if (invoice.vat().is_zero() && other_vat.is_zero()) {
        invoice.netto_0 = invoice.brutto - invoice.netto_23 - invoice.netto_8 - invoice.netto_5;
    } else {
        invoice.netto_0 = amount("P_13_4") + amount("P_13_5") + amount("P_13_6") + amount("P_13_7");
        invoice.vat_5 += other_vat;
    }
    const QString name = value(values, "P_3A", 50);
    const QString address = fit(value(values, "P_3B", 50) + value(values, "NAZWA3", 50), 50);
    invoice.contractor.opis = fit(name + ' ' + address.trimmed(), 100);
    invoice.contractor.nazwa = {name, address, value(values, "KOD_POCZTOWY", 6) + ' ' + value(values, "MIASTO", 50),
                                value(values, "ULICA", 50)};
    const QString nip = value(values, "P_5B", 20);
    if (!nip.isEmpty())
        invoice.contractor.nip = nip;
    if (amount.refusal)
        return *amount.refusal;
    return invoice;
}

} // namespace

Read<std::vector<Invoice>> xml_invoices(const InputFile& source)
{
    // An invoice is a `Faktura` whatever its attributes: the audit file marks each one typ="G".
    const auto records = xml_records(source, u"Faktura");
    if (!records)
        return records.refusal();
    if (records->empty())
        return Unreadable::at(source, FilePart::file, 0,
                              QString("Plik: %1 nie zawiera żadnej faktury...").arg(source.path));
    std::vector<Invoice> invoices;
    for (const XmlRecord& record : *records) {
        auto invoice = invoice_of(source, record);
        if (!invoice)
            return invoice.refusal();
        invoices.push_back(std::move(*invoice));
    }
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
