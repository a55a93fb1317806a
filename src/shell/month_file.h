#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/date.h"

namespace qal {

class Book;
class SettingsMembers;

#define MIESIAC_MEMBERS(MEMBER, MEMBER_AS) MEMBER_AS(month, list_month, Month)

/// The copy of a book's active month that other programs read.
struct MonthFile {
    static constexpr auto file_name = "MIESIAC.MEM";

    QAL_SETTINGS(MIESIAC_MEMBERS)

private:
    /// `mm_miesiac` and `mm_rok`, then two dates that other programs expect and that are always empty.
    static void list_month(SettingsMembers& member, Month& month);
};

/// Brings MIESIAC.MEM into line with the book. Call it after each commit that changed the active month.
void mend_month_file(const Book& book);

} // namespace qal
