#include "posting/posting_folders.h"

#include "platform/files/settings.h"

namespace qal {

void PostingFolders::count_buttons()
{
    dks_ile = capacity;
    while (dks_ile > 1 && dks_n[dks_ile - 1].isEmpty())
        --dks_ile;
}

void PostingFolders::members(SettingsMembers& member)
{
    member("dks_ile", dks_ile);
    member.numbered("dks_n%1", dks_n);
    member.numbered("dks_k%1", dks_k);
}

} // namespace qal
