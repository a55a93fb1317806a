#pragma once

#include "shell/settings/colours.h"

// The colours and fonts of the program family's common library, which no window of this program asks for.

namespace qal {

/// The colour of a number from 1 to 16; white for any other.
Rgb check_kolor(int number);

/// Three pairs of a text and a background colour, by their numbers.
struct ColourPairs {
    static constexpr auto file_name = "COLORS.MEM";

    std::array<int, 6> kolor{2, 7, 2, 5, 1, 9};

    void members(SettingsMembers& member);
};

/// The colours of the pairs that a folder's file sets.
std::array<Rgb, 6> init_kolor(const QString& folder);

/// The two menu fonts; the first is bold.
struct MenuFonts {
    static constexpr auto file_name = "FONTY.MEM";

    std::array<QString, 2> men_font{"Arial", "Arial"};
    std::array<int, 2> men_size{14, 18};

    void members(SettingsMembers& member);
};

/// `men_akt_1` and `men_akt_2`: the fonts that a folder's file sets, each as `"Arial",14`.
std::array<QString, 2> init_font(const QString& folder);

} // namespace qal
