#pragma once

#include <QString>

#include <array>

namespace qal {

class SettingsMembers;

/// The named folders through which posting files reach the book.
struct PostingFolders {
    static constexpr auto file_name = "DEKS.MEM";
    static constexpr int capacity = 17;

    int dks_ile = 1;                                        ///< how many rows get a button
    std::array<QString, capacity> dks_n{"niezdefiniowany"}; ///< short names
    std::array<QString, capacity> dks_k;                    ///< folders, as typed

    /// Gives a button to every row up to the last named one; the first always has one.
    void count_buttons();

    void members(SettingsMembers& member);
};

} // namespace qal
