/*
 * Finds contractor cards by account or tax number and keeps them in step with the contractors of
 * VAT entries. Tax numbers pass through `cnv_nip` before a search, so the typed form does not
 * matter.
 */
#include "vat/contractors.h"

#include "ledger/account_helpers.h"
#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/contractor_cards.h"
#include "shell/identity.h"
#include "shell/texts.h"

namespace qal {
namespace {

std::optional<AdrKnt> card_by_nip(const Book& book, const QString& nip)
{
    return book.rows(adr_knt2).key(cnv_nip(nip)).first();
}

} // namespace

Contractor fitted_for_storing(Contractor contractor)
{
    // A number that fits keeps its separators; only one wider than the card's field is reduced.
    if (contractor.nip.size() > field_of(&AdrKnt::nip).width)
        contractor.nip = cnv_nip(contractor.nip);
    return contractor;
}

std::optional<AdrKnt> card_of_account(const Book& book, const Account& account)
{
    if (account.is_empty() || account.is_none())
        return std::nullopt;
    return book.rows(adr_knt1).key(account).first();
}

std::optional<AdrKnt> card_by_nip_prefix(const Book& book, const QString& typed)
{
    const QString prefix = cnv_nip(typed);
    // An empty prefix would match the first card of all, so it finds nothing instead.
    return prefix.isEmpty() ? std::nullopt : book.rows(adr_knt2).prefix(prefix).first();
}

bool card_mentions(const AdrKnt& card, const QString& text)
{
    // A blank text counts as found in every card, since an empty string is contained in any other.
    return upper(card.nazwa_1 + card.nazwa_2 + card.nazwa_3 + card.nazwa_4 + card.nip).contains(upper(text.trimmed()));
}

bool fun_ok_ktr(const QString& group, const Account& account)
{
    return is_in_group(account, group);
}

void add_missing_card(Book& book, const Contractor& contractor, const Account& account, Date today)
{
    Transaction transaction = book.write();
    // Searched inside the write transaction, so that two copies cannot both find the card missing
    // and add it.
    if (!card_by_nip(book, contractor.nip)) {
        AdrKnt card{.konto = account, .system = glob_sys, .data_rej = today};
        copy_by_name(contractor, card);
        store_card(book, card);
    }
    transaction.commit();
}

void overwrite_card(Book& book, const Contractor& contractor, Date today)
{
    if (cnv_nip(contractor.nip).isEmpty())
        return;

    Transaction transaction = book.write();
    // Only the fields shared with `Contractor` change, so a found card keeps its account; a new
    // one gets `Account::none()`, as no account is known here.
    if (auto card = card_by_nip(book, contractor.nip)) {
        copy_by_name(contractor, *card);
        store_card(book, *card);
    } else
        add_missing_card(book, contractor, Account::none(), today);
    transaction.commit();
}

} // namespace qal
