#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "shell/settings/filled.h"

namespace qal {

class SettingsMembers;

#define NAL_MEMBERS(MEMBER, MEMBER_AS)                                                                             \
    MEMBER(nal_n, Texts<9>, filled<9>({"201"}, "000"))               /* synthetic accounts of receivables */       \
    MEMBER(nal_z, Texts<9>, filled<9>({"202"}, "000"))               /* synthetic accounts of payables */          \
    MEMBER(nal_fs, Texts<5>, "FV", "FR", "FZ")                       /* symbols of charges */                      \
    MEMBER(nal_zs, Texts<5>, "RK", "WB")                             /* symbols of payments */                     \
    MEMBER(nal_dat, int, 1)                                          /* 1: the settlement key includes the date */ \
    MEMBER(nal_wal, int, 0)                                          /* 1: each currency is settled apart */       \
    MEMBER(nal_w, Texts<7>, filled<7>({"PLN", "EUR", "USD"}, "   ")) /* currencies of the lists */                 \
    MEMBER(nal_si, Texts<2>)                                         /* the texts of a balance confirmation */     \
    MEMBER(nal_sta, int, 1)                                          /* 1: the confirmation has part A only */     \
    MEMBER(nal_nspec, int, 0)                                        /* 1: without the list of entries */          \
    MEMBER(nal_rozl, int, 0)                                         /* 1: the settlement, not the confirmation */ \
    MEMBER_AS(demands, list_demands, Demands)                        /* `nal_w1a` to `nal_w3b` */                  \
    MEMBER(nal_top, int, 10)                                         /* print offsets of letters */                \
    MEMBER(nal_left, int, 100)                                                                                     \
    MEMBER(nal_muv, QString, "..\\..\\..\\win_muv\\dane") /* data folder of the service system */

/// What counts as a receivable or a payable, and the letters about them.
struct SettlementSettings {
    static constexpr auto file_name = "NAL.MEM";

    /// The two texts of a payment demand; "@KWOTA@" and "@DATA@" stand for its sum and its date.
    struct Demand {
        QString a;
        QString b;
    };
    using Demands = std::array<Demand, 3>;

    SettlementSettings();

    QAL_SETTINGS(NAL_MEMBERS)

private:
    static void list_demands(SettingsMembers& member, Demands& demands);
};

#define ODS_STW_MEMBERS(MEMBER, MEMBER_AS)                                                \
    MEMBER_AS(periods, list_periods, Periods) /* `ods_od_1`, `ods_do_1`, `ods_pr_1`... */ \
    MEMBER(ods_ngl, QString)                  /* the note's heading */                    \
    MEMBER(ods_stp, QString)                  /* the note's footer */                     \
    MEMBER(ods_adr, QString)                  /* a further address line */

/// The statutory interest rates and the texts of an interest note.
struct InterestSettings {
    static constexpr auto file_name = "ODS_STW.MEM";

    /// A yearly rate in percent and the days on which it holds.
    struct Period {
        Date ods_od;
        Date ods_do;
        Decimal<2> ods_pr;
    };
    using Periods = std::array<Period, 9>;

    InterestSettings();

    QAL_SETTINGS(ODS_STW_MEMBERS)

private:
    static void list_periods(SettingsMembers& member, Periods& periods);
};

} // namespace qal
