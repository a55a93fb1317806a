/*
 * Gathers what the station pages need from one Context; the reference members stay bound to it, so
 * the result must not outlive it.
 */
#include "posting/ui/station_work.h"

#include "shell/context.h"

namespace qal {

StationWork StationWork::of(Context& context)
{
    // The order is that of the members, after the base; the three bare contexts bind to defaults,
    // flags and clipboard.
    return {{context.book(), context.paths},
            context.user,
            context.clock,
            context.fiscal_year,
            context.settings.general,
            context.root_settings.descriptions,
            context,
            context,
            context,
            PrintedBy::of(context),
            RegisterWork::of(context),
            AccountWork(context)};
}

} // namespace qal
