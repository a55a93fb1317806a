/*
 * Turns the rows of a sheet into one block of bytes and back, so that a reader in another process
 * can hand them over. `sheet_stream` writes the cells, with `escaped` keeping tabs and line breaks
 * out of their texts; `rows_of_sheet_stream` splits on exactly those bytes and gives each piece to
 * `cell_of`. Reading is all or nothing: one bad cell or a wrong row count refuses the whole
 * stream.
 */
#include "platform/files/sheet_stream.h"

#include <QByteArrayList>

namespace qal {
namespace {

constexpr QByteArrayView first_line = "qal-sheet 1";
constexpr QByteArrayView last_line = "end ";

// Going byte by byte is sound in UTF-8, where no byte of a multi-byte character equals a
// backslash, tab or line break.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<QString> unescaped(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            out += text[at];
            continue;
        }
        // A backslash needs a partner: one at the very end, or before an unlisted letter, refuses
        // the text.
        if (++at == text.size())
            return std::nullopt;
        switch (text[at]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

std::optional<SheetCell> cell_of(QByteArrayView text)
{
    if (text.isEmpty())
        return SheetCell{};
    if (text[0] == 't') {
        auto value = unescaped(text.sliced(1));
        if (!value)
            return std::nullopt;
        return SheetCell{*value, std::nullopt};
    }
    if (text[0] == 'n') {
        bool ok = false;
        const double number = text.sliced(1).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // Written with 17 digits, a double comes back exactly; shown with 15, it loses the noise.
        // 0.1 travels as 0.10000000000000001 and its text is "0.1" again.
        return SheetCell{QString::number(number, 'g', 15), number};
    }
    return std::nullopt;
}

} // namespace

QByteArray sheet_stream(const std::vector<SheetRow>& rows)
{
    QByteArray out = first_line.toByteArray() + '\n';
    for (const SheetRow& row : rows) {
        for (size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                out += '\t';
            const SheetCell& cell = row[column];
            // A number wins over the cell's text, which is not sent but made anew by `cell_of`.
            if (cell.number)
                out += 'n' + QByteArray::number(*cell.number, 'g', 17);
            else if (!cell.text.isEmpty())
                out += 't' + escaped(cell.text);
        }
        out += '\n';
    }
    out += last_line.toByteArray() + QByteArray::number(qint64(rows.size())) + '\n';
    return out;
}

std::optional<std::vector<SheetRow>> rows_of_sheet_stream(QByteArrayView stream)
{
    if (!stream.endsWith('\n'))
        return std::nullopt;
    // The final line break goes first, or the split would end in an empty line instead of the
    // "end" line.
    const QList<QByteArray> lines = stream.chopped(1).toByteArray().split('\n');
    if (lines.size() < 2 || lines.front() != first_line || !lines.back().startsWith(last_line))
        return std::nullopt;

    std::vector<SheetRow> rows;
    rows.reserve(lines.size() - 2);
    for (qsizetype at = 1; at + 1 < lines.size(); ++at) {
        SheetRow row;
        // Splitting an empty line would give one empty cell; the row is to have none.
        if (!lines[at].isEmpty())
            for (const QByteArray& text : lines[at].split('\t')) {
                auto cell = cell_of(text);
                if (!cell)
                    return std::nullopt;
                row.push_back(std::move(*cell));
            }
        rows.push_back(std::move(row));
    }
    bool ok = false;
    const qint64 count = lines.back().sliced(last_line.size()).toLongLong(&ok);
    if (!ok || count != qint64(rows.size()))
        return std::nullopt;
    return rows;
}

} // namespace qal
