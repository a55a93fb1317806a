/*
 * Two tabs show archives of interest notes and of payment demands, each with a grid of documents
 * above a grid of the chosen document's lines. A selection runs through show_lines or show_items,
 * which store the choice, fill the lower grid and enable or disable the buttons; the buttons then
 * act on that stored choice. A document is deleted either by the button, which hands on an author,
 * or by a right click, which hands on none, and both ways end in a redraw that clears the choice.
 * The notes tab also fills the NoteBuffer that it shares with the note builder.
 */
#include "settlement/ui/interest_notes_page.h"

#include "platform/values/clock.h"
#include "settlement/ui/interest_settings_dialog.h"
#include "settlement/ui/note_print.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/year_settings.h"
#include "shell/tables/chart.h"
#include "shell/user.h"

namespace qal {
namespace {

/// An archived row with its account's description, as the archive lists show it.
template <class Row>
struct Described {
    Row row;
    QString opis;
};

// Pairs rows with account descriptions and keeps their order. A row whose account is not found
// stays in the list with an empty description. The rows come by value so that they can be moved
// into the result.
template <class Row>
std::vector<Described<Row>> described(const Book& book, std::vector<Row> rows)
{
    std::vector<Described<Row>> made;
    for (Row& row : rows) {
        // The lookup must stand before the move below, because it reads `konto` from the row that
        // is then given away.
        const auto account = book.rows(konta).key(row.konto).first();
        made.push_back({std::move(row), account ? account->opis : QString()});
    }
    return made;
}

// The clock is read at the call, so the moment is that of the deletion and not of opening the
// page.
NoteAuthor author_of(const SettlementShare& share)
{
    return {.user = share.user, .moment = share.clock.now(), .std_cent_odb = share.settings.general.std_cent_odb};
}

} // namespace

/// "Noty odsetkowe": the registered notes and the lines of the chosen one.
class InterestNotesPage::NotesTab : public ui::Page {
public:
    // The grids get their columns and handlers here but no rows; these come with `activated`.
    NotesTab(const SettlementShare& share, NoteBuffer& buffer) : Page("pg_noty"), share_(share), buffer_(buffer)
    {
        using Note = Described<NotArch>;
        notes_ = ui::grid<Note>(
            "grid_nta",
            {
                {"Data", 76, [](const Note& note) { return note.row.data_noty; }},
                {"Data rej.", 140, [](const Note& note) { return note.row.data_rej.text() + "  " + note.row.godzina; }},
                {"Ne.", 50, [](const Note& note) { return note.row.num_ewid; }},
                {"Numer", 60, [](const Note& note) { return note.row.numer; }},
                {"Kwota", 100, [](const Note& note) { return note.row.kwota; }},
                {"Odsetki", 90, [](const Note& note) { return note.row.odsetki; }},
                {"Konto", 110, [](const Note& note) { return note.row.konto.text(); }},
                {"Opis", 220, &Note::opis},
                {"Stat.", 40, [](const Note& note) { return note.row.status; }},
                {"Użyt.", 50, [](const Note& note) { return note.row.uzytkownik; }},
            });
        lines_ = ui::grid<NotPart>("grid_ntt",
                                   {
                                       {"Rok", 40, &NotPart::rok},
                                       {"Mies.", 40, &NotPart::miesiac},
                                       {"Data", 76, &NotPart::data},
                                       {"Sm.", 30, &NotPart::symbol},
                                       {"Dokument", 150, [](const NotPart& line) { return line.dokument.left(20); }},
                                       {"z_dnia", 76, &NotPart::z_dnia},
                                       {"Kwota", 100, &NotPart::kwota},
                                       {"Termin", 76, &NotPart::data_plat},
                                       {"Dat.zapl.", 76, &NotPart::data_zapl},
                                       {"Odsetki", 90, &NotPart::odsetki},
                                   });
        // A selection changes the stored choice, while a right click hands its own row straight to
        // the deletion and does not look at `chosen_`.
        notes_->on_select([this](const Note& note) { show_lines(note.row); })->on_right_click([this](const Note& note) {
            delete_unlogged(note.row);
        });
        ui::CheckBox* copy = ui::check_box("ch_xls", "kopia do pliku XLS, folder: " + share.user.has_folder);
        ui::DateField* since = ui::date_field("pole_od", share.clock.today().plus_days(-7));
        ui::DateField* until = ui::date_field("pole_do", share.clock.today());
        for (QWidget* unread : std::initializer_list<QWidget*>{copy, since, until})
            unread->setEnabled(false);
        set_content(ui::row({
            ui::grow(ui::column({"Archiwum not odsetkowych", ui::grow(notes_), "Treść noty", ui::grow(lines_)})),
            ui::column({
                ui::button("bt_nota", "Przygotowanie noty", [this] { build_note(); }),
                ui::button("bt_opc", "Opcje", [this] { InterestSettingsDialog(share_).run(); }),
                duplicate_,
                to_buffer_,
                delete_,
                ui::stretch(),
                ui::button("bt_lista", "Drukuj listę")->enabled(false),
                copy,
                ui::row({since, "do", until}),
            }),
        }));
    }

