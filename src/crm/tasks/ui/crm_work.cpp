/*
 * Gathers references from the running context into a `CrmWork`, so the context must outlive it.
 */
#include "crm/tasks/ui/crm_work.h"

#include "crm/calendar/ui/calendar_window.h"
#include "shell/context.h"

namespace qal {

CrmWork CrmWork::of(Context& context)
{
    const auto calendar = [&context](Date due, int employee) -> std::optional<Date> {
        // The date travels through `glob_data`: the due date goes in before the calendar opens,
        // and the picked day is read back from there.
        context.glob_data = due;
        if (!qal::kalend(CalendarWork::of(context),
                         {.date = due, .days = 90, .type = "P", .number = employee, .mode = 'D'}))
            return std::nullopt;
        return context.glob_data;
    };
    return {context.book(),           context.user, context.clock, context.root_settings.crm_categories,
            context.settings.general, calendar};
}

} // namespace qal
