/*
 * Compares the version stamp in a year folder with this program's version, refusing a book of
 * another series and renewing the stamp within the series.
 */
#include "shell/version.h"

#include "platform/files/settings.h"

#include <QStringList>

namespace qal {

void stamp_version(const QString& year_folder)
{
    save_settings(year_folder, BookVersion{});
}

Result<> check_ver(const QString& year_folder)
{
    // Versions that differ only in their last letter share one structure.
    const QString series = QString(ap_ver).left(6);
    // The number and date default to blank here; with the usual defaults a folder without a stamp
    // would pass as verified by this program.
    const auto found = load_settings(year_folder, BookVersion{.ver_nr = {}, .ver_dat = {}});
    if (!found.ver_nr.startsWith(series)) {
        const QStringList lines{
            "Jest to pierwsze uruchomienie nowej wersji programu. Zakres zmian wymaga weryfikacji dotychczasowych baz "
            "danych.",
            "Uruchom program ponownie i zacznij od opcji 'narzędzia', 'weryfikacja struktur'...",
            "",
            QString("Poprzednia wersja: %1 z dnia: %2, aktualna: %3 z dnia: %4")
                .arg(found.ver_nr.trimmed(), found.ver_dat, ap_ver, ap_ver_data),
            "Folder podstawowy: " + year_folder,
        };
        // The old stamp stays, so the book is refused again until `stamp_version` is called for
        // its folder.
        return Refusal{.text = lines.join('\n'), .title = QString("NOWA WERSJA PROGRAMU ") + ap_name, .seconds = 10};
    }
    if (found.ver_nr.trimmed() != ap_ver || found.ver_dat.trimmed() != ap_ver_data)
        stamp_version(year_folder);
    return {};
}

} // namespace qal
