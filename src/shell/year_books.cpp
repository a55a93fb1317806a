/*
 * Finds and reads the books of other years under the working root, reusing the open book when the
 * year is its own.
 */
#include "shell/year_books.h"

#include "platform/files/files.h"
#include "platform/values/error.h"

namespace qal {

bool has_year_book(const WorkingRoot& root, int year)
{
    return Book::exists(root.year_folder(year));
}

Result<> read_year_book(const WorkingRoot& root, const Book& open_book, int year,
                        const std::function<void(const Book&)>& read)
{
    const QString folder = root.year_folder(year);
    // This call stands outside the `try`: an error that `read` throws on the open book reaches the
    // caller and does not become a refusal.
    if (same_file(folder, open_book.folder())) {
        read(open_book);
        return {};
    }
    try {
        const Book book(folder, Book::Use::read_only);
        read(book);
    } catch (const Error& error) {
        return Refusal{QString("Nie mogę odczytać księgi roku %1: %2").arg(year).arg(error.message()),
                       "Problem z dostępem do danych...",
                       {},
                       5};
    }
    return {};
}

} // namespace qal
