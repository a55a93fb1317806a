#include "shell/settings/root_settings.h"

#include "shell/settings/switch.h"

namespace qal {

void RestrictedAccounts::members(SettingsMembers& member)
{
    member.numbered("stk_konto%1", stk_konto);
}

void ContractorExport::members(SettingsMembers& member)
{
    member("knt_pth", knt_pth);
    member.numbered("knt_pth_wn_%1", knt_pth_wn);
    member.numbered("knt_pth_ma_%1", knt_pth_ma);
}

void ComponentLedgers::members(SettingsMembers& member)
{
    member.numbered("odz_pth%1", odz_pth);
    member.numbered("odz_naz%1", odz_naz);
}

void CrmCategories::members(SettingsMembers& member)
{
    member.numbered("op_kat%1", op_kat);
}

void LineDescriptions::members(SettingsMembers& member)
{
    member.numbered("opst_%1", opst);
}

void BankCurrencies::members(SettingsMembers& member)
{
    member.numbered("wal_k%1", wal_k);
    member.numbered("wal_n%1", wal_n);
    member("wal_data", wal_data);
    switch_member(member, "wal_auto", wal_auto, "T", "N");
}

void RateSources::members(SettingsMembers& member)
{
    member.numbered("tabk_b%1", tabk_b);
}

void FrameGeometry::members(SettingsMembers& member)
{
    member("scr_h", scr_h);
    member("scr_w", scr_w);
    member("scr_t", scr_t);
    member("scr_l", scr_l);
}

RootSettings RootSettings::load(const QString& p_main)
{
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
    contractor_export = load_settings(year_folder, contractor_export);
    components = load_settings(year_folder, components);
    crm_categories = load_settings(year_folder, crm_categories);
    descriptions = load_settings(year_folder, descriptions);
    currencies = load_settings(year_folder, currencies);
}

} // namespace qal
