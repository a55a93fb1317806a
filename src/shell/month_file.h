#pragma once

#include "platform/values/date.h"

namespace qal {

class Book;
class SettingsMembers;

/// The copy of a book's active month that other programs read.
struct MonthFile {
    static constexpr auto file_name = "MIESIAC.MEM";

    Month month; ///< `mm_rok`, `mm_miesiac`

    void members(SettingsMembers& member);
};

/// Brings MIESIAC.MEM into line with the book. Call it after each commit that changed the active month.
void mend_month_file(const Book& book);

} // namespace qal
