/*
 * Finds months by number within a book's balance year, writes the bounds as text and reads the
 * lock from the folder's settings.
 */
#include "shell/fiscal_year.h"

#include "platform/files/settings.h"
#include "shell/numbers.h"

namespace qal {

QString FiscalYear::text() const
{
    const auto bound = [](Month month) { return strzero(month.year, 4) + '-' + strzero(month.month, 2); };
    return bound(first) + " do: " + bound(last);
}

std::optional<Month> month_of_year(const FiscalYear& year, Month active, int number)
{
    std::optional<Month> found;
    // In a year from 2024-07 to 2025-12, number 9 gives 2025-09 when 2025-10 is active, but stays
    // at 2024-09 when 2025-03 is.
    for (Month month = year.first; month <= year.last && month.is_valid(); month = month.next())
        if (month.month == number && (!found || month <= active))
            found = month;
    return found;
}

std::optional<Month> typed_month(const FiscalYear& year, Month active, int number)
{
    const Month same_year{active.year, number};
    return year.contains(same_year) ? same_year : month_of_year(year, active, number);
}

bool is_book_locked(const QString& folder)
{
    return load_settings<FiscalYear>(folder).locked;
}

} // namespace qal