    /// Shows the notes, the newest registration first, and the lines of the first.
    void activated() override
    {
        notes_->set_rows(described(share_.book, archived_notes(share_.book)));
        // With an empty archive there is no current row, and the empty optional then clears the
        // lines and disables the buttons.
        const auto first = notes_->current();
        show_lines(first ? std::optional(first->row) : std::nullopt);
    }

private:
    // The one place that sets `chosen_` and `parts_`, so the two always belong to the same note.
    // The grid gets the same lines that the duplicate and the buffer later use.
    void show_lines(std::optional<NotArch> note)
    {
        chosen_ = note;
        parts_ = note ? note_parts(share_.book, *note) : std::vector<NotPart>();
        lines_->set_rows(parts_);
        // The buttons depend on the lines, not on the choice: a note without lines is chosen, yet
        // all three buttons stay disabled for it. The right click does not depend on them.
        for (ui::Button* button : {duplicate_, to_buffer_, delete_})
            button->setEnabled(!parts_.empty());
    }

    void build_note()
    {
        NoteBuilderDialog(share_, buffer_).run();
        // The archive is read again however the builder was closed, since the result of `run` is
        // not looked at. The choice made before is replaced by the grid's current row.
        activated();
    }

    // Prints the chosen note again from its archived number, date and lines; nothing is registered
    // here.
    void duplicate()
    {
        if (!chosen_)
            return;
        NoteLetter letter{.numer = chosen_->numer,
                          .data_noty = chosen_->data_noty,
                          .konto = chosen_->konto,
                          .lines = printed_lines(parts_)};
        // The address is read from the book at the time of printing. If the account has no card,
        // the letter keeps an empty addressee.
        if (const auto card = share_.book.rows(adr_knt1).key(chosen_->konto).first())
            letter.addressee = {card->nazwa_1, card->nazwa_2, card->nazwa_3, card->nazwa_4};
        // Lines without interest are left off the print. Of three lines with interest 12.50, 0.00
        // and 3.10, the first and the last remain. The letter has its own lines, so `parts_` and
        // the grid still show all three.
        std::erase_if(letter.lines, [](const NoteLine& line) { return line.odsetki.is_zero(); });
        // This test has to follow the removal, because a note may have lines and still none that
        // bear interest.
        if (letter.lines.empty())
            return ui::message(nic_z_tego("Nie bardzo jest co drukować..."));
        print_note(share_, letter);
    }

    // Puts the lines of the chosen note into the shared buffer for the note builder.
    void keep_in_buffer()
    {
        if (parts_.empty())
            return;
        // The assignment replaces whatever the buffer held; lines of two notes are never gathered
        // in it.
        buffer_.lines = parts_;
        // The buffer's own copies are shortened, to the 20 characters that the grid also shows: a
        // document name of 26 characters loses its last 6. `parts_` keeps the full names for the
        // duplicate.
        for (NotPart& line : buffer_.lines)
            line.dokument = line.dokument.left(20);
        ui::message("Ilość zapisanych pozycji: " + QString::number(parts_.size()), "Gotowe...", 4);
    }

