/*
 * Answers questions about the logged-in user from the text fields alone.
 */
#include "shell/user.h"

#include "platform/values/text.h"
#include "shell/numbers.h"

namespace qal {

bool User::logged_in() const
{
    return !is_blank(has_imie) || !is_blank(has_nazwisko);
}

QString User::full_name() const
{
    return has_imie.trimmed() + ' ' + has_nazwisko.trimmed();
}

bool User::may_use_station(int station) const
{
    // Station 3 is looked up as "03".
    return is_blank(has_magazyn) || has_magazyn.contains(strzero(station, 2));
}

} // namespace qal
