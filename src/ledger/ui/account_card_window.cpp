/*
 * Shows one account's year: its figures, its journal lines and, below them, the whole document of
 * the selected line. The constructor, the year button, the arrows and the moving of lines all end
 * in fill(), which reloads the figures and the list and decides which buttons and parts are
 * available. A change of the selected line leads to show_entry(), which fills the detail fields
 * and the lower list. The window keeps references to the book, the user and other state of the
 * main window's context, so these must outlive it.
 */
#include "ledger/ui/account_card_window.h"

#include "ledger/account_deletion.h"
#include "ledger/account_helpers.h"
#include "ledger/clipboard.h"
#include "ledger/sound_files.h"
#include "ledger/ui/account_card_print.h"
#include "ledger/ui/journal_columns.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/posted_line_view.h"
#include "ledger/ui/repair_dialogs.h"
#include "platform/ui/desktop.h"
#include "platform/values/picture.h"
#include "shell/context.h"
#include "shell/numbers.h"
#include "shell/ui/letterhead.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>

namespace qal {
namespace {

using Columns = std::vector<ui::Column<Zapis>>;

constexpr QSize full_size{1004, 627};
constexpr auto description_header = "Opis podst.";
constexpr QColor bcol1{183, 234, 254};
constexpr QColor bcol2{252, 245, 160};

QColor side_colour(const Zapis& line)
{
    return line.strona.counted() == Side::wn ? bcol1 : bcol2;
}

/// `leading`, then what both lists show of a line.
Columns line_columns(Columns leading, bool with_term)
{
    leading.insert(leading.end(), {side_column(Side::wn),
                                   side_column(Side::ma),
                                   {description_header, 170, &Zapis::opis},
                                   {"Opis dodat.", 130, &Zapis::opis_2},
                                   {"Sym.", 38, &Zapis::symbol_k},
                                   {"Kod transakcji", 110, &Zapis::dokument_k},
                                   {"z dnia", 72, &Zapis::z_dnia_k}});
    if (with_term)
        leading.emplace_back("Termin", 72, &Zapis::data_plat);
    leading.insert(leading.end(), {{"Ilość", 80, &Zapis::ilosc}, {"", 36, &Zapis::waluta}});
    return leading;
}

QString entry_number(const Zapis& line)
{
    return QString("%1 / %2 / %3  (%4)")
        .arg(str(line.miesiac, 2), strzero(line.stanowisko, 2), strzero(line.pozycja, 6), QString::number(line.zapis));
}

QString entry_source(const Zapis& line)
{
    // Warehouse 3 and number 125 come out as "03  000125" behind the system in brackets.
    return QString("(%1)  %2  %3")
        .arg(line.system)
        .arg(line.magazyn, 2, 10, QChar('0'))
        .arg(line.num_ewid, 6, 10, QChar('0'));
}

} // namespace

PokKonto::PokKonto(MainWindow& window, const Konto& account, int year, Surroundings surroundings)
    : Window("pok_konto", {}), window_(window), book_(window.context().book()),
      fiscal_year_(window.context().fiscal_year), user_(window.context().user), flags_(window.context()),
      clipboard_(window.context()), printed_by_(PrintedBy::of(window.context())), surroundings_(std::move(surroundings))
{
    using Column = ui::Column<Zapis>;
    entries_
        ->set_columns(
            line_columns({Column("Ms.", 32, &Zapis::miesiac).on_header([this] { list_by_month(); }),
                          Column("Sym.", 38, &Zapis::symbol).on_header([this] { list_by(&Zapis::symbol); }),
                          Column("Dokument", 110, &Zapis::dokument).on_header([this] { list_by(&Zapis::dokument); }),
                          {"z dnia", 72, &Zapis::z_dnia}},
                         true))
        ->row_style(side_colour)
        ->on_change([this] { show_entry(); })
        ->on_double_click([this](const Zapis& line) { pok_zapis(line, account_); });
    // The style reads shown_entry_ whenever a row is coloured, so the line selected in the upper
    // list stands out in red within its document.
    document_->set_columns(line_columns({{"Konto", 115, &Zapis::konto}}, false))->row_style([this](const Zapis& line) {
        return line.recno == shown_entry_ ? ui::colour::red : side_colour(line);
    });

    auto* to_buffer = ui::button("Command4", "do bufora", [this] { copy_document(); });
    entry_parts_ = {
        ui::panel("zapisy", ui::column({ui::grow(entries_), ui::row({ui::stretch(), to_buffer, move_})})),
        ui::panel("dokument", ui::column({detail_form(), ui::grow(document_)})),
    };
    set_content(ui::column({ui::row({balance_part(), ui::grow(entry_parts_[0])}), ui::grow(entry_parts_[1])}));
    resize(full_size);
    // Comes last because it writes to the fields gathered by detail_form() and hides or resizes
    // the parts laid out above.
    fill(account, year);
}

ui::Item PokKonto::balance_part()
{
    year_button_->on_click([this] { fill(account_, next_card_year(fiscal_year_, year_)); });
    const auto& forecast = window_.plugs().forecast;
    // Without a forecast plug the row gets a null item in place of that button.
    return ui::column({
        ui::row({"Konto:", number_, ui::button("Command2", "<<", [this] { step(false); })->chars_wide(4),
                 ui::button("Command3", ">>", [this] { step(true); })->chars_wide(4), ui::stretch(), year_button_}),
        figures_,
        ui::row(
            {ui::button("Command1", "drukuj", [this] { drk_k1(printed_by_, figures_->value()); }),
             forecast ? ui::button("Command5", "Prognoza", [this, forecast] { forecast(account_.konto); }) : nullptr,
             remove_, ui::stretch(), ui::button("bt_end", "Koniec", [this] { close(); })}),
    });
}

ui::Item PokKonto::detail_form()
{
    // Makes a read-only field and records it in details_ with the function that gives its text, so
    // show_entry() can fill them all in one loop. `shown` may be a member pointer or a free
    // function; std::invoke takes both.
    const auto field = [this](const QString& name, int width, auto shown) {
        const auto text = [shown](const Zapis& line) { return ui::cell_text(to_value(std::invoke(shown, line))); };
        return details_.emplace_back(ui::text_field(name, width)->chars_wide(width)->read_only(), text).first;
    };
    return ui::column({
        ui::row({"Zapis:", field("pole_zapis", 19, entry_number), "Data:", field("pole_data", 10, &Zapis::data),
                 "Num.:", field("pole_numer", 6, &Zapis::numer), "Dok:", field("pole_symbol", 3, &Zapis::symbol),
                 field("pole_dokument", 20, &Zapis::dokument)->stretchy(), "z dnia:",
                 field("pole_z_dnia", 10, &Zapis::z_dnia), "Termin", field("pole_termin", 10, &Zapis::data_plat)}),
        ui::row({"Opis:", field("pole_opis", 50, &Zapis::opis)->stretchy(),
                 field("pole_opis_2", 50, &Zapis::opis_2)->stretchy()}),
        ui::row({"Kwota", field("pole_kwota", 16, &Zapis::kwota), "Strona:", field("pole_strona", 3, &Zapis::strona),
                 "Kat.1", field("pole_kat_1", 10, &Zapis::kat_1), "Kat.2", field("pole_kat_2", 10, &Zapis::kat_2),
                 "Źródło:", field("pole_zrodlo", 19, entry_source)}),
    });
}

bool PokKonto::with_deleted() const
{
    return window_.view().show_deleted;
}

void PokKonto::opened()
{
    // The fill() in the constructor ran before the window was visible, when
    // widen_to_descriptions() returns without effect, so the widening is done here.
    entries_->fit_columns();
    widen_to_descriptions();
    entries_->empty() ? focus("bt_end") : entries_->focus();
}

// The descriptions stand behind six columns of numbers and dates, which long document numbers widen: rather than
// hide them behind the scroll bar, the card opens as much wider as the screen allows.
void PokKonto::widen_to_descriptions()
{
    const QHeaderView* header = entries_->header();
    const int column = entries_->headers().indexOf(description_header);
    // How far the column's right edge lies beyond the visible part: a column that starts at 460
    // and is 170 wide needs 630, so a viewport of 600 misses 30.
    const int missing = header->sectionPosition(column) + header->sectionSize(column) - entries_->viewport()->width();
    if (missing <= 0 || !entries_->isVisible())
        return;
    const QRect desktop = screen()->availableGeometry();
    // resize() sets the width without the window frame, so the frame's share is taken off the
    // screen width first.
    const int frame = frameGeometry().width() - width();
    resize(std::min(width() + missing, desktop.width() - frame), height());
    // Moves the card left just enough to fit. On a screen from 0 to 1279 a frame 1100 wide at x
    // 300 goes to 180; QRect::right() is the last pixel inside, hence the 1. The outer max keeps
    // the left edge on the screen.
    move(std::max(desktop.left(), std::min(x(), desktop.right() + 1 - frameGeometry().width())), y());
}

void PokKonto::fill(const Konto& account, int year)
{
    const Book& book = book_;
    const AccountCard card = account_card(book, fiscal_year_, account, year, surroundings_.measure());
    // `account` may be a reference to account_ itself, as with the year button, so the parameter
    // is not read after this assignment.
    account_ = card.account;
    year_ = year;
    setWindowTitle("Konto: " + account_.konto.text() + "   " + account_.opis);
    number_->set_value(account_.konto.text());
    year_button_->setText(QString::number(year));
    figures_->set_value(card, fiscal_year_);

    list_by_month();
    const bool has_lines = !entries_->empty();
    const bool is_last = last_an(book, account_.konto);
    // Deletion is offered for an account that has no listed lines, passes last_an() and is not
    // deleted yet. Moving needs lines and a user who is both administrator and manager.
    remove_->setEnabled(!has_lines && is_last && !account_.deleted);
    move_->setEnabled(has_lines && user_.is_administrator() && user_.is_manager());
    // An account with neither lines nor the last_an() mark gets the small window with the figures
    // alone.
    fit_window(has_lines || is_last);
    widen_to_descriptions();
}

void PokKonto::fit_window(bool with_entries)
{
    // The two differ exactly when the parts are already as wanted: entries asked for and not
    // hidden, or not asked for and hidden. The early return then keeps the size the user has given
    // the window. Before the window is visible the size is set in any case.
    if (with_entries != entry_parts_[0]->isHidden() && isVisible())
        return;
    for (QWidget* part : entry_parts_)
        part->setVisible(with_entries);
    // Makes the layout take the hidden parts into account at once; otherwise minimumSizeHint()
    // could still include them.
    layout()->activate();
    resize(with_entries ? full_size : minimumSizeHint());
}

void PokKonto::list_by_month()
{
    const CardEntries lines(book_, account_.konto, with_deleted());
    // Both functions hold their own copy of `lines`, because the grid calls them for further pages
    // after this method has returned.
    entries_->set_pager(
        {.after = [lines](const Zapis* anchor, int count) { return lines.beside(anchor, count, true); },
         .before = [lines](const Zapis* anchor, int count) { return lines.beside(anchor, count, false); }});
    entries_->fit_columns();
}

void PokKonto::list_by(QString Zapis::*text)
{
    const Book& book = book_;
    entries_->set_pager(journal_pager(book, CardEntries(book, account_.konto, with_deleted()).sorted_by(text)));
    entries_->fit_columns();
}

void PokKonto::show_entry()
{
    // Nothing is selected when the list is empty; the fields, the marked record and the document
    // are then cleared, so nothing of the previous account stays in sight.
    const auto entry = entries_->current();
    for (const auto& [field, text] : details_)
        field->set_value(entry ? text(*entry) : QString());
    // Set before the document's rows, whose colouring compares against it.
    shown_entry_ = entry ? entry->recno : 0;
    if (entry)
        document_->set_rows(document_lines(book_, JournalKey::of(*entry)).with_deleted(with_deleted()).all());
    else
        document_->clear();
    document_->fit_columns();
}

void PokKonto::step(bool forwards)
{
    // The callback also moves the accounts page. Without a further account it gives nothing and
    // the card stays as it is; otherwise the year is kept.
    if (const auto next = surroundings_.step(account_, forwards))
        fill(*next, year_);
}

void PokKonto::copy_document()
{
    if (document_->empty())
        return;
    // The copy goes into state reached through the context, so it is still there after this window
    // closes.
    clipboard_.buf = c_dok(document_->rows());
    ui::play_sound(sound_file(book_.folder(), 3));
    document_->go_first();
}

void PokKonto::move_lines()
{
    // The card is read anew after a move, since its figures, lines and enabled buttons depend on
    // what was moved.
    if (dek_move(book_, flags_, account_.konto, window_.plugs().edit_account))
        fill(account_, year_);
}

void PokKonto::remove()
{
    if (const auto removed = remove_account(book_, account_, with_deleted()); !removed)
        refuse(removed.refusal());
    window_.refresh();
    close();
}

} // namespace qal
