/*
 * Counts buttons down from the last row, so that gaps between named rows keep theirs.
 */
#include "posting/posting_folders.h"

namespace qal {

void PostingFolders::count_buttons()
{
    dks_ile = capacity;
    while (dks_ile > 1 && dks_n[dks_ile - 1].isEmpty())
        --dks_ile;
}

} // namespace qal
