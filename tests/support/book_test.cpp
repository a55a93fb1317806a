/*
 * Builds the structure under exclusive use; the inner scope ends that use before the shared
 * opening.
 */
#include "support/book_test.h"

#include "shell/structure.h"

namespace qal {

Book new_book(const QString& folder, Month active)
{
    QDir().mkpath(folder);
    {
        Book book(folder, Book::Use::exclusive);
        build_structure(book);
        book.set_active_month(active);
    }
    return Book(folder);
}

} // namespace qal
