/*
 * Chooses between the installation's own address lines and those of the served company.
 * `company_lines`, and through it `main_adr`, rests on the same test as `bri_adr`, so the office's
 * own text appears only beside another company's.
 */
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
    // Three empty lines still join into two spaces, hence a test for blank rather than empty.
    return installation.line_biuro && !is_blank(joined(served.foa_adr));
}

} // namespace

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
    // Takes the own lines even when another company is served.
    const CompanyLines& lines = installation.line_adr;
    return "   " + lines[0].trimmed() + "   " + lines[1].trimmed() + "  " + lines[2].trimmed();
}

void EditedCompany::save() const
{
    save_settings(folder, company);
}

} // namespace qal
