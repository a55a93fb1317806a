#pragma once

#include "shell/account.h"

#include <functional>
#include <vector>

namespace qal {

namespace ui {
class Page;
}
class ChartPage;
class MainWindow;
class OptionsGroup;
struct Context;

/// Makes a sub-page when the main window is built. The page hears of its turns through `activated` and `deactivated`.
using PageSlot = std::function<ui::Page*(Context&)>;

/// Runs the picker of categories of type "1" or "2", starting from `code`; gives the chosen code, or an empty one.
using CategoryPicker = std::function<QString(const QString& type, const Account& account, const QString& code)>;

/// Where the other subsystems plug into the main window. An empty slot shows no tab and no button.
struct MainWindowSlots {
    std::function<ChartPage*(MainWindow&)> accounts; ///< "Konta"
    PageSlot vat_registers;                          ///< "Rejestry VAT"
    PageSlot categories;                             ///< "Kategorie"
    PageSlot crm;                                    ///< "CRM"
    PageSlot current_reports;                        ///< "Raporty bieżące"
    PageSlot algorithms;                             ///< "Algorytmy obliczeniowe"
    PageSlot settlements;                            ///< "Należności, zobowiązania"
    PageSlot interest_notes;                         ///< "Przelewy / Noty odsetkowe"
    PageSlot jpk;                                    ///< "JPK"
    PageSlot reposting_rules;                        ///< "Przeksięgowania automatyczne"
    PageSlot posting_categories;                     ///< "Kategorie dekretów"

    /// Further groups of "Opcje dodatkowe", below the window's own.
    std::vector<std::function<OptionsGroup*(MainWindow&)>> options;
    /// Groups of "Opcje dodatkowe" beside the central ledger's, whose log leaves room there for a few rows of buttons.
    std::vector<std::function<OptionsGroup*(MainWindow&)>> options_beside_central;

    /// A station button: claims the station and opens its window, or brings that forward.
    std::function<void(int station)> open_station;
    /// Whether this copy has the station's window open.
    std::function<bool(int station)> station_is_open;
    /// Runs the account editor on an account, or on a new one when it is empty.
    std::function<void(const Account&)> edit_account;
    /// "WYDRUKI" on the accounts page: runs the chart printouts.
    std::function<void()> print_chart;
    /// "CRM" on the accounts page: shows an account's records.
    std::function<void(const Account&, const QString& description)> show_crm;
    /// "Prognoza" on the account card and in the accounts menu: runs an account's forecast.
    std::function<void(const Account&)> forecast;
    /// The buttons "1" and "2" of the entry view.
    CategoryPicker pick_category;
    /// "zmień / blokuj": runs the editor of the fiscal year and saves what it changed.
    std::function<void()> edit_fiscal_year;
    /// A right click on that button: the way into the console.
    std::function<void()> open_console;
    /// "Wyloguj użytkownika": runs the login; a cancelled one leaves nobody in the context.
    std::function<void()> log_in;
    /// "KONIEC PRACY": ends the program.
    std::function<void()> end_work;
    /// The window is closing, after a cancelled login or from its title bar.
    std::function<void()> closed;
};

} // namespace qal
