/*
 * Formats parts of a CRM record as list text and converts memos between stored and displayed line
 * breaks. The functions keep no state and change no record.
 */
#include "crm/tasks/task_texts.h"

#include <QRegularExpression>

namespace qal {

QString due_text(const Crm& record)
{
    if (record.status.is_done())
        return record.time_kon.date().text();
    return record.termin.text() + " (" + record.termin_g + ')';
}

QString counterparty_text(const Crm& record)
{
    return QString("%1 (%2)").arg(record.kontrahent, 6).arg(record.typ_kontr);
}

QString category_text(const Crm& record)
{
    return record.kat_opis.trimmed() + (record.kategoria == 2 && record.sub_kat == 0 ? " nieklasyfikowany" : "");
}

QString contact_text(const Crm& record)
{
    return record.osoba.trimmed() + "  (" + record.tel_osoba.trimmed() + ')';
}

QString memo_of_typed(QString typed)
{
    // Pairs go first; otherwise "\r\n" would turn into two breaks and add an empty line.
    return typed.replace("\r\n", "\r").replace('\n', '\r');
}

QString memo_to_show(QString memo)
{
    return memo.replace("\r\n", "\n").replace('\r', '\n');
}

QString first_lines(const QString& memo, int count, int width)
{
    static const QRegularExpression breaks("\r\n|\r|\n");
    QStringList shown;
    for (QString line : memo.split(breaks)) {
        // An empty line is a line too, as the memo reads.
        do {
            if (static_cast<int>(shown.size()) == count)
                return shown.join(' ');
            qsizetype cut = line.size();
            if (cut > width) {
                // The search starts at position `width`, so a blank right after a full line still
                // counts and no word is split. A blank at position 0 is passed over, since cutting
                // there would yield an empty line.
                const qsizetype blank = line.lastIndexOf(' ', width);
                cut = blank > 0 ? blank + 1 : width;
            }
            shown.append(line.left(cut).trimmed());
            line = line.mid(cut);
        } while (!line.isEmpty());
    }
    return shown.join(' ');
}

} // namespace qal
