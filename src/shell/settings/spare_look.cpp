/*
 * Turns the colour numbers and menu fonts of a folder's settings files into RGB values and font
 * texts; every call loads its file anew.
 */
#include "shell/settings/spare_look.h"

#include "platform/files/settings.h"
#include "platform/values/picture.h"

#include <algorithm>

namespace qal {

Rgb check_kolor(int number)
{
    static constexpr std::array<Rgb, 16> colours{0xFFFFFF, 0x000000, 0x404040, 0xC0C0C0, 0xFF0000, 0x800000,
                                                 0xFFFF00, 0x808000, 0x00FF00, 0x008000, 0x00FFFF, 0x008080,
                                                 0x0000FF, 0x000080, 0xFF00FF, 0x800080};
    // The numbers count from 1 and the array from 0: 5 takes element 4, 0xFF0000, while 0, -3 and
    // 17 fall back to element 0.
    return colours[number >= 1 && number <= 16 ? number - 1 : 0];
}

std::array<Rgb, 6> init_kolor(const QString& folder)
{
    std::array<Rgb, 6> colours{};
    std::ranges::transform(load_settings<ColourPairs>(folder).kolor, colours.begin(), check_kolor);
    return colours;
}

std::array<QString, 2> init_font(const QString& folder)
{
    const auto fonts = load_settings<MenuFonts>(folder);
    const auto font = [&](size_t index) { return '"' + fonts.men_font[index] + "\"," + str(fonts.men_size[index], 2); };
    return {font(0), font(1)};
}

} // namespace qal
