#pragma once

#include "platform/values/date.h"

namespace qal {

class SettingsMembers;

/// The bounds of a book's balance year and the lock of the book.
struct FiscalYear {
    static constexpr auto file_name = "ROK.MEM";

    Month first;         ///< `rb_r1`, `rb_m1`
    Month last;          ///< `rb_r2`, `rb_m2`
    bool locked = false; ///< `rb_blok`: no document can be typed

    /// January to December of one year.
    static FiscalYear calendar(int year) { return {{year, 1}, {year, 12}}; }

    /// The month lies within the bounds.
    bool contains(Month month) const { return first <= month && month <= last; }
    /// "2025-01 do: 2025-12"
    QString text() const;

    void members(SettingsMembers& member);
    bool operator==(const FiscalYear&) const = default;
};

/// Whether the book of a year folder is locked just now: any copy of the program may lock it in the folder's file.
bool is_book_locked(const QString& folder);

} // namespace qal
