#pragma once

#include "platform/files/reading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace qal {

/// A line of a file exchanged with a companion program: a key in columns 1 to 10, a value in columns 11 to 60.
struct KeyedLine {
    QString key;
    QString value;

    bool operator==(const KeyedLine&) const = default;
};

/// The lines of a UTF-8 file that are not blank, keys and values trimmed. A line whose key columns hold nothing, or
/// more than one word, is refused at its line.
Read<std::vector<KeyedLine>> read_keyed_lines(const InputFile& source);
static_assert(is_file_reader(read_keyed_lines));

/// Creates or replaces the file: UTF-8 after a byte-order mark, CR LF.
void write_keyed_lines(const QString& path, const std::vector<KeyedLine>& lines);

/// What marks a file as UTF-8.
inline constexpr QByteArrayView byte_order_mark = "\xEF\xBB\xBF";

/// The text in UTF-8 after a byte-order mark.
QByteArray marked_utf8(const QString& text);
/// The text of UTF-8 bytes, with or without a byte-order mark before them.
QString unmarked_utf8(QByteArrayView bytes);

} // namespace qal
