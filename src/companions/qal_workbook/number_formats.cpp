#include "companions/qal_workbook/number_formats.h"

namespace qal::workbook {
namespace {

Shown built_in(int picture)
{
    if (picture >= 14 && picture <= 17)
        return Shown::date;
    if ((picture >= 18 && picture <= 21) || (picture >= 45 && picture <= 47))
        return Shown::time;
    return picture == 22 ? Shown::date_time : Shown::number;
}

} // namespace

Shown shown_by(const QByteArray& format)
{
    bool quoted = false;
    bool date = false;
    bool time = false;
    bool month_or_minute = false;
    for (qsizetype at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++at; // the next character stands for itself, or fills the cell
        } else if (c == '[') {
            // A colour or a condition; an elapsed time such as [h] is a time.
            const qsizetype end = format.indexOf(']', at);
            const QByteArray inside = format.mid(at + 1, end < 0 ? -1 : end - at - 1).toLower();
            if (!inside.isEmpty() && inside.count(inside[0]) == inside.size() && QByteArray("hms").contains(inside[0]))
                time = true;
            if (end < 0)
                break;
            at = end;
        } else if (QByteArray("dyDY").contains(c)) {
            date = true;
        } else if (QByteArray("hsHS").contains(c)) {
            time = true;
        } else if (c == 'm' || c == 'M') {
            month_or_minute = true;
        }
    }
    // Beside an hour or a second, "m" stands for minutes; alone, for a month.
    date = date || (month_or_minute && !time);
    if (date && time)
        return Shown::date_time;
    return date ? Shown::date : time ? Shown::time : Shown::number;
}

Shown shown_as(const Globals& globals, int cell_format)
{
    if (cell_format < 0 || size_t(cell_format) >= globals.cell_formats.size())
        return Shown::number;
    const int picture = globals.cell_formats[size_t(cell_format)];
    const auto own = globals.formats.find(picture);
    return own != globals.formats.end() ? shown_by(own->second) : built_in(picture);
}

} // namespace qal::workbook
