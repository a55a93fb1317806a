#include "shell/fiscal_year.h"

#include "platform/files/settings.h"
#include "shell/numbers.h"
#include "shell/settings/switch.h"

namespace qal {

QString FiscalYear::text() const
{
    const auto bound = [](Month month) { return strzero(month.year, 4) + '-' + strzero(month.month, 2); };
    return bound(first) + " do: " + bound(last);
}

void FiscalYear::members(SettingsMembers& member)
{
    member("rb_m1", first.month);
    member("rb_r1", first.year);
    member("rb_m2", last.month);
    member("rb_r2", last.year);
    switch_member(member, "rb_blok", locked, "T", "N");
}

bool is_book_locked(const QString& folder)
{
    return load_settings<FiscalYear>(folder).locked;
}

} // namespace qal
