/*
 * Holds a foreign file whole in memory, cuts it into numbered lines and words what is wrong with
 * it. The lines are views into the bytes of the `InputFile`, which must outlive them. `text` and
 * `refusal` both go through `error`, so the wording is the same wherever a failure is shown.
 */
#include "platform/files/reading.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFileInfo>

namespace qal {

InputFile InputFile::read(const QString& path)
{
    return {path, read_file(path)};
}

InputFile InputFile::beside(const QString& suffix) const
{
    // Only the last extension goes: "a.b.dbf" with "fpt" gives "a.b.fpt", and `path_in` also finds
    // it as "a.b.FPT".
    const QFileInfo file(path);
    return read(path_in(file.path(), file.completeBaseName() + '.' + suffix));
}

Unreadable Unreadable::at(const InputFile& source, FilePart part, qint64 number, const QString& reason)
{
    // Indexed by `FilePart`, so the order must follow the enumeration's.
    static constexpr const char* places[] = {"", "Błąd w wierszu %1: ", "Błąd w rekordzie %1: "};
    const QString place = part == FilePart::file ? QString() : QString(places[int(part)]).arg(number);
    // The reason may be a sentence of its own, such as an error's message.
    const QString first = place.isEmpty() ? reason.left(1).toUpper() : reason.left(1).toLower();
    const QString sentence = place + first + reason.mid(1);
    return {source.path, sentence.endsWith(u'.') ? sentence : sentence + u'.', part, number};
}

QString Unreadable::text() const
{
    return error().text();
}

Refusal Unreadable::refusal() const
{
    return {text(), "Nic z tego..."};
}

Error Unreadable::error() const
{
    return {ErrorKind::bad_format, message, path};
}

std::vector<InputLine> lines_of(const InputFile& source)
{
    std::vector<InputLine> lines;
    const QByteArrayView bytes(source.bytes);
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        end = end < 0 ? bytes.size() : end;
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back({qint64(lines.size()) + 1, bytes.sliced(start, end - start)});
        start = next;
    }
    return lines;
}

} // namespace qal
