/*
 * Lists settled accounts in a grid with a search field and reports the chosen one through choose_.
 * Grid positions serve as indexes into accounts_, so both must hold the same rows in the same
 * order; a new list or order therefore passes through show_in_order(). Typing runs seek(), while
 * Enter in the field or the ">" button runs find_next(). The pointer given to choose_ points into
 * accounts_ and goes stale once that list is replaced, sorted or cleared.
 */
#include "settlement/ui/account_list_view.h"

namespace qal {

/// Tells a click on an account from a move by the keys, which the grid reports alike.
class AccountListView::AccountGrid : public ui::Grid<SettledAccount> {
public:
    using Grid::Grid;
    bool clicking() const { return clicking_; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The flag is up only while the base handler runs, so a selection reported from inside it
        // sees clicking() as true and one made by the keys sees false.
        clicking_ = true;
        Grid::mousePressEvent(event);
        clicking_ = false;
    }

private:
    bool clicking_ = false;
};

AccountListView::AccountListView(Choose choose, Use use)
    : Page("pg_konta"), choose_(std::move(choose)), use_(use), grid_(ui::make<AccountGrid>("Grid1", "Grid1"))
{
    using Column = ui::Column<SettledAccount>;
    const bool note = use == Use::note_builder;
    // The note builder drops the first four characters of the account text, so "201-15" is listed
    // as "15".
    grid_->set_columns({
        Column(
            "Konto", note ? 90 : 110,
            [note](const SettledAccount& account) { return note ? account.konto.text().mid(4) : account.konto.text(); })
            .on_header([this] { reorder(AccountOrder::by_account); }),
        Column("Opis", 180, &SettledAccount::opis).on_header([this] { reorder(AccountOrder::by_description); }),
        Column(note ? "Saldo" : "Saldo (zł)", 100, &SettledAccount::kwota),
    });
    grid_
        ->row_style([](const SettledAccount& account) {
            // Zero is tested first, because the sign test below would colour it green.
            if (account.kwota.is_zero())
                return ui::colour::light_grey;
            return account.kwota > Amount() ? ui::colour::red : ui::colour::green;
        })
        ->on_select([this](const SettledAccount&) { choose_current(use_ == Use::note_builder || grid_->clicking()); })
        ->on_enter([this](const SettledAccount&) { choose_current(true); });
    grid_->setMinimumHeight(130);
    search_->on_typed([this] { seek(); })->on_enter([this] { find_next(); });
    ui::Items search_row{"Szukaj", search_};
    if (note)
        next_->hide();
    else
        search_row.push_back(next_);
    set_content(ui::column({ui::grow(grid_), ui::row(search_row)}));
}

void AccountListView::show_accounts(std::vector<SettledAccount> accounts)
{
    // accounts_ must be filled before the choice is reported, as choose_current() looks the row up
    // there. An empty list ends in choose_(nullptr, false).
    accounts_ = std::move(accounts);
    built_ = true;
    from_top_ = true;
    show_in_order(0);
    choose_current(false);
}

void AccountListView::blank()
{
    accounts_.clear();
    grid_->clear();
}

void AccountListView::set_locked(bool locked)
{
    grid_->setEnabled(!locked);
    search_->setEnabled(!locked);
    // Unlocking alone does not free the button: it also needs some text to search for, as in
    // seek().
    next_->setEnabled(!locked && !search_->value().isEmpty());
}

void AccountListView::choose_next()
{
    const auto row = grid_->current_index();
    // With no current row the walk starts at 0. With three accounts and row 2 current, next is 3,
    // which reports no account and leaves the grid where it was.
    const size_t next = row ? *row + 1 : 0;
    if (next >= accounts_.size())
        return choose_(nullptr, true);
    grid_->go_to_index(next);
    choose_current(true);
}

void AccountListView::reorder(AccountOrder order)
{
    const auto row = grid_->current();
    sort_accounts(accounts_, order);
    // Sorting moves the rows, so the account is found again by its konto. One that is not found
    // gives accounts_.size(), a place that show_in_order() ignores.
    show_in_order(row ? std::optional(size_t(std::ranges::find(accounts_, row->konto, &SettledAccount::konto) -
                                             accounts_.begin()))
                      : std::nullopt);
}

void AccountListView::show_in_order(std::optional<size_t> place)
{
    grid_->set_rows(accounts_);
    if (place && *place < accounts_.size())
        grid_->go_to_index(*place);
}

void AccountListView::seek()
{
    const QString typed = search_->value();
    next_->setEnabled(!typed.isEmpty());
    if (typed.isEmpty()) {
        // Emptying the field keeps the list and the choice, but makes the next find_next() start
        // from the top.
        from_top_ = true;
        return;
    }
    if (!built_)
        return;
    // The search leaves the list in the order of the last way it tried, even when it finds nothing.
    std::vector<SettledAccount> sought = accounts_;
    // The search works on a copy, so that a miss in the note builder can drop it and leave the
    // visible order alone.
    const AccountHit hit = seek_account(sought, typed);
    if (!hit.place && use_ == Use::note_builder)
        return;
    accounts_ = std::move(sought);
    show_in_order(hit.place);
    if (hit.place)
        choose_current(use_ == Use::note_builder);
    else
        choose_(nullptr, false);
}

void AccountListView::find_next()
{
    const QString text = search_->value();
    if (text.isEmpty() || !built_)
        return;
    // After a hit the search goes on from the current row; until then no starting row is given.
    const auto found = find_account(accounts_, text, from_top_ ? std::nullopt : grid_->current_index());
    if (!found)
        return;
    // Cleared only on a hit, so a failed first search leaves the next one starting from the top.
    from_top_ = false;
    grid_->go_to_index(*found);
    choose_current(false);
}

void AccountListView::choose_current(bool analyse)
{
    const auto row = grid_->current_index();
    choose_(row && *row < accounts_.size() ? &accounts_[*row] : nullptr, analyse);
}

} // namespace qal
