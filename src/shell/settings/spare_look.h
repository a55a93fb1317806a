#pragma once

#include "platform/files/settings_family.h"
#include "shell/settings/colours.h"

// The colours and fonts of the program family's common library, which no window of this program asks for.

namespace qal {

/// The colour of a number from 1 to 16; white for any other.
Rgb check_kolor(int number);

#define COLORS_MEMBERS(MEMBER, MEMBER_AS) MEMBER_AS(kolor, "kolor_%1", Integers<6>, 2, 7, 2, 5, 1, 9)

/// Three pairs of a text and a background colour, by their numbers.
struct ColourPairs {
    static constexpr auto file_name = "COLORS.MEM";

    QAL_SETTINGS(COLORS_MEMBERS)
};

/// The colours of the pairs that a folder's file sets.
std::array<Rgb, 6> init_kolor(const QString& folder);

#define FONTY_MEMBERS(MEMBER, MEMBER_AS)                           \
    MEMBER_AS(men_font, "men_font_%1", Texts<2>, "Arial", "Arial") \
    MEMBER_AS(men_size, "men_size_%1", Integers<2>, 14, 18)

/// The two menu fonts; the first is bold.
struct MenuFonts {
    static constexpr auto file_name = "FONTY.MEM";

    QAL_SETTINGS(FONTY_MEMBERS)
};

/// `men_akt_1` and `men_akt_2`: the fonts that a folder's file sets, each as `"Arial",14`.
std::array<QString, 2> init_font(const QString& folder);

} // namespace qal
