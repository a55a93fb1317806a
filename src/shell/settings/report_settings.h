#pragma once

#include <QString>

#include <array>

namespace qal {

class SettingsMembers;

/// The account lists behind the columns of the revenue ledger.
struct RevenueLedgerAccounts {
    static constexpr auto file_name = "KSP_DEF.MEM";
    /// The printed column that `ksp[0]` feeds.
    static constexpr int first_column = 7;

    QString ksp_odb;            ///< customers
    QString ksp_dst;            ///< suppliers
    std::array<QString, 8> ksp; ///< `ksp_07` to `ksp_14`

    void members(SettingsMembers& member);
};

/// Where the calculation algorithms are kept.
struct AlgorithmFolder {
    static constexpr auto file_name = "ALG.MEM";

    QString alg_pth = "..\\"; ///< seen from the year folder

    void members(SettingsMembers& member);
};

} // namespace qal
