/*
 * Stores each month's colour as separate red, green and blue levels. Whatever the visitor leaves
 * in a level goes back into the colour, so one routine can serve reading and writing.
 */
#include "shell/settings/colours.h"

#include "platform/files/settings.h"
#include "shell/numbers.h"

namespace qal {

void MonthColours::list_components(SettingsMembers& member, Colours& kol)
{
    for (int month = 1; month <= 12; ++month) {
        Rgb& colour = kol[month - 1];
        const auto component = [&](char letter, int shift) {
            int level = int(colour >> shift & 0xFF);
            member("skol_" + strzero(month, 2) + letter, level);
            return level;
        };
        // Red and green are taken in statements of their own because C++ leaves the evaluation
        // order of call arguments open, and the members must come as r, g, b.
        const int red = component('r', 16);
        const int green = component('g', 8);
        colour = rgb(red, green, component('b', 0));
    }
    QString skol_plk = "kolory";
    member("skol_plk", skol_plk);
}

} // namespace qal
