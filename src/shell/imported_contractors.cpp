/*
 * Looks up an imported contractor's card and gives its four name fields as two lines parted by a
 * carriage return.
 */
#include "shell/imported_contractors.h"

namespace qal {

QString fun_ktr_imp(const TmpAdr* contractors, int rejestr, int pozycja, DateTime time_rej)
{
    // Without a list the answer is "brak...", while a list that lacks the card gives empty text.
    if (!contractors)
        return "brak...";
    // The key takes only the day of time_rej, so its hour does not matter.
    const auto found = contractors->find({rejestr, pozycja, time_rej.date()});
    if (found == contractors->end())
        return {};
    const ImportedContractor& card = found->second;
    return card.nazwa_1.trimmed() + ' ' + card.nazwa_2.trimmed() + '\r' + card.nazwa_3.trimmed() + ' ' +
           card.nazwa_4.trimmed();
}

} // namespace qal
