#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "shell/settings/filled.h"

namespace qal {

class SettingsMembers;

/// What counts as a receivable or a payable, and the letters about them.
struct SettlementSettings {
    static constexpr auto file_name = "NAL.MEM";

    /// The two texts of a payment demand; "@KWOTA@" and "@DATA@" stand for its sum and its date.
    struct Demand {
        QString a;
        QString b;
    };

    SettlementSettings();

    std::array<QString, 9> nal_n = filled<9>({"201"}, "000");               ///< synthetic accounts of receivables
    std::array<QString, 9> nal_z = filled<9>({"202"}, "000");               ///< synthetic accounts of payables
    std::array<QString, 5> nal_fs{"FV", "FR", "FZ"};                        ///< symbols of charges
    std::array<QString, 5> nal_zs{"RK", "WB"};                              ///< symbols of payments
    int nal_dat = 1;                                                        ///< 1: the settlement key includes the date
    int nal_wal = 0;                                                        ///< 1: each currency is settled apart
    std::array<QString, 7> nal_w = filled<7>({"PLN", "EUR", "USD"}, "   "); ///< currencies of the lists

    std::array<QString, 2> nal_si; ///< the texts of a balance confirmation
    int nal_sta = 1;               ///< 1: the confirmation has part A only
    int nal_nspec = 0;             ///< 1: with a specification
    int nal_rozl = 0;              ///< 1: with settled items
    std::array<Demand, 3> demands; ///< `nal_w1a` to `nal_w3b`
    int nal_top = 10;              ///< print offsets of letters
    int nal_left = 100;
    QString nal_muv = "..\\..\\..\\win_muv\\dane"; ///< data folder of the service system

    void members(SettingsMembers& member);
};

/// The statutory interest rates and the texts of an interest note.
struct InterestSettings {
    static constexpr auto file_name = "ODS_STW.MEM";

    /// A yearly rate in percent and the days on which it holds.
    struct Period {
        Date ods_od;
        Date ods_do;
        Decimal<2> ods_pr;
    };

    InterestSettings();

    std::array<Period, 9> periods;
    QString ods_ngl; ///< the note's heading
    QString ods_stp; ///< the note's footer
    QString ods_adr; ///< a further address line

    void members(SettingsMembers& member);
};

} // namespace qal
