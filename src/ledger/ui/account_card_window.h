#pragma once

#include "ledger/ui/card_figures.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/program_state.h"
#include "shell/tables/journal.h"
#include "shell/ui/letterhead.h"

namespace qal {

class Book;
class MainWindow;
struct FiscalYear;
struct User;

/// `pok_konto`: an account's year month by month, its journal lines and the document of the selected one.
class PokKonto : public ui::Window {
public:
    /// What the card takes from the accounts page.
    struct Surroundings {
        std::function<Measure()> measure;
        /// Moves the page to the nearest account before or after this one that the user may see, and gives it.
        std::function<std::optional<Konto>(const Konto& from, bool forwards)> step;
    };

    PokKonto(MainWindow& window, const Konto& account, int year, Surroundings surroundings);

private:
    void escape() override { close(); }
    void opened() override;

    ui::Item balance_part();
    ui::Item detail_form();
    bool with_deleted() const;

    void fill(const Konto& account, int year);
    void fit_window(bool with_entries);
    /// Widens the card, within the screen, until the entries' descriptions are in sight.
    void widen_to_descriptions();
    void list_by_month();
    void list_by(QString Zapis::*text);
    void show_entry();
    void step(bool forwards);
    void copy_document();
    void move_lines();
    void remove();

    MainWindow& window_;
    Book& book_;
    const FiscalYear& fiscal_year_;
    const User& user_;
    LedgerFlags& flags_;
    Clipboard& clipboard_;
    const PrintedBy printed_by_;
    const Surroundings surroundings_;
    Konto account_;
    int year_ = 0;
    RecordNo shown_entry_ = 0;

    CardFigures* figures_ = new CardFigures;
    ui::MaskedField* number_ = ui::masked_field("pole_konto", "999-!!!!-!!!!!!")->read_only();
    ui::Button* year_button_ = ui::button("bt_rok", {})->chars_wide(7);
    ui::Button* remove_ = ui::button("bt_del", "usuń konto", [this] { remove(); });
    ui::Button* move_ = ui::button("bt_move", "przenieś obroty na inne konto", [this] { move_lines(); });
    ui::Grid<Zapis>* entries_ = ui::grid<Zapis>("grid_zaps");
    ui::Grid<Zapis>* document_ = ui::grid<Zapis>("grid_zapd");
    /// The fields of the selected entry, each with what it shows.
    std::vector<std::pair<ui::TextField*, std::function<QString(const Zapis&)>>> details_;
    /// What the small window leaves out.
    std::array<QWidget*, 2> entry_parts_{};
};

} // namespace qal
