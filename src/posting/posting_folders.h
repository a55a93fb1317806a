#pragma once

#include "platform/files/settings_family.h"

namespace qal {

#define DEKS_MEMBERS(MEMBER, MEMBER_AS)                                                \
    MEMBER(dks_ile, int, 1)                           /* how many rows get a button */ \
    MEMBER(dks_n, Texts<capacity>, "niezdefiniowany") /* short names */                \
    MEMBER(dks_k, Texts<capacity>)                    /* folders, as typed */

/// The named folders through which posting files reach the book.
struct PostingFolders {
    static constexpr auto file_name = "DEKS.MEM";
    static constexpr int capacity = 17;

    QAL_SETTINGS(DEKS_MEMBERS)

    /// Gives a button to every row up to the last named one; the first always has one.
    void count_buttons();
};

} // namespace qal