    // Deletes the chosen note after a question and hands `delete_note` the user and moment of the
    // deletion.
    void delete_logged()
    {
        // The choice is tested first, since the question already reads the note's number from it.
        if (!chosen_ ||
            !ui::ask("Czy jesteś pewien, że chcesz usunąć notę nr: " + QString::number(chosen_->numer) + "?",
                     "Na pewno?!"))
            return;
        delete_note(share_.book, *chosen_, author_of(share_));
        redraw();
    }

    // Right-click deletion of the clicked note, with no author handed on. Its question does not
    // name the note.
    void delete_unlogged(const NotArch& note)
    {
        if (!ui::ask("Czy rzeczywiście chcesz pozbyć się tej noty odsetkowej?!", "Zastanów się i odpowiedz..."))
            return;
        // The deletion must come before the redraw, which replaces the grid's rows and with them
        // possibly the one that `note` refers to.
        delete_note(share_.book, note, std::nullopt);
        redraw();
    }

    /// After a deletion the list loses the note and shows no lines until another note is chosen.
    void redraw()
    {
        // The whole archive is read again, so the list shows what the book holds after the
        // deletion. `Place::keep` is asked for here but not in `activated`.
        notes_->set_rows(described(share_.book, archived_notes(share_.book)), ui::Place::keep);
        show_lines(std::nullopt);
    }

    const SettlementShare share_;
    // Belongs to the caller and must outlive this tab.
    NoteBuffer& buffer_;
    // A copy of the archived row, so it stays valid when the grid is filled anew. Empty when no
    // note is chosen.
    std::optional<NotArch> chosen_;
    // The lines of `chosen_` with full document names; empty when there is no choice or the note
    // has no lines.
    std::vector<NotPart> parts_;
    ui::Grid<Described<NotArch>>* notes_;
    ui::Grid<NotPart>* lines_;
    // This button and the two below are made by member initialisers, so they exist when the
    // constructor body puts them into the layout.
    ui::Button* duplicate_ = ui::button("bt_dup", "Duplikat", [this] { duplicate(); });
    ui::Button* to_buffer_ = ui::button("bt_buf", "zapis w buforze", [this] { keep_in_buffer(); });
    ui::Button* delete_ = ui::button("bt_usn", "usuń notę", [this] { delete_logged(); });
};

/// "Wezwania do zapłaty - archiwum": the registered demands and the items of the chosen one.
class InterestNotesPage::DemandsTab : public ui::Page {
public:
    // Built like the notes tab, but with deletion as its one action.
    explicit DemandsTab(const SettlementShare& share) : Page("pg_wezw"), share_(share)
    {
        using Demand = Described<WezList>;
        demands_ = ui::grid<Demand>("grid_wzl",
                                    {
                                        {"Data", 76, [](const Demand& demand) { return demand.row.data; }},
                                        {"Data rej.", 140, [](const Demand& demand) { return demand.row.time_rej; }},
                                        {"Ne.", 50, [](const Demand& demand) { return demand.row.num_ewid; }},
                                        {"Kwota", 100, [](const Demand& demand) { return demand.row.kwota; }},
                                        {"Konto", 110, [](const Demand& demand) { return demand.row.konto.text(); }},
                                        {"Opis", 220, &Demand::opis},
                                        {"Num.", 40, [](const Demand& demand) { return demand.row.rodzaj; }},
                                        {"Użyt.", 50, [](const Demand& demand) { return demand.row.user_rej; }},
                                        {"Uwaga-1", 150, [](const Demand& demand) { return demand.row.uwaga_1; }},
                                        {"Uwaga-2", 150, [](const Demand& demand) { return demand.row.uwaga_2; }},
                                    });
        items_ = ui::grid<WezPart>("grid_wzt",
                                   {
                                       {"Rok", 40, &WezPart::rok},
                                       {"Mies.", 40, &WezPart::miesiac},
                                       {"Sm.", 30, &WezPart::symbol},
                                       {"Dokument", 150, [](const WezPart& item) { return item.dokument.left(20); }},
                                       {"z_dnia", 76, &WezPart::z_dnia},
                                       {"Kwota", 100, &WezPart::kwota},
                                   });
        // As with the notes, the right click passes its own row and leaves `chosen_` out of it.
        demands_->on_select([this](const Demand& demand) { show_items(demand.row); })
            ->on_right_click([this](const Demand& demand) { delete_unlogged(demand.row); });
        set_content(ui::row({
            ui::grow(
                ui::column({"Archiwum wezwań do zapłaty", ui::grow(demands_), "Treść wezwania", ui::grow(items_)})),
            ui::column({delete_, ui::stretch()}),
        }));
    }

