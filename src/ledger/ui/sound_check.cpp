/*
 * Offers to download the missing sounds of a book's folder and reports how it went. The address
 * comes from the installation; the user is asked first, and only after a yes is the list fetched,
 * decoded and stored. Success is announced by playing one of the sounds, failure by a message.
 */
#include "ledger/ui/sound_check.h"

#include "ledger/sound_files.h"
#include "platform/system/http.h"
#include "platform/ui/desktop.h"
#include "platform/ui/messages.h"
#include "platform/ui/wait_line.h"
#include "shell/book.h"
#include "shell/installation.h"

namespace qal {

using namespace std::chrono_literals;

namespace {

/// The list carries four short sounds as wave data in Base64, which grows them by a third: a few MB in all.
constexpr qint64 sound_list_limit = 16 * 1024 * 1024;

// A failed reply is not parsed; it and an unreadable list both end as an empty optional, so one
// test covers them and nothing is stored in either case.
bool fetch_sounds(const QUrl& list, const QString& year_folder)
{
    // Lives until the function returns, so it is gone before the caller shows its message.
    const ui::WaitLine wait("Importuję dodatkowe elementy programu, czekaj...");
    const HttpReply reply = http_get(list, 20s, sound_list_limit);
    const auto sounds = reply.ok() ? read_sound_list(reply.body) : std::nullopt;
    if (sounds)
        store_sounds(year_folder, *sounds);
    return sounds.has_value();
}

} // namespace

void offer_missing_sounds(const Installation& installation, const Book& book)
{
    const QUrl list(installation.line_dzwieki.trimmed());
    // Without an address there is nothing to offer, and with a full set nothing to fetch, so the
    // user is not asked.
    if (list.isEmpty() || has_all_sounds(book.folder()))
        return;
    // Shown in the question and in the failure message, so user name, password, path and query are
    // left out; scheme, host and any port remain.
    const QString site = list.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery);
    if (!ui::ask("Czy mam je pobrać ze strony " + site + '?', "Przydałyby się pewne dodatkowe składniki programu..."))
        return;
    if (fetch_sounds(list, book.folder()))
        ui::play_sound(sound_file(book.folder(), 1));
    else
        ui::message("Niestety, są jakieś problemy z dostępem do " + site +
                        " ale nie ma to tak dużego znaczenia, by się tym przejmować. Spróbuj następnym razem...",
                    "Nic z tego...", 3);
}

} // namespace qal
