#pragma once

#include "shell/book.h"
#include "shell/tables/posting_files.h"
#include "shell/user.h"

namespace qal {

/// What tells a posting of a file's content apart, whatever the file is called now: a file left in place after a
/// crash, copied under another name, or drawn again on another day, is known again by it.
struct FileMark {
    QString plik; ///< the name, without its folder
    qint64 rozmiar = 0;
    /// SHA-256 of what the file posts, in hex: a table's records in order, without the header that dates the file; a
    /// package whole.
    QString skrot;
    /// SHA-256 of the whole file, by which books recorded their postings before.
    QString whole;
    bool storno = false; ///< a posting with all amounts negated, which undoes the plain one and is told apart from it

    /// The mark of posting the file as it lies on disk now.
    static FileMark of(const QString& path, bool storno = false);
};

/// When a file of this content was posted into the book with the same sign, the time of the latest such posting.
std::optional<DateTime> earlier_posting(const Book& book, const FileMark& mark);

/// Records a file's posting; called inside the transaction that posts it, so that the record and the journal lines
/// stand or fall together.
void record_posting(Book& book, const FileMark& mark, const User& user, int station, DateTime now);

} // namespace qal
