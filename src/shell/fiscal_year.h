#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/date.h"

#include <optional>

namespace qal {

#define ROK_MEMBERS(MEMBER, MEMBER_AS)                  \
    MEMBER_AS(first, month_of("rb_m1", "rb_r1"), Month) \
    MEMBER_AS(last, month_of("rb_m2", "rb_r2"), Month)  \
    MEMBER_AS(locked, switch_of("T", "N", "rb_blok"), bool, false) /* no document can be typed */

/// The bounds of a book's balance year and the lock of the book.
struct FiscalYear {
    static constexpr auto file_name = "ROK.MEM";

    QAL_SETTINGS(ROK_MEMBERS)

    /// January to December of one year.
    static FiscalYear calendar(int year) { return {{year, 1}, {year, 12}}; }

    /// The month lies within the bounds.
    bool contains(Month month) const { return first <= month && month <= last; }
    /// "2025-01 do: 2025-12"
    QString text() const;
    bool operator==(const FiscalYear&) const = default;
};

/// The month of this number within the fiscal year: in a year from July to June, a September of the first calendar
/// year and a March of the second. Of a year longer than twelve months, the latest that is not after the active one,
/// or else the first. None when the year does not have that month.
std::optional<Month> month_of_year(const FiscalYear& year, Month active, int number);

/// The month of this number as one typed to move to it or to make it active: that of the active month's calendar year
/// where the fiscal year has it, else the one that `month_of_year` gives.
std::optional<Month> typed_month(const FiscalYear& year, Month active, int number);

/// Whether the book of a year folder is locked just now: any copy of the program may lock it in the folder's file.
bool is_book_locked(const QString& folder);

} // namespace qal
