/*
 * Finds a VAT rate by its text and lists the rates' switches for the settings file; a rate has the
 * same index in `keys` and in both switch arrays.
 */
#include "shell/settings/vat_switches.h"

#include "platform/files/settings.h"
#include "platform/values/error.h"

namespace qal {

size_t VatSwitches::index_of(const QString& key)
{
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end())
        throw Error(ErrorKind::internal, "Nieznana stawka VAT: " + key);
    return size_t(found - keys.begin());
}

VatSwitches::Switches VatSwitches::only(std::initializer_list<const char*> switched_on)
{
    Switches switches{};
    for (const char* key : switched_on)
        switches[index_of(key)] = true;
    return switches;
}

void VatSwitches::by_rate::operator()(SettingsMembers& member, Switches& typed) const
{
    // Each round lists two members, because `listed_by_rate` does nothing when the turn of
    // `vtst_v` comes.
    for (size_t index = 0; index < keys.size(); ++index) {
        member.switched(QString("vtst_") + keys[index], typed[index], "1", "0");
        member.switched(QString("vtst_v") + keys[index], displayed[index], "1", "0");
    }
}

} // namespace qal
