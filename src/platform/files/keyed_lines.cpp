#include "platform/files/keyed_lines.h"

#include "platform/files/files.h"
#include "platform/values/text.h"

namespace qal {

namespace {

constexpr int key_width = 10;
constexpr int value_width = 50;

} // namespace

std::vector<KeyedLine> read_keyed_lines(const QString& path)
{
    std::vector<KeyedLine> lines;
    for (const QString& line : unmarked_utf8(read_file(path)).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.push_back({line.left(key_width).trimmed(), line.mid(key_width, value_width).trimmed()});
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
