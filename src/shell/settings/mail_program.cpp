/*
 * Finds Thunderbird's folder: a typed one wins, and blanks alone count as none, which leaves the
 * system's search path.
 */
#include "shell/settings/mail_program.h"

#include "platform/system/program.h"
#include "shell/settings/general_settings.h"

namespace qal {

QString thunderbird_folder(const GeneralSettings& settings)
{
    const QString typed = settings.std_mail_mpth.trimmed();
    return typed.isEmpty() ? folder_on_path("thunderbird") : typed;
}

} // namespace qal
