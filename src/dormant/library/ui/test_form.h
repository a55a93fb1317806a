#pragma once

#include "platform/ui/application.h"

#include <QString>

namespace qal {

struct MonthColours;

/// Opens the developer's form `test`: the editor of the month colours, which it keeps in `colours` and saves in the
/// year folder at every change, and an inert copy of the forecast's past-year pages. A right click on "domyślne"
/// runs `open_console`, which is false when it lets nobody in, and when it has let the user in closes the form.
void open_test(MonthColours& colours, const QString& year_folder, std::function<bool()> open_console);

} // namespace qal
