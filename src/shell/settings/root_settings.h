#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/date.h"
#include "shell/settings/filled.h"

// The families that start-up reads from the working root. Numbered members count from 0 here and from 1 in the files.

namespace qal {

#define STK_MEMBERS(MEMBER, MEMBER_AS) \
    MEMBER(stk_konto, Texts<5>, filled<5>({}, "000-0000")) /* prefixes; "000-0000" is not set */

/// The accounts whose amounts only a manager sees.
struct RestrictedAccounts {
    static constexpr auto file_name = "STK.MEM";

    QAL_SETTINGS(STK_MEMBERS)
};

#define KNT_PTH_MEMBERS(MEMBER, MEMBER_AS)                                                                         \
    MEMBER(knt_pth, QString, "c:\\raporty")                                                                        \
    MEMBER_AS(knt_pth_wn, "knt_pth_wn_%1", Texts<6>, filled<6>({}, "000")) /* synthetic accounts of receivables */ \
    MEMBER_AS(knt_pth_ma, "knt_pth_ma_%1", Texts<6>, filled<6>({}, "000")) /* synthetic accounts of payables */

/// The export of contractor lists.
struct ContractorExport {
    static constexpr auto file_name = "KNT_PTH.MEM";

    QAL_SETTINGS(KNT_PTH_MEMBERS)
};

#define ODZ_MEMBERS(MEMBER, MEMBER_AS)                 \
    MEMBER(odz_pth, Texts<10>) /* folders, as typed */ \
    MEMBER(odz_naz, Texts<10>) /* names */

/// The books that are merged into a central ledger.
struct ComponentLedgers {
    static constexpr auto file_name = "ODZ.MEM";

    QAL_SETTINGS(ODZ_MEMBERS)
};

#define CRM_KAT_MEMBERS(MEMBER, MEMBER_AS)                                                                          \
    MEMBER(op_kat, Texts<12>, "kontakt", "potwierdzenie salda", "wezwanie do zapłaty", "nota odsetkowa", "rezerwa", \
           "rezerwa")

/// The names of the CRM categories.
struct CrmCategories {
    static constexpr auto file_name = "CRM_KAT.MEM";

    QAL_SETTINGS(CRM_KAT_MEMBERS)
};

#define OPST_MEMBERS(MEMBER, MEMBER_AS) MEMBER_AS(opst, "opst_%1", Texts<6>, "Faktura sprzedaży", "Faktura zakupu")

/// The fixed line descriptions that the digits 1 to 6 stand for at a station.
struct LineDescriptions {
    static constexpr auto file_name = "OPST.MEM";

    QAL_SETTINGS(OPST_MEMBERS)
};

#define WALUTY_MEMBERS(MEMBER, MEMBER_AS)                                                       \
    MEMBER(wal_k, Texts<48>)                              /* codes */                           \
    MEMBER(wal_n, Texts<48>)                              /* names */                           \
    MEMBER(wal_data, Date, 1958, 3, 14)                   /* the date of the last table read */ \
    MEMBER_AS(wal_auto, switch_of("T", "N"), bool, false) /* new tables are read without asking */

/// The currencies of the national bank's rate table.
struct BankCurrencies {
    static constexpr auto file_name = "WALUTY.MEM";

    QAL_SETTINGS(WALUTY_MEMBERS)
};

#define TAB_KUR_MEMBERS(MEMBER, MEMBER_AS) MEMBER(tabk_b, Texts<3>, "NBP", "Bank nr 2", "Bank nr 3")

/// The names of the sources of exchange rates.
struct RateSources {
    static constexpr auto file_name = "TAB_KUR.MEM";

    QAL_SETTINGS(TAB_KUR_MEMBERS)
};

#define SCR_MEMBERS(MEMBER, MEMBER_AS) \
    MEMBER(scr_h, int, 60) MEMBER(scr_w, int, 750) MEMBER(scr_t, int, 100) MEMBER(scr_l, int, 10)

/// Where the application frame stands, in pixels.
struct FrameGeometry {
    static constexpr auto file_name = "SCR.MEM";

    QAL_SETTINGS(SCR_MEMBERS)
};

/// The families that hold for every year of a working root.
struct RootSettings {
    RestrictedAccounts restricted;
    ContractorExport contractor_export;
    ComponentLedgers components;
    CrmCategories crm_categories;
    LineDescriptions descriptions;
    BankCurrencies currencies;
    RateSources rate_sources;

    /// Reads the working root's files, creating those that have no editor to do so.
    static RootSettings load(const QString& p_main);
    /// Reads the copies that editors have saved in a year folder over the root's values.
    void restore_year_copies(const QString& year_folder);
};

} // namespace qal
