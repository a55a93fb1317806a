#pragma once

#include "platform/ui/kit.h"
#include "vat/contractors.h"

namespace qal {

/// The contractor of an entry. Typing the beginning of a known tax number fills in the names of its card.
class ContractorFields {
public:
    explicit ContractorFields(const Book& book);
    ContractorFields(const ContractorFields&) = delete;

    /// The controls; to be placed in a window once.
    ui::Item layout() const;

    Contractor value() const;
    /// An empty country shows as "PL".
    void set_value(const Contractor& contractor);
    /// Takes the tax number and the names of a card that the user has picked.
    void take(const AdrKnt& card);

    /// The contractor's account as shown.
    Account account() const { return Account(account_->text()); }
    void set_account(const Account& account) { account_->setText(account.text()); }

    /// Makes the fields ones to look at, or to type in.
    void set_locked(bool locked);
    /// The field of the tax number.
    ui::TextField* nip() const { return nip_; }

    bool account_follows_card = false; ///< a matched or picked card also gives its account
    ui::Handler on_search;             ///< "wyszukaj" and F2

private:
    void show_card(const AdrKnt& card);
    void show_names(const Contractor& contractor);
    void match_nip();
    void complete_nip();

    const Book& book_;
    QString last_nip_; ///< of the card that the text now in the field matched

    ui::TextField* nip_ = ui::text_field("pole_nip", 15);
    ui::Button* search_ = ui::button("bt_szukaj", "wyszukaj", [this] { on_search(); })->no_tab_stop();
    std::array<ui::TextField*, 4> names_{ui::text_field("pole_nazwa_1", 50), ui::text_field("pole_nazwa_2", 50),
                                         ui::text_field("pole_nazwa_3", 50), ui::text_field("pole_nazwa_4", 50)};
    ui::TextField* country_ = ui::text_field("pole_kraj", 3)->upper_case();
    ui::Label* account_ = ui::label("lab_konto", Account::none().text())->chars_wide(Account::length);
};

} // namespace qal
