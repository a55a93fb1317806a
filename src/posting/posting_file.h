#pragma once

#include "platform/files/files.h"
#include "platform/values/result.h"
#include "posting/file_documents.h"
#include "posting/posted_files.h"

namespace qal {

class Book;

/// The two forms in which documents arrive.
enum class PostingFormat {
    table,  ///< .QAL, a DBF file
    package ///< .cQAL, tagged text
};

/// `DK1`: the files of one format in a real folder, by name.
std::vector<FileEntry> list_posting_files(const QString& folder, PostingFormat format);

/// The posting date that a name such as WB250314.QAL proposes; empty when it holds none.
Date proposed_date(const QString& file_name);

/// Creates or replaces a .QAL file with all fields, in code page 852.
void write_posting_table(const QString& path, const std::vector<Dekret>& lines);
/// The bytes of such a file, for files that are replaced together.
QByteArray posting_table_file(const QString& path, const std::vector<Dekret>& lines);

/// Runs the account check, which creates the accounts that the rows name, and marks the rows that fail it.
void check_accounts(Book& book, std::span<Dekret> lines, DateTime now);

/// `DK3`: the lines of a file under review. Changes stay in memory until they are saved.
/// A line is addressed by its `recno`, which is its place in the file, from 1.
class PostingFile {
public:
    /// Refuses a file that is in use or malformed. A package that has gone is an empty one.
    static Result<PostingFile> read(const QString& path, PostingFormat format);

    const QString& path() const { return path_; }
    /// The name without the folder.
    QString name() const;
    PostingFormat format() const { return format_; }

    const std::vector<Dekret>& lines() const { return lines_; }
    /// Gives the lines up, which spares a large file a copy.
    std::vector<Dekret> take_lines() { return std::move(lines_); }
    const Dekret& line(RecordNo number) const { return lines_.at(number - 1); }
    /// The lines of one document.
    std::vector<Dekret> lines_of(const DocumentKey& document) const;
    /// The documents by their order numbers, then by symbol, number and date.
    std::vector<FileDocument> documents() const;
    /// The first line whose document is not of that date.
    std::optional<Dekret> first_not_dated(Date date) const;

    /// Checks the accounts of all lines.
    void check(Book& book, DateTime now) { check_accounts(book, lines_, now); }
    /// Checks the accounts of one document.
    void check(Book& book, const DocumentKey& document, DateTime now);
    /// Whether a line has failed the account check.
    bool has_bad_account() const;

    /// Writes a line over the one of its number. In a package a new due date goes to the whole document.
    void replace(const Dekret& line);
    /// Puts lines directly after the one of this number.
    void insert_after(RecordNo number, std::vector<Dekret> added);
    /// Deletes a line.
    void remove(RecordNo number);
    /// Gives all lines of a document another header. Unlike the changes above, this one does not raise `glob_pop`.
    void rename(const DocumentKey& from, const DocumentKey& to);

    /// Whether there are changes that are saved without a question when the user moves on.
    bool glob_pop() const { return glob_pop_; }
    /// Whether the file on disk lacks any change, a new header included.
    bool differs_from_disk() const { return glob_pop_ || renamed_; }
    /// The mark of posting the lines as they were last read from the file or saved to it, taken from the same bytes.
    FileMark mark(bool storno = false) const;

    /// Writes the lines back in their present order.
    void write();
    /// Orders the lines by document and writes them back.
    void save();

private:
    PostingFile(QString path, PostingFormat format) : path_(std::move(path)), format_(format) {}

    /// Takes the lines as read from `content`, a package's in the order of its documents.
    void take(std::vector<Dekret> lines, const QByteArray& content);
    void store(const std::vector<Dekret>& lines);
    void renumber();

    QString path_;
    PostingFormat format_;
    std::vector<Dekret> lines_;
    FileMark mark_;
    bool glob_pop_ = false;
    bool renamed_ = false;
};

} // namespace qal
