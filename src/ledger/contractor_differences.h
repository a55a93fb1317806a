#pragma once

#include "ledger/sibling_register.h"
#include "platform/values/result.h"
#include "shell/account.h"
#include "shell/book.h"

namespace qal {

#define CONTRACTOR_DIFFERENCE_FIELDS(FIELD) \
    FIELD(kod, N<8>)                        \
    FIELD(konto, C<15, Account>)            \
    FIELD(opis_qal, C<200>)                 \
    FIELD(nip_qal, C<15>)                   \
    FIELD(opis_cent, C<200>)                \
    FIELD(nip_cent, C<15>)                  \
    FIELD(nazwa_1, C<50>)                   \
    FIELD(nazwa_2, C<50>)                   \
    FIELD(nazwa_3, C<50>)                   \
    FIELD(nazwa_4, C<50>)                   \
    FIELD(nip, C<15>)                       \
    FIELD(info, C<200>)
/// A row of `TKTR`: an account whose contractor the book ("qal") and the central register ("cent") know differently.
QAL_ROW(ContractorDifference, CONTRACTOR_DIFFERENCE_FIELDS);

/// Whether a group setting SSS-AAAA names any accounts.
inline bool group_in_use(const QString& group)
{
    return !group.startsWith(u"000");
}

/// Compares the cards of a group's accounts with the central register in the real `folder`, which the user knows as
/// `typed_folder`. Accounts whose number is no contractor code of the register are left out.
Result<std::vector<ContractorDifference>> contractor_differences(const Book& book, const QString& group,
                                                                 SiblingTable table, const QString& folder,
                                                                 const QString& typed_folder);

} // namespace qal
