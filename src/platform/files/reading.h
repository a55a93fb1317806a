#pragma once

#include "platform/values/error.h"
#include "platform/values/result.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <vector>

// Every reader of a file that another program wrote has one shape: an `InputFile` in, and out either all of its rows
// or an `Unreadable` that names the file and the line or record at fault, never the rows before the fault. Half a
// statement read is money missing from the books.
//
//     Read<std::vector<Payment>> read_payments(const InputFile& file)
//     {
//         std::vector<Payment> payments;
//         for (const InputLine& line : lines_of(file)) {
//             const auto payment = parse_payment(decode(line.bytes, CodePage::windows_1250));
//             if (!payment)
//                 return Unreadable::at(file, FilePart::line, line.number, "kwota nie jest liczbą");
//             payments.push_back(*payment);
//         }
//         return payments;
//     }

namespace qal {

/// The content of a file, with the path that names it in messages and leads to the files beside it.
struct InputFile {
    QString path;
    QByteArray bytes;

    /// The whole file. One that cannot be read at all throws, as `read_file` does.
    static InputFile read(const QString& path);
    /// The file of the same name with another extension, in the same folder: a table's memos, say.
    InputFile beside(const QString& suffix) const;
};

/// What the number of a place in a file counts.
enum class FilePart {
    file,   ///< the file as a whole is of another kind
    line,   ///< a line of text, or a row of a sheet
    record, ///< a record of a table, deleted ones included
};

/// Why a file was not read, in Polish: what is wrong and where, and the file.
struct Unreadable {
    QString path;
    QString message; ///< says the place in words, as `at` does
    FilePart part = FilePart::file;
    qint64 number = 0; ///< of the line or record, from 1; 0 for the file as a whole

    /// The usual wording: "Błąd w wierszu 12: kwota nie jest liczbą." or, for the whole file, the reason alone.
    static Unreadable at(const InputFile& source, FilePart part, qint64 number, const QString& reason);

    /// The message with the file's path below it, as an error shows it.
    QString text() const;
    /// The same text titled "Nic z tego...", for a window; it waits for the user, who may want to note the place.
    Refusal refusal() const;
    /// The same as an error of the kind `bad_format`, for a caller to whom a foreign file is a failure.
    Error error() const;
};

/// All rows of a file, or why there are none.
template <class Rows>
using Read = Result<Rows, Unreadable>;

/// What a reader reads: the file, or its path where a library opens files by name or the format is a folder of them.
template <class Source>
concept ReaderSource = std::same_as<Source, const InputFile&> || std::same_as<Source, const QString&>;

/// Holds a reader to the shape where it is declared, `static_assert(is_file_reader(read_payments));`: the source first,
/// then whatever else the format needs (settings, a period, the other file of a pair); out, all of the rows or why
/// there are none. A function of another shape does not compile. Of a name with a throwing form beside it only the
/// form that gives a `Read` is taken; a name with two such forms names the source, `is_file_reader<const QString&>`.
template <ReaderSource Source, class Rows, class... Needs>
consteval bool is_file_reader(Read<Rows> (*)(Source, Needs...))
{
    return true;
}

/// A line of a text file, without its line break.
struct InputLine {
    qint64 number; ///< from 1
    QByteArrayView bytes;
};

/// The lines of a file, which live as long as `source`. A line ends at LF, and a CR before it is dropped; a final
/// line break starts no further line.
std::vector<InputLine> lines_of(const InputFile& source);

} // namespace qal
