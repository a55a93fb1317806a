#pragma once

#include "platform/ui/controls.h"

namespace qal {

class Book;
struct FiscalYear;
struct User;
struct MainWindowSlots;

/// The background of a button that marks a state and is not lit.
inline constexpr QColor unlit_button{224, 223, 227};

/// The row of the twenty station buttons: green for a station of this copy, red for another copy's.
class StationButtons : public QWidget {
public:
    StationButtons(const Book& book, const FiscalYear& year, const User& user, const MainWindowSlots& plugs);

    /// `pole_check`: goes by the marker files, which is cheap enough for every move of the mouse.
    void refresh();
    /// `check_stan`: goes by the stations' locks, which a crash cannot leave behind.
    void probe();

private:
    void show_states(const std::function<bool(int station)>& is_held);

    const Book& book_;
    const FiscalYear& year_;
    const User& user_;
    const MainWindowSlots& plugs_;
    std::vector<ui::Button*> buttons_;
};

} // namespace qal
