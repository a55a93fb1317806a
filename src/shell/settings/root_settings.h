#pragma once

#include "platform/values/date.h"
#include "shell/settings/filled.h"

// The families that start-up reads from the working root. Numbered members count from 0 here and from 1 in the files.

namespace qal {

class SettingsMembers;

/// The accounts whose amounts only a manager sees.
struct RestrictedAccounts {
    static constexpr auto file_name = "STK.MEM";

    std::array<QString, 5> stk_konto = filled<5>({}, "000-0000"); ///< prefixes; "000-0000" is not set

    void members(SettingsMembers& member);
};

/// The export of contractor lists.
struct ContractorExport {
    static constexpr auto file_name = "KNT_PTH.MEM";

    QString knt_pth = "c:\\raporty";
    std::array<QString, 6> knt_pth_wn = filled<6>({}, "000"); ///< synthetic accounts of receivables
    std::array<QString, 6> knt_pth_ma = filled<6>({}, "000"); ///< synthetic accounts of payables

    void members(SettingsMembers& member);
};

/// The books that are merged into a central ledger.
struct ComponentLedgers {
    static constexpr auto file_name = "ODZ.MEM";

    std::array<QString, 10> odz_pth; ///< folders, as typed
    std::array<QString, 10> odz_naz; ///< names

    void members(SettingsMembers& member);
};

/// The names of the CRM categories.
struct CrmCategories {
    static constexpr auto file_name = "CRM_KAT.MEM";

    std::array<QString, 12> op_kat{"kontakt", "potwierdzenie salda", "wezwanie do zapłaty", "nota odsetkowa", "rezerwa",
                                   "rezerwa"};

    void members(SettingsMembers& member);
};

/// The fixed line descriptions that the digits 1 to 6 stand for at a station.
struct LineDescriptions {
    static constexpr auto file_name = "OPST.MEM";

    std::array<QString, 6> opst{"Faktura sprzedaży", "Faktura zakupu"};

    void members(SettingsMembers& member);
};

/// The currencies of the national bank's rate table.
struct BankCurrencies {
    static constexpr auto file_name = "WALUTY.MEM";

    std::array<QString, 48> wal_k; ///< codes
    std::array<QString, 48> wal_n; ///< names
    Date wal_data{1958, 3, 14};    ///< the date of the last table read
    bool wal_auto = false;         ///< new tables are read without asking

    void members(SettingsMembers& member);
};

/// The names of the sources of exchange rates.
struct RateSources {
    static constexpr auto file_name = "TAB_KUR.MEM";

    std::array<QString, 3> tabk_b{"NBP", "Bank nr 2", "Bank nr 3"};

    void members(SettingsMembers& member);
};

/// Where the application frame stands, in pixels.
struct FrameGeometry {
    static constexpr auto file_name = "SCR.MEM";

    int scr_h = 60;
    int scr_w = 750;
    int scr_t = 100;
    int scr_l = 10;

    void members(SettingsMembers& member);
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
