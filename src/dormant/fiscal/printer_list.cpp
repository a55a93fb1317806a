/*
 * Reads and writes the tab-separated list that assigns a printer to each document slot. Both
 * readers parse the whole file through `list_lines`, so one malformed line refuses the list for
 * either of them. They differ on duplicates: `read_printer_list` lets the last line for a slot
 * win, while `ask_druk` takes the first.
 */
#include "dormant/fiscal/printer_list.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"

#include <QStringList>

namespace qal {
namespace {

// A parsed line whose code and slot are not yet matched against `printer_slots`. The printer is
// empty when the third field is empty or absent.
struct ListLine {
    QString system;
    int slot = 0;
    QString printer;
};

QString unquoted(QString field)
{
    // Blanks are trimmed outside the quotes only, those inside stay. A lone quote is not a pair
    // and is kept.
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2);
    return field;
}

/// The lines of the list at `path`, none when there is no file. A line that does not give a code and a slot number
/// refuses the list: which printer it meant is not known.
Read<std::vector<ListLine>> list_lines(const QString& path)
{
    std::vector<ListLine> lines;
    if (!file_exists(path))
        return lines;
    const InputFile list = InputFile::read(path);
    // The family's programs write the list in code page 1250, a hand edit may leave it in UTF-8: the file decides.
    const QStringList texts = outside_text(list.bytes).split(u'\n');
    // Blank lines are skipped but still counted, so the line number in a refusal matches the file.
    for (qsizetype index = 0; index < texts.size(); ++index) {
        const QString line = QString(texts[index]).remove(u'\r');
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        bool number = false;
        // A line with fewer than two fields leaves `number` false and is refused like one whose
        // slot is not a number. A third field is optional.
        const int slot = fields.size() < 2 ? 0 : unquoted(fields[1]).toInt(&number);
        if (!number)
            return Unreadable::at(list, FilePart::line, index + 1,
                                  "oczekiwano kodu systemu i numeru wydruku rozdzielonych tabulatorem");
        lines.push_back({unquoted(fields[0]), slot, fields.size() > 2 ? unquoted(fields[2]) : QString()});
    }
    return lines;
}

} // namespace

Read<PrinterChoices> read_printer_list(const QString& path)
{
    const auto lines = list_lines(path);
    if (!lines)
        return lines.refusal();
    PrinterChoices choices;
    for (const ListLine& line : *lines) {
        // Assigning on every match makes the later line win, even when its printer is empty.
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
        // Only trailing blanks are dropped; leading ones are written as they are.
        while (printer.endsWith(u' '))
            printer.chop(1);
        // The printer's name is filled in last, so a "%1" inside it is not taken for a place to
        // fill. Slots without a printer get a line too, with an empty name.
        text += QString("\"%1\"\t%2\t\"%3\"\r\n")
                    .arg(printer_slots[index].system)
                    .arg(printer_slots[index].number)
                    .arg(printer);
    }
    replace_file(path, encode(text, CodePage::windows_1250));
}

Read<QString> ask_druk(const QString& user_folder, const QString& computer_folder, const QString& system, int slot,
                       bool bare)
{
    QString list;
    // The first folder that has a list decides alone: a slot absent from the user's list is not
    // looked up in the computer's.
    for (const QString& folder : {user_folder, computer_folder}) {
        if (!folder.isEmpty() && file_exists(path_in(folder, printer_list_file))) {
            list = path_in(folder, printer_list_file);
            break;
        }
    }
    if (list.isEmpty())
        return QString();
    const auto lines = list_lines(list);
    if (!lines)
        return lines.refusal();
    for (const ListLine& line : *lines) {
        if (line.system != system || line.slot != slot)
            continue;
        // An empty name in the first matching line ends the search, and later lines for the slot
        // are not consulted.
        if (line.printer.trimmed().isEmpty())
            return QString();
        // The clause begins with a blank and keeps the name untrimmed: Laser gives ` NAME
        // "Laser"`.
        return bare ? line.printer.trimmed() : " NAME \"" + line.printer + '"';
    }
    return QString();
}

} // namespace qal
