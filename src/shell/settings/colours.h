#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/date.h"

#include <array>

namespace qal {

class SettingsMembers;

/// A colour as 0xRRGGBB, which QColor takes as it is.
using Rgb = unsigned;

/// The colour of three components from 0 to 255.
constexpr Rgb rgb(int red, int green, int blue)
{
    return Rgb((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
}

/// The neutral row colour.
inline constexpr Rgb kol_bad = rgb(240, 240, 240);
/// Rows of synthetic accounts.
inline constexpr Rgb kol_cz = rgb(230, 170, 170);
/// Rows of first analytic accounts, and debit lines.
inline constexpr Rgb kol_zi = rgb(180, 240, 160);
/// Rows of second analytic accounts, and credit lines.
inline constexpr Rgb kol_in = rgb(150, 150, 250);

/// The row colour of an account of this level.
constexpr Rgb level_colour(int level)
{
    return level == 1 ? kol_cz : level == 2 ? kol_zi : kol_in;
}

#define KOLORY_MEMBERS(MEMBER, MEMBER_AS)                                                                   \
    MEMBER_AS(kol, list_components, Colours, rgb(29, 215, 254), rgb(19, 154, 186), rgb(183, 234, 149),      \
              rgb(118, 215, 53), rgb(60, 115, 23), rgb(252, 245, 160), rgb(248, 232, 33), rgb(165, 153, 5), \
              rgb(255, 198, 187), rgb(254, 102, 75), rgb(211, 33, 1), rgb(165, 238, 254))

/// The row colours of the months in the journal and register grids.
struct MonthColours {
    static constexpr auto file_name = "KOLORY.MEM";
    using Colours = std::array<Rgb, 12>;

    QAL_SETTINGS(KOLORY_MEMBERS)

    /// The colour of a month; the neutral one outside 1 to 12.
    Rgb fun_kol_mies(int month) const { return month >= 1 && month <= 12 ? kol[month - 1] : kol_bad; }
    /// As `fun_kol_mies`, but red when `date` lies after `limit`.
    Rgb fun_kol_mies_r(int month, Date date, Date limit) const
    {
        return date > limit ? rgb(255, 0, 0) : fun_kol_mies(month);
    }

private:
    /// Each month's red, green and blue as `skol_01r` to `skol_12b`, then the constant `skol_plk`.
    static void list_components(SettingsMembers& member, Colours& kol);
};

} // namespace qal
