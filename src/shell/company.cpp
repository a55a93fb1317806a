#include "shell/company.h"

#include "platform/files/settings.h"
#include "platform/values/text.h"

namespace qal {
namespace {

QString joined(const CompanyLines& lines)
{
    return lines[0].trimmed() + ' ' + lines[1].trimmed() + ' ' + lines[2].trimmed();
}

bool serves_another(const Installation& installation, const ServedCompany& served)
{
    return installation.line_biuro && !is_blank(joined(served.foa_adr));
}

} // namespace

void ServedCompany::members(SettingsMembers& member)
{
    member.numbered("foa_adr%1", foa_adr);
    member("foa_nip", foa_nip);
    member("foa_regon", foa_regon);
    member("foa_urzad", foa_urzad);
    member("foa_wojew", foa_wojew);
    member("foa_powiat", foa_powiat);
    member("foa_gmina", foa_gmina);
    member("foa_ulica", foa_ulica);
    member("foa_dom", foa_dom);
    member("foa_lokal", foa_lokal);
    member("foa_miasto", foa_miasto);
    member("foa_kod_pocz", foa_kod_pocz);
    member("foa_poczta", foa_poczta);
    member("foa_email", foa_email);
    member("foa_telefon", foa_telefon);
    member("foa_podmiot", foa_podmiot);
    member("foa_imie", foa_imie);
    member("foa_nazwisko", foa_nazwisko);
    member("foa_data_ur", foa_data_ur);
    member("foa_folder", foa_folder);
    member("foa_lista", foa_lista);
    member("foa_qv_jpk", foa_qv_jpk);
}

const CompanyLines& company_lines(const Installation& installation, const ServedCompany& served)
{
    return serves_another(installation, served) ? served.foa_adr : installation.line_adr;
}

QString main_adr(const Installation& installation, const ServedCompany& served)
{
    return joined(company_lines(installation, served)).trimmed();
}

QString bri_adr(const Installation& installation, const ServedCompany& served)
{
    return serves_another(installation, served) ? joined(installation.line_adr).trimmed() : QString();
}

QString firm_header(const Installation& installation)
{
    const CompanyLines& lines = installation.line_adr;
    return "   " + lines[0].trimmed() + "   " + lines[1].trimmed() + "  " + lines[2].trimmed();
}

} // namespace qal
