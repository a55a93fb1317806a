#include "shell/settings/vat_switches.h"

#include "platform/values/error.h"
#include "shell/settings/switch.h"

namespace qal {

size_t VatSwitches::index_of(const QString& key)
{
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end())
        throw Error(ErrorKind::internal, "Nieznana stawka VAT: " + key);
    return size_t(found - keys.begin());
}

std::array<bool, 16> VatSwitches::only(std::initializer_list<const char*> switched_on)
{
    std::array<bool, 16> switches{};
    for (const char* key : switched_on)
        switches[index_of(key)] = true;
    return switches;
}

void VatSwitches::members(SettingsMembers& member)
{
    for (size_t index = 0; index < keys.size(); ++index) {
        switch_member(member, QString("vtst_") + keys[index], vtst[index], "1", "0");
        switch_member(member, QString("vtst_v") + keys[index], vtst_v[index], "1", "0");
    }
    member("vtst_haslo", vtst_haslo);
}

} // namespace qal
