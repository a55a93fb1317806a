/*
 * Turns system error codes into text for two readers. The user's words come from a fixed Polish
 * table, with a numbered phrase for codes that it lacks, and the log's text comes from the C
 * library.
 */
#include "platform/system/system_error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace qal {
namespace {

/// The kinds of failure that opening or writing a file or a device meets, each in the words that a user knows.
constexpr std::array<std::pair<int, const char*>, 20> words_of{{
    {ENOENT, "nie ma takiego pliku ani urządzenia"},
    {ENXIO, "nie ma takiego urządzenia"},
    {ENODEV, "nie ma takiego urządzenia"},
    {EACCES, "brak uprawnień"},
    {EPERM, "brak uprawnień"},
    {EBUSY, "urządzenie jest zajęte"},
    {EAGAIN, "urządzenie jest chwilowo niedostępne"},
    {EIO, "błąd odczytu lub zapisu"},
    {ENOTDIR, "część ścieżki nie jest folderem"},
    {EISDIR, "to jest folder"},
    {EROFS, "nośnik jest tylko do odczytu"},
    {ENOSPC, "brak miejsca na dysku"},
    {EDQUOT, "brak miejsca na dysku w przydziale użytkownika"},
    {EFBIG, "plik jest za duży"},
    {EMFILE, "za dużo otwartych plików"},
    {ENFILE, "za dużo otwartych plików"},
    {ENAMETOOLONG, "za długa nazwa"},
    {ELOOP, "za dużo dowiązań w ścieżce"},
    {ETIMEDOUT, "upłynął czas oczekiwania"},
    {EINVAL, "nieprawidłowy argument"},
}};

} // namespace

QString system_error_words(int code)
{
    // A code outside the table falls through to its number: EPIPE, 32 on Linux, gives "błąd
    // systemu nr 32".
    for (const auto& [known, words] : words_of)
        if (known == code)
            return words;
    return QString("błąd systemu nr %1").arg(code);
}

QString system_error_text(int code)
{
    // A later call may overwrite the buffer of `strerror`, so the text is copied out at once,
    // decoded from the locale's encoding.
    return QString::fromLocal8Bit(std::strerror(code)).simplified();
}

} // namespace qal
