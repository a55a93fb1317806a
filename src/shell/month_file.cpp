/*
 * Keeps MIESIAC.MEM equal to the book's active month, writing only when the two differ and the
 * active month is valid.
 */
#include "shell/month_file.h"

#include "platform/files/settings.h"
#include "shell/book.h"

namespace qal {

void MonthFile::list_month(SettingsMembers& member, Month& month)
{
    member("mm_miesiac", month.month);
    member("mm_rok", month.year);
    for (const char* unused : {"mm_limit1", "mm_limit2"}) {
        // A fresh date each time, so nothing carries over from one name to the other.
        Date always_empty;
        member(unused, always_empty);
    }
}

void mend_month_file(const Book& book)
{
    const Month active = book.active_month();
    if (active.is_valid() && load_settings<MonthFile>(book.folder()).month != active)
        save_settings(book.folder(), MonthFile{active});
}

} // namespace qal
