#pragma once

#include "shell/book.h"
#include "shell/tables/posting_files.h"
#include "shell/user.h"

#include <span>

namespace qal {

/// What tells a posting of a file's content apart, whatever the file is called now: a file left in place after a
/// crash, copied under another name, or drawn again on another day, is known again by it.
struct FileMark {
    QString plik; ///< the name, without its folder
    qint64 rozmiar = 0;
    /// SHA-256, in hex, of what the posting changes: of each line its document, account, side, amount, quantity and
    /// currency, its settlement key with the key's date and its due date, the lines in a sorted order. The day that a
    /// file was drawn (an opening balance dates every line so), a posting date of its own, which the posting does not
    /// read, its descriptions and its header count for nothing.
    QString skrot;
    /// SHA-256 of a table's records in order, without its header (a package whole), by which books recorded their
    /// postings before.
    QString records;
    /// SHA-256 of the whole file, by which books recorded their postings before that.
    QString whole;
    bool storno = false; ///< a posting with all amounts negated, which undoes the plain one and is told apart from it

    /// The mark of posting `lines`, parsed from `content`, the bytes of the file at `path`: one reading for both, or a
    /// file rewritten in between would be posted under another content's mark.
    static FileMark of(const QString& path, const QByteArray& content, std::span<const Dekret> lines,
                       bool storno = false);
};

/// When a file of this content was posted into the book with the same sign, the time of the latest such posting.
std::optional<DateTime> earlier_posting(const Book& book, const FileMark& mark);

/// Records a file's posting; called inside the transaction that posts it, so that the record and the journal lines
/// stand or fall together.
void record_posting(Book& book, const FileMark& mark, const User& user, int station, DateTime now);

} // namespace qal
