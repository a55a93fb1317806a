/*
 * Builds the settlement windows' share from the program's context, which must outlive the
 * references that the share holds.
 */
#include "settlement/ui/settlement_share.h"

#include "shell/context.h"

namespace qal {

SettlementShare SettlementShare::of(Context& context)
{
    return {{context.book(), context.paths}, context.user, context.clock, context.settings,
            PrintedBy::of(context),          context,      context,       context.akt_knt};
}

} // namespace qal
