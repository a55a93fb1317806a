/*
 * Starts an audit file: the root element, the header and the taxpayer, in the form that the kind
 * of job asks for. schema_of() picks one of six fixed descriptions, which settles the element
 * prefix, the namespaces and the form codes, so it has to come before any element is written.
 * pole_head() leaves the root open for the sections that follow, and the caller closes it.
 * Mandatory values are not checked here; plan_jpk() does that when it makes the job.
 */
#include "jpk/header.h"

#include "shell/identity.h"
#include "shell/numbers.h"
#include "shell/texts.h"

#include <QStringList>

namespace qal {

namespace {

/// What identifies one of the ministry's schemas.
struct Schema {
    // The text of KodFormularza. It can differ from `code`, which goes into the kodSystemowy
    // attribute: the JPK_V7 forms have JPK_VAT here and JPK_V7M or JPK_V7K there.
    const char* form;
    const char* code;
    int variant;
    const char* version;
    const char* address;
    const char* types_date; ///< of the common type definitions that it imports
    // Whether elements carry the tns: prefix. When false, `address` becomes the default namespace
    // and elements are written bare, so this must agree in namespaces() and in the XmlText made by
    // pole_head().
    bool prefixed = true;
};

constexpr Schema kr_1{"JPK_KR", "JPK_KR", 1, "1-0", "http://jpk.mf.gov.pl/wzor/2016/03/09/03091/", "2016/01/25"};
constexpr Schema vat_3{"JPK_VAT", "JPK_VAT", 3, "1-1", "http://jpk.mf.gov.pl/wzor/2017/11/13/1113/", "2016/01/25"};
constexpr Schema v7m_1{"JPK_VAT", "JPK_V7M", 1, "1-2E", "http://crd.gov.pl/wzor/2020/05/08/9393/", "2020/03/11"};
constexpr Schema v7k_1{"JPK_VAT", "JPK_V7K", 1, "1-2E", "http://crd.gov.pl/wzor/2020/05/08/9394/", "2020/03/11"};
constexpr Schema v7m_2{"JPK_VAT",    "JPK_V7M", 2, "1-0E", "http://crd.gov.pl/wzor/2021/12/27/11148/",
                       "2021/06/08", false};
constexpr Schema v7k_2{"JPK_VAT",    "JPK_V7K", 2, "1-0E", "http://crd.gov.pl/wzor/2021/12/27/11149/",
                       "2021/06/08", false};

// A JPK_V7 job of any variant other than 1 gets the second schema. The result refers to constants
// that last as long as the program, so callers may keep the reference.
const Schema& schema_of(const JpkJob& job)
{
    if (!is_v7(job.kind))
        return job.kind == JpkKind::kr ? kr_1 : vat_3;
    if (job.kind == JpkKind::vat7m)
        return job.v7_variant() == 1 ? v7m_1 : v7m_2;
    return job.v7_variant() == 1 ? v7k_1 : v7k_2;
}

QString namespaces(const Schema& schema, JpkKind kind)
{
    // The places are the prefix, the date of the definitions and their name. For kr_1 the first
    // declaration gets etd, 2016/01/25 and DefinicjeTypy.
    const QString common = R"(xmlns:%1="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/%2/eD/%3/")";
    QStringList declarations{common.arg("etd", schema.types_date, "DefinicjeTypy")};
    if (kind == JpkKind::kr)
        declarations << common.arg("kck", "2013/05/23", "KodyCECHKRAJOW");
    if (schema.prefixed)
        declarations << QString(R"(xmlns:tns="%1")").arg(schema.address);
    declarations << R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";
    if (!schema.prefixed)
        declarations << QString(R"(xmlns="%1")").arg(schema.address);
    return declarations.join(u' ');
}

void write_header(XmlText& xml, const JpkJob& job, const Schema& schema)
{
    const QString variant = QString::number(schema.variant);
    const QString purpose = QString::number(job.purpose);
    const QString system = QString("Orvane-WIN_QAL ") + ap_ver;
    const QString office = s_xml(job.company.foa_urzad);

    xml.open("Naglowek");
    // The raw string needs its x delimiter because the text itself contains a bracket followed by
    // a quote, which would end a plain one. For v7m_2 the attributes read kodSystemowy="JPK_V7M
    // (2)" wersjaSchemy="1-0E".
    xml.element("KodFormularza", schema.form,
                QString(R"x(kodSystemowy="%1 (%2)" wersjaSchemy="%3")x").arg(schema.code, variant, schema.version));
    xml.element("WariantFormularza", variant);
    // The branches differ in order as well as in content: JPK_V7 puts the creation date before the
    // purpose and names a year and month, while the others put the purpose first and give a range
    // of days.
    if (is_v7(job.kind)) {
        xml.element("DataWytworzeniaJPK", job.created.iso());
        xml.element("NazwaSystemu", system);
        xml.element("CelZlozenia", purpose, R"(poz="P_7")");
        xml.element("KodUrzedu", office);
        xml.element("Rok", strzero(job.month.year, 4));
        xml.element("Miesiac", strzero(job.month.month, 2));
    } else {
        xml.element("CelZlozenia", purpose);
        xml.element("DataWytworzeniaJPK", job.created.iso());
        xml.element("DataOd", job.first_day().iso());
        xml.element("DataDo", job.last_day().iso());
        if (job.kind == JpkKind::kr) {
            xml.element("DomyslnyKodWaluty", "PLN");
            xml.element("KodUrzedu", office);
        } else
            xml.element("NazwaSystemu", system);
    }
    xml.close();
}

// The prefix serves JPK_KR, which takes these two elements from the common types as etd:NIP and
// etd:PelnaNazwa. The full name is the first address line.
void write_firm(XmlText& xml, const ServedCompany& company, const QString& prefix = {})
{
    xml.element(prefix + "NIP", cnv_nip(company.foa_nip));
    xml.element(prefix + "PelnaNazwa", s_xml(company.foa_adr[0]));
}

void write_v7_taxpayer(XmlText& xml, const ServedCompany& company)
{
    xml.open("Podmiot1", R"(rola="Podatnik")");
    if (TaxpayerKind(company.foa_podmiot).is_person()) {
        xml.open("OsobaFizyczna");
        xml.element("etd:NIP", cnv_nip(company.foa_nip));
        xml.element("etd:ImiePierwsze", s_xml(company.foa_imie));
        xml.element("etd:Nazwisko", s_xml(company.foa_nazwisko));
        xml.element("etd:DataUrodzenia", s_xml(company.foa_data_ur));
    } else {
        xml.open("OsobaNiefizyczna");
        write_firm(xml, company);
    }
    // Email and Telefon belong inside OsobaFizyczna or OsobaNiefizyczna, which is still open here.
    // The first close ends that element and the second ends Podmiot1.
    xml.element("Email", s_xml(or_else(company.foa_email, placeholder_email)));
    xml.optional("Telefon", s_xml(company.foa_telefon));
    xml.close();
    xml.close();
}

void write_vat_taxpayer(XmlText& xml, const ServedCompany& company)
{
    xml.open("Podmiot1");
    write_firm(xml, company);
    xml.optional("Email", s_xml(company.foa_email));
    xml.close();
}

void write_kr_taxpayer(XmlText& xml, const ServedCompany& company)
{
    xml.open("Podmiot1");
    xml.open("IdentyfikatorPodmiotu");
    write_firm(xml, company, "etd:");
    xml.optional("etd:REGON", only_dig(company.foa_regon));
    xml.close();
    xml.open("AdresPodmiotu");
    // Written as optional because some lines may be blank: plan_jpk() does not insist on a street
    // or a flat number.
    for (const auto& [name, value] : address_elements(company))
        xml.optional("etd:" + name, value);
    xml.close();
    xml.close();
}

} // namespace

JpkDocument pole_head(const JpkJob& job)
{
    const Schema& schema = schema_of(job);
    XmlText xml(schema.prefixed ? "tns:" : "");
    xml.declaration();
    xml.open("JPK", namespaces(schema, job.kind));
    write_header(xml, job, schema);
    if (is_v7(job.kind))
        write_v7_taxpayer(xml, job.company);
    else if (job.kind == JpkKind::vat)
        write_vat_taxpayer(xml, job.company);
    else
        write_kr_taxpayer(xml, job.company);
    // `output` is not set yet, so the text gathers in `xml` until the caller gives it somewhere to
    // go.
    return {xml, {}};
}

// The values are already escaped, so callers write them as they are; a second s_xml would escape
// the escapes. The country is fixed as PL.
std::vector<std::pair<QString, QString>> address_elements(const ServedCompany& company)
{
    return {{"KodKraju", "PL"},
            {"Wojewodztwo", s_xml(company.foa_wojew)},
            {"Powiat", s_xml(company.foa_powiat)},
            {"Gmina", s_xml(company.foa_gmina)},
            {"Ulica", s_xml(company.foa_ulica)},
            {"NrDomu", s_xml(company.foa_dom)},
            {"NrLokalu", s_xml(company.foa_lokal)},
            {"Miejscowosc", s_xml(company.foa_miasto)},
            {"KodPocztowy", s_xml(company.foa_kod_pocz)},
            {"Poczta", s_xml(company.foa_poczta)}};
}

} // namespace qal
