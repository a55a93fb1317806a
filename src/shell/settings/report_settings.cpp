/*
 * Lists the members of the revenue ledger's accounts and of the algorithm folder for a settings
 * visitor.
 */
#include "shell/settings/report_settings.h"

#include "platform/files/settings.h"
#include "shell/numbers.h"

namespace qal {

void RevenueLedgerAccounts::members(SettingsMembers& member)
{
    member("ksp_odb", ksp_odb);
    member("ksp_dst", ksp_dst);
    // Keys carry the printed column, not the index: `ksp[0]` is `ksp_07` and `ksp[7]` is `ksp_14`.
    int column = first_column;
    for (QString& accounts : ksp)
        member("ksp_" + strzero(column++, 2), accounts);
}

void AlgorithmFolder::members(SettingsMembers& member)
{
    member("alg_pth", alg_pth);
}

} // namespace qal
