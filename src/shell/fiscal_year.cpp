#include "shell/fiscal_year.h"

#include "platform/files/settings.h"
#include "shell/numbers.h"

namespace qal {

QString FiscalYear::text() const
{
    const auto bound = [](Month month) { return strzero(month.year, 4) + '-' + strzero(month.month, 2); };
    return bound(first) + " do: " + bound(last);
}

bool is_book_locked(const QString& folder)
{
    return load_settings<FiscalYear>(folder).locked;
}

} // namespace qal
