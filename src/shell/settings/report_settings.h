#pragma once

#include "platform/files/settings_family.h"

namespace qal {

#define KSP_DEF_MEMBERS(MEMBER, MEMBER_AS)                                             \
    MEMBER(ksp_odb, QString)                                           /* customers */ \
    MEMBER(ksp_dst, QString)                                           /* suppliers */ \
    MEMBER_AS(ksp, numbered_from(first_column, "ksp_%1", 2), Texts<8>) /* `ksp_07` to `ksp_14` */

/// The account lists behind the columns of the revenue ledger.
struct RevenueLedgerAccounts {
    static constexpr auto file_name = "KSP_DEF.MEM";
    /// The printed column that `ksp[0]` feeds.
    static constexpr int first_column = 7;

    QAL_SETTINGS(KSP_DEF_MEMBERS)
};

#define ALG_MEMBERS(MEMBER, MEMBER_AS) MEMBER(alg_pth, QString, "..\\") /* seen from the year folder */

/// Where the calculation algorithms are kept.
struct AlgorithmFolder {
    static constexpr auto file_name = "ALG.MEM";

    QAL_SETTINGS(ALG_MEMBERS)
};

} // namespace qal
