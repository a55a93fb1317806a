#pragma once

#include <QString>

#include <array>

namespace qal {

class SettingsMembers;

/// Which VAT rates the register windows offer.
struct VatSwitches {
    static constexpr auto file_name = "VTST.MEM";
    /// The rates, in the order of the switches below.
    static constexpr std::array<const char*, 16> keys{"24", "23", "22", "17", "12", "9", "8",  "7",
                                                      "6",  "5",  "4",  "3",  "2",  "0", "zw", "np"};

    /// The amounts of the rate can be typed.
    std::array<bool, 16> vtst = only({"22", "7", "0", "zw"});
    /// The rate is displayed.
    std::array<bool, 16> vtst_v = only({"23", "22", "8", "7", "5", "4", "3", "2", "0", "zw", "np"});
    /// The pass phrase that confirms the deletion of a register entry.
    QString vtst_haslo = "Kaczka pierwsza";

    /// The position of a rate in `keys`; throws for a text that is none of them.
    static size_t index_of(const QString& key);

    void members(SettingsMembers& member);

private:
    static std::array<bool, 16> only(std::initializer_list<const char*> switched_on);
};

} // namespace qal