    /// Shows the demands, the highest number first, and the items of the first.
    void activated() override
    {
        demands_->set_rows(described(share_.book, archived_demands(share_.book)));
        const auto first = demands_->current();
        show_items(first ? std::optional(first->row) : std::nullopt);
    }

private:
    // Stores the choice and shows its items. Unlike the notes tab it keeps no list of them, as
    // nothing else here needs the items.
    void show_items(std::optional<WezList> demand)
    {
        chosen_ = demand;
        items_->set_rows(demand ? demand_items(share_.book, *demand) : std::vector<WezPart>());
        // The button's state is read from the grid, so the grid has to be filled first. A demand
        // without items cannot be deleted by the button.
        delete_->setEnabled(!items_->empty());
    }

    void delete_logged()
    {
        // Demands are named in the question by `num_ewid`, the number in the "Ne." column, where
        // notes are named by `numer`.
        if (!chosen_ ||
            !ui::ask("Czy jesteś pewien, że chcesz usunąć wezwanie nr: " + QString::number(chosen_->num_ewid) + "?",
                     "Na pewno?!"))
            return;
        delete_demand(share_.book, *chosen_, author_of(share_));
        redraw();
    }

    void delete_unlogged(const WezList& demand)
    {
        if (!ui::ask("Czy rzeczywiście chcesz usunąć to wezwanie do zapłaty z archiwum?!",
                     "Zastanów się i odpowiedz..."))
            return;
        // The empty author is what sets this deletion apart from the one by the button.
        delete_demand(share_.book, demand, std::nullopt);
        redraw();
    }

    // After a deletion the choice is dropped, so a second press of the button cannot reach the
    // deleted demand.
    void redraw()
    {
        demands_->set_rows(described(share_.book, archived_demands(share_.book)), ui::Place::keep);
        show_items(std::nullopt);
    }

    const SettlementShare share_;
    std::optional<WezList> chosen_;
    ui::Grid<Described<WezList>>* demands_;
    ui::Grid<WezPart>* items_;
    ui::Button* delete_ = ui::button("bt_usw", "usuń wezwanie", [this] { delete_logged(); });
};

// Both tabs exist before the body runs, which then adds them to the frame. Each copies `share`,
// while the buffer is passed on by reference.
InterestNotesPage::InterestNotesPage(const SettlementShare& share, NoteBuffer& buffer)
    : Page("pg_przel"), notes_(new NotesTab(share, buffer)), demands_(new DemandsTab(share))
{
    ui::PageFrame* tabs = ui::page_frame("pg_noty_frame");
    // The order of these three calls fixes the tab numbers: transfers 0, notes 1, demands 2. The
    // calls below use those numbers and must change with the order.
    tabs->add("Przelewy", new ui::Page("pg_przelewy"));
    tabs->add("Noty odsetkowe", notes_);
    tabs->add("Wezwania do zapłaty - archiwum", demands_);
    // No part of the program writes the transfers archive, so its tab stays shut.
    tabs->setTabEnabled(0, false);
    tabs->setCurrentIndex(1);
    set_content(ui::column({ui::grow(tabs)}));
}

// Activating the page reloads the notes tab, whichever tab is in front, and selects the grid's
// current note anew.
void InterestNotesPage::activated()
{
    notes_->activated();
}

} // namespace qal
