#pragma once

#include "platform/files/settings_family.h"

namespace qal {

class SettingsMembers;

// `vtst`: the amounts of the rate can be typed; `vtst_v`: the rate is displayed.
#define VTST_MEMBERS(MEMBER, MEMBER_AS)                                                                            \
    MEMBER_AS(vtst, by_rate{vtst_v}, Switches, only({"22", "7", "0", "zw"}))                                       \
    MEMBER_AS(vtst_v, listed_by_rate, Switches, only({"23", "22", "8", "7", "5", "4", "3", "2", "0", "zw", "np"})) \
    MEMBER(vtst_haslo, QString, "Kaczka pierwsza") /* the pass phrase that confirms the deletion of an entry */

/// Which VAT rates the register windows offer.
struct VatSwitches {
    static constexpr auto file_name = "VTST.MEM";
    /// The rates, in the order of the switches below.
    static constexpr std::array<const char*, 16> keys{"24", "23", "22", "17", "12", "9", "8",  "7",
                                                      "6",  "5",  "4",  "3",  "2",  "0", "zw", "np"};
    using Switches = std::array<bool, 16>;

    QAL_SETTINGS(VTST_MEMBERS)

    /// The position of a rate in `keys`; throws for a text that is none of them.
    static size_t index_of(const QString& key);

private:
    /// Lists both switches of each rate together, `vtst_24` then `vtst_v24`, as "1" or "0".
    struct by_rate {
        Switches& displayed;
        void operator()(SettingsMembers& member, Switches& typed) const;
    };
    static void listed_by_rate(SettingsMembers&, Switches&) {}

    static Switches only(std::initializer_list<const char*> switched_on);
};

} // namespace qal
