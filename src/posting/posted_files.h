#pragma once

#include "shell/book.h"
#include "shell/tables/posting_files.h"
#include "shell/user.h"

namespace qal {

/// What tells a posting file's content apart, whatever it is called now: a file left in place after a crash, or
/// copied under another name, is known again by it.
struct FileMark {
    QString plik; ///< the name, without its folder
    qint64 rozmiar = 0;
    QString skrot; ///< SHA-256 of the content, in hex

    /// The mark of a file as it lies on disk now.
    static FileMark of(const QString& path);
};

/// When a file of this content was posted into the book, the time of the latest such posting.
std::optional<DateTime> earlier_posting(const Book& book, const FileMark& mark);

/// Records a file's posting; called inside the transaction that posts it, so that the record and the journal lines
/// stand or fall together.
void record_posting(Book& book, const FileMark& mark, const User& user, int station, DateTime now);

} // namespace qal
