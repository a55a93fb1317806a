/*
 * Edits the contractor of an entry and fills it in from the cards. Typing in the tax number looks
 * up a card by prefix and shows its names; leaving the field completes the number from last_nip_.
 * A matched card and a picked card both go through show_card, which is where last_nip_ is set.
 */
#include "vat/ui/contractor_fields.h"

namespace qal {

ContractorFields::ContractorFields(const Book& book) : book_(book)
{
    nip_->on_typed([this] { match_nip(); })->on_leave([this] { complete_nip(); });
    nip_->on_key(Qt::Key_F2, [this] { search_->click(); });
}

ui::Item ContractorFields::layout() const
{
    return ui::column({
        ui::row({"Kontrahent - numer NIP", nip_, search_}),
        ui::table({{names_[0], account_}, {names_[1]}, {names_[2]}, {names_[3], ui::row({"Kraj", country_})}}),
    });
}

Contractor ContractorFields::value() const
{
    return {nip_->value(),      names_[0]->value(), names_[1]->value(),
            names_[2]->value(), names_[3]->value(), country_->value()};
}

void ContractorFields::set_value(const Contractor& contractor)
{
    nip_->set_value(contractor.nip);
    show_names(contractor);
    country_->set_value(contractor.kraj.isEmpty() ? "PL" : contractor.kraj);
}

void ContractorFields::take(const AdrKnt& card)
{
    nip_->set_value(card.nip);
    show_card(card);
}

void ContractorFields::set_locked(bool locked)
{
    for (ui::TextField* field : {nip_, names_[0], names_[1], names_[2], names_[3], country_})
        field->read_only(locked);
    search_->enabled(!locked);
}

// Leaves the tax number box alone, since match_nip calls this while the user is typing there; take
// fills that box itself.
void ContractorFields::show_card(const AdrKnt& card)
{
    last_nip_ = card.nip;
    show_names(copy_by_name<Contractor>(card));
    if (account_follows_card)
        set_account(card.konto);
}

void ContractorFields::show_names(const Contractor& contractor)
{
    names_[0]->set_value(contractor.nazwa_1);
    names_[1]->set_value(contractor.nazwa_2);
    names_[2]->set_value(contractor.nazwa_3);
    names_[3]->set_value(contractor.nazwa_4);
}

void ContractorFields::match_nip()
{
    // When no card matches, a blank one is shown, so the names of the previous match do not linger
    // beside a different number.
    show_card(card_by_nip_prefix(book_, nip_->value()).value_or(AdrKnt()));
}

void ContractorFields::complete_nip()
{
    // Completes only a number that is shorter than the matched one: "123" becomes "1234567890" if
    // that card was found, while a longer text stays as typed. Trimming keeps padding out of the
    // comparison, and empty names mean that there is no match to complete from.
    if (!names_[0]->value().isEmpty() && nip_->value().trimmed().size() < last_nip_.trimmed().size())
        nip_->set_value(last_nip_);
}

} // namespace qal
