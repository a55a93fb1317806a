/*
 * Shows a row of station buttons that open stations and tell by colour who holds them. Both ways
 * of finding out, by marker files and by locks, pass a test to one method that sets the colour and
 * the enabled state of the buttons. A click opens the station and then refreshes the whole row.
 */
#include "ledger/ui/station_buttons.h"

#include "ledger/station_marker.h"
#include "ledger/ui/main_window_slots.h"
#include "platform/files/files.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"
#include "shell/tables/documents.h"
#include "shell/user.h"

#include <QLayout>

namespace qal {

StationButtons::StationButtons(const Book& book, const FiscalYear& year, const User& user, const MainWindowSlots& plugs)
    : book_(book), year_(year), user_(user), plugs_(plugs)
{
    ui::Items row;
    // Stations count from 1 and `buttons_` from 0, so station 7 is "cmd07" at index 6. The row has
    // to be complete before the first `refresh`, which indexes it up to `max_stan`.
    for (int station = 1; station <= max_stan; ++station) {
        const QString number = strzero(station, 2);
        auto* button = ui::button("cmd" + number, number, [this, station] {
                           plugs_.open_station(station);
                           refresh();
                       })->bold(12);
        button->setFixedSize(34, 24);
        buttons_.push_back(button);
        row.emplace_back(button);
    }
    ui::fill(this, ui::row(row), 0);
    layout()->setSpacing(6);
    refresh();
}

void StationButtons::refresh()
{
    show_states([this](int station) { return file_exists(station_marker(book_, station)); });
}

void StationButtons::probe()
{
    show_states([this](int station) { return book_.station_is_held(station); });
}

void StationButtons::show_states(const std::function<bool(int)>& is_held)
{
    for (int station = 1; station <= max_stan; ++station) {
        // The slot may still be empty; then no station counts as this copy's own. An own station
        // is green without `is_held` being asked.
        const bool ours = plugs_.station_is_open && plugs_.station_is_open(station);
        // Colour and access are independent: a red button can still be pressed if the user may use
        // that station and the year is not locked.
        buttons_[station - 1]
            ->back_colour(ours               ? ui::colour::green
                          : is_held(station) ? ui::colour::red
                                             : unlit_button)
            ->enabled(user_.may_use_station(station) && !year_.locked);
    }
}

} // namespace qal
