/*
 * Turns an `Error` into one message window whose wording, icon and amount of detail depend on its
 * kind. Two kinds get a detail block, which adds the time, the program's version and the place in
 * the source that the error carries. The others show a short text without it.
 */
#include "shell/ui/error_messages.h"

#include "platform/ui/messages.h"
#include "shell/identity.h"

#include <QFileInfo>

namespace qal {
namespace {

// Both appear in the detail block as the error number; the second also opens the message of an
// internal error.
constexpr int read_only_number = 1718;
constexpr int internal_number = 9999;

/// What the maker needs to find the fault; it ends a message.
QString detail_block(const Error& error, int number, DateTime now)
{
    const QString rule(25, u'-');
    const std::source_location& place = error.place();
    // The leading empty entry becomes a line break, so the block can be appended straight to a
    // message that has no final newline.
    return QStringList{"",
                       rule,
                       now.text(),
                       QString("%1 %2 %3").arg(ap_name, ap_ver, ap_ver_data),
                       rule,
                       "Numer błędu: " + QString::number(number),
                       "Opis błędu: " + error.text(),
                       "Linia kodu: " + QFileInfo(place.file_name()).fileName(),
                       "Numer linii błędu: " + QString::number(place.line()),
                       QString("Procedura programu: ") + place.function_name()}
        .join(u'\n');
}

} // namespace

void show_error(const Error& error, DateTime now)
{
    using ui::Icon;
    // With no default branch, a compiler that warns about unhandled enumerators points out a newly
    // added kind.
    switch (error.kind()) {
    case ErrorKind::busy:
        return ui::message("Niestety nie udało się, spróbuj ponownie za kilka sekund...", "Przykro mi...", 4,
                           Icon::warning);
    case ErrorKind::denied:
        return ui::notice("Nie mogę otworzyć tabeli: [" + error.path() + ']', 1);
    // The fixed text is for names ending in ".xls" in any letter case: "RAPORT.XLS" gets it, while
    // "raport.xlsx" shows the error's own text.
    case ErrorKind::bad_format:
        return ui::message(nic_z_tego(error.path().endsWith(".xls", Qt::CaseInsensitive)
                                          ? "Plik XLS ma błędny format - nie można go wczytać..."
                                          : error.text()));
    case ErrorKind::read_only:
        return ui::message("Error number: " + error.text() +
                               "\nJeden z plików jest 'tylko do odczytu'"
                               "\nUpewnij się, czy masz pełny dostęp do plików." +
                               detail_block(error, read_only_number, now),
                           "Są problemy...", 0, Icon::warning);
    case ErrorKind::damaged:
    case ErrorKind::missing:
    case ErrorKind::bad_path:
    case ErrorKind::overflow:
    case ErrorKind::io:
        return ui::message("Operacja nie została wykonana.\n" + error.text(), "Są problemy...", 0, Icon::stop);
    case ErrorKind::internal:
        return ui::message(QString("Error number: %1\n").arg(internal_number) + error.text() +
                               detail_block(error, internal_number, now),
                           "Uruchom program ponownie...", 9, Icon::stop);
    }
}

} // namespace qal
