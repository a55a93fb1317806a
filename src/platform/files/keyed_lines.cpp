#include "platform/files/keyed_lines.h"

#include "platform/files/files.h"
#include "platform/values/text.h"

#include <algorithm>

namespace qal {

namespace {

constexpr int key_width = 10;
constexpr int value_width = 50;

} // namespace

Read<std::vector<KeyedLine>> read_keyed_lines(const InputFile& source)
{
    std::vector<KeyedLine> lines;
    for (const InputLine& input : lines_of(source)) {
        const QString line = unmarked_utf8(input.bytes);
        if (line.trimmed().isEmpty())
            continue;
        // A key that the reader does not know may be a newer companion's and is left to it; a line whose key
        // columns hold no single word is no keyed line at all, and a value of it would be taken for another.
        const QString key = line.left(key_width).trimmed();
        if (key.isEmpty() || std::ranges::any_of(key, [](QChar c) { return c.isSpace(); }))
            return Unreadable::at(source, FilePart::line, input.number,
                                  QString("oczekiwano klucza w kolumnach 1-%1 i wartości po nim: \"%2\"")
                                      .arg(key_width)
                                      .arg(line.trimmed()));
        lines.push_back({key, line.mid(key_width, value_width).trimmed()});
    }
    return lines;
}

void write_keyed_lines(const QString& path, const std::vector<KeyedLine>& lines)
{
    QString text;
    for (const KeyedLine& line : lines)
        text += pad_right(line.key, key_width) + line.value + "\r\n";
    replace_file(path, marked_utf8(text));
}

QByteArray marked_utf8(const QString& text)
{
    return text.toUtf8().prepend(byte_order_mark);
}

QString unmarked_utf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes.startsWith(byte_order_mark) ? bytes.sliced(byte_order_mark.size()) : bytes);
}

} // namespace qal
