#include "shell/installation.h"

#include "platform/files/paths.h"
#include "shell/settings/switch.h"

namespace qal {

void Installation::place_drive_c(Paths& paths, const QString& launch_folder) const
{
    if (!line_dysk_c.isEmpty())
        paths.set_drive('c', paths.resolve(line_dysk_c, launch_folder));
}

void Installation::members(SettingsMembers& member)
{
    member.numbered("line_adr%1", line_adr);
    switch_member(member, "line_biuro", line_biuro, "1", "0");
    member("line_haslo", line_haslo);
    member("line_kons_id", line_kons_id);
    member("line_kons_haslo", line_kons_haslo);
    member("line_www", line_www);
    member("line_dysk_c", line_dysk_c);
    member("line_dzwieki", line_dzwieki);
    member("line_wykaz_vat", line_wykaz_vat);
}

} // namespace qal
