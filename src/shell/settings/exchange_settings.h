#pragma once

#include "shell/fiscal_year.h"
#include "shell/settings/filled.h"

namespace qal {

class UserSecrets;

/// Where the outside sources of invoices lie and the accounts that their lines go to.
struct SourceSettings {
    static constexpr auto file_name = "IMP.MEM";

    /// The contractor prefix, the net account and the VAT account of one kind of source.
    struct Accounts {
        QString odb;
        QString net;
        QString vat;
    };

    Accounts sales{"201-0000", "702-0000-000000", "222-0000-000000"};     ///< `imp_odb`, `imp_net`, `imp_vat`
    Accounts purchases{"202-0000", "401-0000-000000", "221-0000-000000"}; ///< `imp_dst`, `imp_netd`, `imp_vatd`
    Accounts type2 = sales;
    Accounts type4 = sales;
    Accounts type5 = sales;
    Accounts type5a{"202-0000", "330-0000-000000", "221-0000-000000"};
    Accounts type6{"202-0000", "414-0000-000000", "221-0000-000000"};
    Accounts type7{"202-0000", "702-0000-000000", "221-0000-000000"};
    Accounts type8 = type7;
    Accounts type9 = type7;

    QString imp_plk;                ///< the file of type 1
    QString imp_pth;                ///< the folder of type 2
    std::array<QString, 7> folders; ///< `imp_pth4` to `imp_pth10`

    void members(SettingsMembers& member);
};

/// The analytic numbers that the markings of an outside source stand for.
struct MarkingsMap {
    static constexpr auto file_name = "IW.MEM";

    QString iw_pth = "c:\\raporty";
    std::array<QString, 120> iw_n; ///< markings
    std::array<int, 120> iw_k{};   ///< their numbers

    void members(SettingsMembers& member);
};

/// The transfer of a book to or from a server database.
struct TransferSettings {
    static constexpr auto file_name = "TRNS.MEM";

    QString trans_typ; ///< "IMPORT", "EKSPORT", "WIND" or "QV"
    QString trans_serwer;
    QString trans_baza;
    QString trans_user;
    QString trans_haslo;                ///< as `UserSecrets::protect` gives it
    QString trans_pth = "c:\\qal\\exe"; ///< folder of the companion program
    QString trans_dok = "XX";           ///< the symbol that is left out
    int trans_nr = 1;
    std::array<QString, 5> trans_odb = filled<5>({"201-0000", "203-0000"}, "000-0000"); ///< receivables
    std::array<QString, 5> trans_dst = filled<5>({"202-0000"}, "000-0000");             ///< payables
    QString trans_rok;                                                                  ///< the year, in four digits
    QString trans_od;                                                                   ///< the first day, as yyyymmdd
    QString trans_do;                                                                   ///< the last day

    /// A year's settings: its bounds, then another program's one-shot `transfer.mem`, then the year's own file.
    static TransferSettings load(const QString& year_folder, const FiscalYear& year, const UserSecrets& secrets);

    void members(SettingsMembers& member);
};

} // namespace qal
