/*
 * Finds the mask under which a type has categories, trying the whole account first and then ever
 * wider masks.
 */
#include "shell/categories.h"

#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/tables/documents.h"

namespace qal {

QString get_kat(const Book& book, const QString& type, const Account& account)
{
    const Transaction reading = book.read();
    const auto of_type = book.rows(kategor).key(type);
    if (of_type.key(account.text()).exists())
        return account.text();

    QString mask = pad_right(account.text(), Account::length);
    // Question marks accumulate from the right, so the first hit is the narrowest. Positions 8 and
    // 3 are never masked.
    for (const int position : {14, 13, 12, 11, 10, 9, 7, 6, 5, 4, 2, 1, 0}) {
        mask[position] = u'?';
        if (of_type.key(mask).exists())
            return mask;
    }
    return {};
}

} // namespace qal
