/*
 * Keeps a tab-separated text file that ties each system and slot number to a printer. Reading and
 * lookup go through the same line parser, which skips what it cannot use, while writing builds the
 * whole file anew from `printer_slots`. A choice is known only by its index in `printer_slots`, so
 * that order links the choices to the lines.
 */
#include "dormant/printer_list.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"

#include <QStringList>

namespace qal {
namespace {

struct ListLine {
    QString system;
    int slot = 0;
    QString printer;
};

// Blanks inside the quotes stay, and a lone quote is kept as text.
QString unquoted(QString field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2);
    return field;
}

// A missing file gives no lines, as does a line whose second field is no number. A missing third
// field means an empty printer.
std::vector<ListLine> list_lines(const QString& path)
{
    std::vector<ListLine> lines;
    if (!file_exists(path))
        return lines;
    for (const QString& line : outside_text(read_file(path)).split(u'\n')) {
        const QStringList fields = QString(line).remove(u'\r').split(u'\t');
        if (fields.size() < 2)
            continue;
        bool number = false;
        const int slot = unquoted(fields[1]).toInt(&number);
        if (number)
            lines.push_back({unquoted(fields[0]), slot, fields.size() > 2 ? unquoted(fields[2]) : QString()});
    }
    return lines;
}

} // namespace

PrinterChoices read_printer_list(const QString& path)
{
    PrinterChoices choices;
    // When a slot occurs twice the last line wins here, whereas `ask_druk` stops at the first.
    for (const ListLine& line : list_lines(path)) {
        for (size_t index = 0; index < printer_slots.size(); ++index)
            if (line.system == QLatin1String(printer_slots[index].system) && line.slot == printer_slots[index].number)
                choices[index] = line.printer;
    }
    return choices;
}

void write_printer_list(const QString& path, const PrinterChoices& choices)
{
    QString text;
    for (size_t index = 0; index < printer_slots.size(); ++index) {
        QString printer = choices[index];
        while (printer.endsWith(u' '))
            printer.chop(1);
        text += QString("\"%1\"\t%2\t\"%3\"\r\n")
                    .arg(printer_slots[index].system)
                    .arg(printer_slots[index].number)
                    .arg(printer);
    }
    replace_file(path, encode(text, CodePage::windows_1250));
}

QString ask_druk(const QString& user_folder, const QString& computer_folder, const QString& system, int slot, bool bare)
{
    QString list;
    // The user's folder comes first, and only the first list found is read: a slot missing there
    // is not sought in the computer's folder.
    for (const QString& folder : {user_folder, computer_folder}) {
        if (!folder.isEmpty() && file_exists(path_in(folder, printer_list_file))) {
            list = path_in(folder, printer_list_file);
            break;
        }
    }
    if (list.isEmpty())
        return {};
    for (const ListLine& line : list_lines(list)) {
        if (line.system != system || line.slot != slot)
            continue;
        // A matching line with a blank printer ends the search; later lines for the slot are not
        // tried.
        if (line.printer.trimmed().isEmpty())
            return {};
        return bare ? line.printer.trimmed() : " NAME \"" + line.printer + '"';
    }
    return {};
}

} // namespace qal
