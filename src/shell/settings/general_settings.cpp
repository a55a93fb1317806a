/*
 * Hands the general options to a settings visitor, each under a key spelled like its field. The
 * string is the option's name in the settings, so renaming a field must leave its key alone, or
 * values already stored under it are no longer found.
 */
#include "shell/settings/general_settings.h"

#include "platform/files/settings.h"

namespace qal {

void GeneralSettings::members(SettingsMembers& member)
{
    // The background goes through as one whole number, unlike the month colours, which are split
    // into three components.
    member("std_bcol", std_bcol);
    member("std_pth_tmp", std_pth_tmp);
    member("std_cent_pth", std_cent_pth);
    member("std_cent_pth2", std_cent_pth2);
    member("std_cent_odb", std_cent_odb);
    member("std_cent_odb2", std_cent_odb2);
    member("std_cent_dst", std_cent_dst);
    member("std_cent_prc", std_cent_prc);
    member("std_adrd", std_adrd);
    member("std_mail", std_mail);
    member("std_mail_mtyp", std_mail_mtyp);
    member("std_mail_mpth", std_mail_mpth);
    member("std_deks", std_deks);
    member("std_ask_pth", std_ask_pth);
    member("std_op2_kody", std_op2_kody);
    member("std_kons_id", std_kons_id);
}

} // namespace qal
