/*
 * Builds a short JPK_VAT document that holds a header and a taxpayer but no records, and writes it
 * to the given folder. The month is checked first, then the whole text is put together in memory
 * and replaces the file in one step. A failed write comes back as a refusal, not as an exception.
 */
#include "jpk/header_only_file.h"

#include "jpk/header.h"
#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "platform/files/paths.h"
#include "shell/texts.h"

namespace qal {

namespace {

void write_header(XmlText& xml, const ServedCompany& company, Month month, DateTime now)
{
    xml.open("Naglowek");
    xml.open("KodFormularza");
    xml.element("kodSystemowy", "JPK_VAT (2)");
    xml.element("wersjaSchemy", "1-0");
    xml.close();
    xml.element("WariantFormularza", "1");
    xml.element("CelZlozenia", "1");
    xml.element("DataWytworzeniaJPK", now.date().iso() + u' ' + now.time_text());
    xml.element("DataOd", month.first_day().iso());
    xml.element("DataDo", period_end(month, now.date()).iso());
    xml.element("DomyslnyKodWaluty", "PLN");
    xml.element("KodUrzedu", s_xml(company.foa_urzad));
    xml.close();
}

void write_taxpayer(XmlText& xml, const ServedCompany& company)
{
    xml.open("Podmiot1");
    xml.open("IdentyfikatorPodmiotu");
    xml.element("NIP", cnv_nip(company.foa_nip));
    xml.element("PelnaNazwa", s_xml(company.foa_adr[0]));
    xml.element("REGON", s_xml(company.foa_regon));
    xml.close();
    xml.open("AdresPodmiotu");
    for (const auto& [name, value] : address_elements(company))
        xml.element(name, value);
    xml.close();
    xml.close();
}

} // namespace

Result<AuditFile> write_header_only_file(const ServedCompany& company, Month month, DateTime now, const QString& folder)
{
    // The month's number is tested on its own first, so that when is_valid() then fails the
    // refusal can point at the year. Both tests must precede period_end(), which gives an empty
    // date for an invalid month.
    if (month.month < 1 || month.month > 12)
        return nic_z_tego("Nie podoba mi się podany numer miesiąca, popraw...", &Month::month);
    if (!month.is_valid())
        return nic_z_tego("Nie podoba mi się podany rok, popraw...", &Month::year);

    XmlText xml;
    xml.declaration();
    xml.open("JPK");
    write_header(xml, company, month, now);
    write_taxpayer(xml, company);
    xml.close();

    // The name carries the same range as DataOd and DataDo. A file for the running month ends
    // today, so one made on another day gets another name.
    const QString range = month.first_day().compact() + u'_' + period_end(month, now.date()).compact();
    const AuditFile file{path_in(folder, "JPK-VAT_" + range + ".xml"), xml.text(), {}};
    try {
        // The mark is added only to what goes to disk; the returned text stays without it, as in
        // pole_kr().
        replace_file(file.path, marked_utf8(file.text));
    } catch (const Error& error) {
        return write_failure(error);
    }
    return file;
}

} // namespace qal
