/*
 * Builds the settings shared by all years from the working root, then lets a year folder override
 * some of them. `load` has to come first, because its values are what the year copies fall back
 * on.
 */
#include "shell/settings/root_settings.h"

#include "platform/files/settings.h"

namespace qal {

RootSettings RootSettings::load(const QString& p_main)
{
    // Designated initializers must follow the order in which the fields are declared, so a new
    // family goes in the same place in both.
    return {
        .restricted = load_or_create_settings<RestrictedAccounts>(p_main),
        .contractor_export = load_settings<ContractorExport>(p_main),
        .components = load_settings<ComponentLedgers>(p_main),
        .crm_categories = load_or_create_settings<CrmCategories>(p_main),
        .descriptions = load_or_create_settings<LineDescriptions>(p_main),
        .currencies = load_or_create_settings<BankCurrencies>(p_main),
        .rate_sources = load_or_create_settings<RateSources>(p_main),
    };
}

void RootSettings::restore_year_copies(const QString& year_folder)
{
    // The current value is passed as the fallback for a year without its own copy. `restricted`
    // and `rate_sources` are not touched here and stay those of the root.
    contractor_export = load_settings(year_folder, contractor_export);
    components = load_settings(year_folder, components);
    crm_categories = load_settings(year_folder, crm_categories);
    descriptions = load_settings(year_folder, descriptions);
    currencies = load_settings(year_folder, currencies);
}

} // namespace qal
