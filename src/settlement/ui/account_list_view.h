#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "settlement/account_search.h"

namespace qal {

/// The accounts of the settlements page or of the note builder, with the search for one.
class AccountListView : public ui::Page {
public:
    /// Gets the chosen account, or nothing when the search found none, and whether to analyse it.
    using Choose = std::function<void(const SettledAccount*, bool analyse)>;

    enum class Use {
        /// A click or Enter chooses the account and asks for its analysis; a move by the keys or a search only
        /// chooses it, and a search that finds nothing chooses none. ">" finds the next account that holds the text.
        settlements_page,
        /// Every move to an account asks for its analysis, and a search that finds nothing moves nothing. The
        /// account is shown without its synthetic part.
        note_builder,
    };

    explicit AccountListView(Choose choose, Use use = Use::settlements_page);

    /// Shows a new list, on its first account, and starts the search from the top again.
    void show_accounts(std::vector<SettledAccount> accounts);
    /// Shows no list.
    void blank();
    /// Whether a list has been built.
    bool has_list() const { return built_; }
    /// The accounts of the list, in account order.
    const std::vector<SettledAccount>& accounts() const { return accounts_; }
    /// Keeps the list and the search still, or frees them again.
    void set_locked(bool locked);
    /// Moves to the next account and chooses it for analysis; past the last one no account is chosen.
    void choose_next();

private:
    class AccountGrid;

    void reorder(AccountOrder order);
    void show_in_order(std::optional<size_t> place);
    void seek();
    void find_next();
    void choose_current(bool analyse);

    Choose choose_;
    const Use use_;
    std::vector<SettledAccount> accounts_;
    bool built_ = false;
    bool from_top_ = true;
    AccountGrid* grid_;
    ui::TextField* search_ = ui::text_field("pole_seek", 40)->stretchy();
    ui::Button* next_ = ui::button("bt_seek", ">", [this] { find_next(); })->compact()->enabled(false);
};

} // namespace qal
