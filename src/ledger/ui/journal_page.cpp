/*
 * Runs the journal grid: its orders, row colours, jumps, searches and the commands on the current
 * line, along with closing a month and rebuilding the ledger. A change of order goes through
 * `set_order()`, which gives the grid a new query, while `light_order()` marks the matching
 * button. Colours depend on `colouring_`, the current account and the current date, which
 * `follow()` updates as the selection moves, so the grid has to be restyled after they change. The
 * main window's shared view state tells `activated()` whether to keep the place, take over a
 * printed order or go to sought accounts.
 */
#include "ledger/ui/journal_page.h"

#include "ledger/journal_edits.h"
#include "ledger/rebuild.h"
#include "ledger/register_lookups.h"
#include "ledger/ui/entry_view.h"
#include "ledger/ui/journal_columns.h"
#include "ledger/ui/journal_search_dialog.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/month_dialogs.h"
#include "ledger/ui/repair_dialogs.h"
#include "ledger/ui/station_buttons.h"
#include "ledger/ui/voucher_dialog.h"
#include "shell/context.h"
#include "shell/dates.h"
#include "shell/fiscal_year.h"
#include "shell/ui/letterhead.h"

#include <QScopeGuard>

namespace qal {

JournalPage::JournalPage(MainWindow& window)
    : Page("dziennik"), window_(window), book_(window.context().book()), user_(window.context().user),
      clock_(window.context().clock), fiscal_year_(window.context().fiscal_year), settings_(window.context().settings),
      paths_(window.context().paths), clipboard_(window.context()), printed_by_(PrintedBy::of(window.context())),
      akt_knt_(window.context().akt_knt)
{
    grid_->set_columns(columns())
        ->row_style([this](const Zapis& line) { return colour_of(line); })
        ->on_select([this](const Zapis& line) { follow(line); })
        ->on_double_click([this](const Zapis& line) { open_entry(line); })
        ->on_right_click([this](const Zapis& line) {
            pk_drk(book_, printed_by_, settings_.general, clipboard_, paths_, JournalKey::of(line));
            grid_->refresh();
        })
        ->on_typed("?/", [this] { search(); })
        ->on_key(Qt::CTRL | Qt::Key_Insert, [this] { copy_current(); })
        ->on_key(Qt::CTRL | Qt::Key_Delete, [this] { delete_current(); })
        ->on_key(Qt::Key_F11, [this] { renumber(); });
    auto* find = ui::button("bt_szukaj", "szukaj", [this] {
        // Drops the accounts chosen on the other page; otherwise the next `activated()` would go
        // back to them.
        window_.view().seek_knt.clear();
        search();
    });
    set_content(ui::column({
        ui::grow(grid_),
        ui::form({{"Porządek:", order_buttons(), ui::stretch(), close_month_->chars_wide(24)},
                  {"Miesiąc:", jump_buttons(), ui::space(), find, ui::stretch(), progress_, rebuild_->chars_wide(24)}}),
    }));
    // Comes last: `follow()` uses the record button without a check, so the order buttons must
    // exist before the query can lead to a selected line.
    set_up();
}

// Defined here, where `PokDek` is a complete type for the destruction of `dek_obj_`; the header
// merely declares it.
JournalPage::~JournalPage() = default;

std::vector<ui::Column<Zapis>> JournalPage::columns()
{
    std::vector<ui::Column<Zapis>> columns = journal_columns();
    // Matched by position with the first five shared columns: number, date, symbol, document and
    // account. Symbol and document sort alike, hence the repeated pair. The colourings may differ
    // from those of the order buttons: the date header colours by month, the "Data - zapis" button
    // by day.
    const std::pair<JournalOrder, Colouring> header_sorts[] = {
        {JournalOrder::entry, Colouring::position},
        {JournalOrder::date_entry, Colouring::month},
        {JournalOrder::document, Colouring::account_issue_month},
        {JournalOrder::document, Colouring::account_issue_month},
        {JournalOrder::account, Colouring::account},
    };
    auto column = columns.begin();
    for (const auto& how : header_sorts)
        column++->on_header([this, how] { sort(how.first, how.second); });

    // The loop leaves `column` on the sixth column, the WN amount, so two further is the place
    // just after the MA amount. The insertion invalidates these iterators, so they must not be
    // used after it.
    const auto after_amounts = column + 2;
    columns.insert(after_amounts,
                   {"St.", 15, [this](const Zapis& line) { return fun_isrej(book_, JournalKey::of(line)); }});
    columns.emplace_back("Rat.", 50, &Zapis::wskaznik);
    columns.emplace_back("ID", 110, &Zapis::ext_id);
    return columns;
}

ui::Item JournalPage::order_buttons()
{
    const std::pair<JournalOrder, const char*> orders[] = {
        {JournalOrder::entry, "Zapis"},
        {JournalOrder::date_account, "Data - konto"},
        {JournalOrder::account, "Konto"},
        {JournalOrder::due_date, "Termin płatności"},
        {JournalOrder::date_entry, "Data - zapis"},
        {JournalOrder::document, "Dokument"},
        {JournalOrder::record, "Rekord w bazie"},
    };
    ui::Items row;
    for (const auto& [order, caption] : orders) {
        const auto choose = [this, order = order] { sort(order, usual_colouring(order)); };
        // Kept in the map as well as in the row, so that `light_order()` can colour the buttons
        // and `follow()` can write the record number on one of them.
        order_buttons_[order] = ui::button(QString("bt_ord%1").arg(int(order)), caption, choose)->chars_wide(15);
        row.emplace_back(order_buttons_[order]);
    }
    return ui::row(row);
}

ui::Item JournalPage::jump_buttons()
{
    ui::Items row;
    const auto add = [&](const QString& name, const QString& caption, const ui::Handler& move) {
        row.emplace_back(ui::button(name, caption, [this, move] { jump(move); })->chars_wide(3)->no_tab_stop());
    };
    for (int month = 1; month <= 12; ++month)
        add(QString("bt_mies%1").arg(month), QString::number(month), [this, month] { jump_to_month(month); });
    row.push_back(ui::space());
    add("bt_top", "< G", [this] { grid_->go_first(); });
    add("bt_bottom", "D >", [this] { grid_->go_last(); });
    return ui::row(row);
}

JournalPage::Colouring JournalPage::usual_colouring(JournalOrder order)
{
    using enum Colouring;
    // Indexed by the numeric value of the order, so the entries must stand in the sequence of
    // `JournalOrder`'s enumerators, and a new order needs an entry here.
    constexpr Colouring by_order[] = {record, position, account_and_day, account, due_month, day, issue_month};
    return by_order[static_cast<int>(order)];
}

QColor JournalPage::colour_of(const Zapis& line) const
{
    const QColor plain(kol_bad);
    // The view of deleted rows overrides every colouring: yellow then means deleted and nothing
    // else.
    if (window_.view().show_deleted)
        return line.deleted ? ui::colour::yellow : plain;

    const auto of_month = [&](int month) { return QColor(settings_.colours.fun_kol_mies(month)); };
    const QColor of_day = line.data == akt_dat_ ? ui::colour::yellow : plain;
    switch (colouring_) {
    case Colouring::position:
        return line.pozycja % 2 == 0 ? kol_zi : kol_in;
    case Colouring::account_and_day:
        // The account is tested first, so a line of the current account is orange even when its
        // date matches too.
        return line.konto == akt_knt_ ? QColor(255, 200, 0) : of_day;
    case Colouring::account:
        return line.konto == akt_knt_ ? of_month(line.miesiac) : plain;
    case Colouring::sought_accounts:
        // A prefix test, so three sought characters colour all the accounts that begin with them.
        return line.konto.text().startsWith(sought_) ? of_month(line.miesiac) : plain;
    case Colouring::due_month:
        return of_month(line.data_plat.month());
    case Colouring::day:
        return of_day;
    case Colouring::month:
        return of_month(line.miesiac);
    case Colouring::issue_month:
        return of_month(line.z_dnia.month());
    case Colouring::account_issue_month:
        return line.konto == akt_knt_ ? of_month(line.z_dnia.month()) : plain;
    case Colouring::record:
        return line.recno % 2 == 0 ? ui::colour::green : ui::colour::white;
    }
    return plain;
}

void JournalPage::set_up()
{
    colouring_ = Colouring::position;
    grid_->back_colour(settings_.general.std_bcol);
    // The order stays the same, but the query is made anew, which is how a change of
    // `show_deleted` reaches the grid.
    set_order(z_ord_);
    show_month_to_close();
}

void JournalPage::reread()
{
    grid_->refresh();
    show_month_to_close();
}

void JournalPage::rewind()
{
    set_up();
    grid_->go_first();
}

void JournalPage::show_month_to_close()
{
    month_to_close_ = book_.active_month();
    // The button goes off when the active month is December of the calendar year in which the
    // fiscal year ends.
    close_month_->enabled(month_to_close_ != Month{fiscal_year_.last.year, 12})
        ->setText("Zamknij " + mies(month_to_close_.month));
}

void JournalPage::activated()
{
    // The exchange empties the printed order, so it is applied once and later visits keep whatever
    // order the user has chosen since.
    if (const auto order = std::exchange(window_.view().printed_order, std::nullopt))
        sort(*order, usual_colouring(*order));
    // `seek_knt` is copied but not cleared, so each return to the page goes to the sought accounts
    // again until a search from the button or an opened entry clears it.
    sought_ = window_.view().seek_knt;
    if (sought_.isEmpty()) {
        reread();
        return light_order();
    }
    const Landing landing = seek().account_prefix(sought_);
    show(landing);
    // Set after `show()`, because a selection made there may run `follow()`, which sets the
    // account and, in some orders, the colouring. The restyling below then applies the final
    // values.
    akt_knt_ = landing.line ? landing.line->konto : Account();
    colouring_ = Colouring::sought_accounts;
    grid_->restyle();
    light_order(ui::colour::red);
}

JournalSeek JournalPage::seek() const
{
    return {book_, window_.view().show_deleted};
}

void JournalPage::set_order(JournalOrder order)
{
    z_ord_ = order;
    grid_->set_query(journal_in(book_, order, window_.view().show_deleted), ui::Place::keep);
}

void JournalPage::sort(JournalOrder order, Colouring colouring)
{
    // Read before the new query, because the colourings compare rows with this account and date.
    // Without a current line the former values stay.
    if (const auto line = grid_->current()) {
        akt_knt_ = line->konto;
        akt_dat_ = line->data;
    }
    colouring_ = colouring;
    set_order(order);
    light_order();
}

void JournalPage::show(const Landing& landing)
{
    // The order is switched first, so that the line is looked for in the query it belongs to. A
    // landing without a line goes to the end of the journal.
    if (landing.order != z_ord_)
        set_order(landing.order);
    if (landing.line)
        grid_->go_to(*landing.line);
    else
        grid_->go_last();
}

void JournalPage::light_order(const QColor& colour)
{
    for (const auto& [order, button] : order_buttons_)
        button->back_colour(order == z_ord_ ? colour : unlit_button);
    // Gives the focus back to the grid after a click on a button, so that the keys bound to it
    // work at once.
    grid_->setFocus();
}

void JournalPage::follow(const Zapis& line)
{
    akt_knt_ = line.konto;
    akt_dat_ = line.data;
    // In these three orders, moving to a line brings back the usual colouring, so the colours of
    // sought accounts or of a header sort last until then. In the other orders the colouring is
    // left alone.
    if (z_ord_ == JournalOrder::date_account || z_ord_ == JournalOrder::account || z_ord_ == JournalOrder::date_entry)
        colouring_ = usual_colouring(z_ord_);
    grid_->restyle();
    order_buttons_[JournalOrder::record]->setText(QString("Rekord: %1").arg(line.recno));
}

void JournalPage::jump(const ui::Handler& move)
{
    // `follow()` is called here as well as on selection, so the account, date and colours are
    // right even if the move ends on the line that was already current.
    move();
    if (const auto line = grid_->current())
        follow(*line);
    light_order();
}

void JournalPage::jump_to_month(int month)
{
    // On an empty grid this is the account of a default `Zapis`. The month is tried within the
    // fiscal year first; if it has no match and the active month is October 2023, then 5 stands
    // for May 2023.
    const Account account = grid_->current().value_or(Zapis()).konto;
    const Month active = book_.active_month();
    // A month that a short fiscal year lacks may still hold due dates.
    show(seek().month(z_ord_, typed_month(fiscal_year_, active, month).value_or(Month{active.year, month}), account));
}

void JournalPage::search()
{
    // Order and line are copied beforehand, because the dialog moves the journal, and may change
    // its order, while a key is being typed.
    const JournalOrder order = z_ord_;
    const std::optional<Zapis> former = grid_->current();
    akt_knt_ = Account::none();
    grid_->restyle();

    ZapSeek dialog(book_, fiscal_year_, clock_, settings_.general, order, window_.view().show_deleted,
                   [this](const Landing& landing) { show(landing); });
    dialog.move(window_.pos() + QPoint(10, 10));
    dialog.run();
    // `found()` alone decides, not the way the dialog was closed. Without a found line the former
    // one comes back, in either case in the order the journal had before the search.
    jump([&] { show({order, dialog.found() ? dialog.found() : former}); });
}

void JournalPage::open_entry(const Zapis& line)
{
    // Opening an entry ends the visit to the sought accounts, so the next `activated()` keeps the
    // place instead of jumping. Any earlier entry view is destroyed first, and if the record can't
    // be read again the grid's copy is shown.
    window_.view().seek_knt.clear();
    dek_obj_.destroy();
    // The grid's copy may be minutes old.
    dek_obj_.open(
        book_, user_, book_.record(ZAPISY, line.recno).value_or(line),
        PokDek::Surroundings{window_.view().show_deleted, window_.plugs().pick_category, [this] { grid_->refresh(); }});
}

void JournalPage::close_entry_view()
{
    dek_obj_.close();
}

void JournalPage::copy_current()
{
    const auto line = grid_->current();
    // The question appears even when there is no current line; the check after it keeps the copy
    // from running without one.
    if (ui::ask("Czy mam dołożyć rekord?", "Jesteś pewien?") && line)
        copy_line(book_, line->recno, user_, clock_.now());
    grid_->refresh();
}

void JournalPage::delete_current()
{
    const auto line = grid_->current();
    // The line and the user's right are checked before any question, and both questions must be
    // confirmed, each with "no" as the default.
    if (!line || !user_.may_delete_lines() ||
        !ui::ask("Czy mam usunąć rekord?", "Jesteś pewien?", {.default_no = true}) ||
        !ui::ask("Czy rzeczywiście tego chcesz?!", "OPERACJA JEST NIEODWRACALNA", {.default_no = true}))
        return;
    delete_line(book_, line->recno, user_, clock_.now());
    // Moves up before the refresh, so that the grid does not look for its place at the line just
    // deleted.
    grid_->move_by(-1);
    grid_->refresh();
}

void JournalPage::renumber()
{
    const auto line = grid_->current();
    // Works in entry order alone and for administrators; otherwise the key does nothing, without a
    // message.
    if (!line || z_ord_ != JournalOrder::entry || !user_.is_administrator())
        return;
    renum(book_, JournalKey::of(*line));
    grid_->refresh();
}

void JournalPage::close_month()
{
    ask_to_close_month(book_, fiscal_year_, clock_, month_to_close_);
    // Happens whatever came of the question, so the pages and the button's month are read again in
    // any case.
    window_.rewind();
}

void JournalPage::rebuild()
{
    if (window_.has_open_station())
        return refuse(nic_z_tego("Pozamykaj inne okna programu QAL i spróbuj ponownie (w tym okna stanowisk)"));
    if (!ui::ask("Czy na pewno chcesz wykonać operację odtwarzania księgi?!", "TO CHWILĘ POTRWA", {.default_no = true}))
        return;

    // Called on the spot to limit the life of the wait line and the guard: both are gone before
    // the pages are rewound or a message appears. An empty result means success.
    const std::optional<RebuildFault> fault = [this] {
        const ui::WaitLine wait("Odtwarzanie księgi na podstawie dziennika zapisów, czekaj...");
        // A guard rather than a plain call at the end, since the return below leaves the lambda
        // directly.
        const auto clear_labels = qScopeGuard([this] { progress_->clear(); });
        // The rebuild saves the year, which another copy may have changed or locked since this one read it.
        return rebuild_ledger(book_, restore_settings(book_.folder(), fiscal_year_), progress_->progress());
    }();
    // Needed after a fault too, as the rebuild may have changed figures before it stopped.
    window_.rewind();
    if (!fault)
        return window_.show_accounts();
    // The page stays in front: by way of the accounts page the faulty line would be lost again.
    if (fault->line != 0)
        jump([&] { show({JournalOrder::entry, book_.record(ZAPISY, fault->line)}); });
    refuse(fault->message);
}

} // namespace qal
