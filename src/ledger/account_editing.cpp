/*
 * Writes what the account editor, the address correction and the chart import bring into the chart
 * and the contractor cards. Saving an account goes from level 1 down, so that every parent has its
 * row, then stores the card and last spreads the kind over the accounts beneath; one transaction
 * holds it all. A stored row or card is looked up before it is filled, which keeps the fields that
 * the caller does not supply.
 */
#include "ledger/account_editing.h"

#include "ledger/accounts.h"
#include "ledger/chart_file.h"
#include "platform/values/text.h"
#include "shell/contractor_cards.h"
#include "shell/texts.h"

namespace qal {
namespace {

// A record number of 0 marks a row that the table does not hold yet.
template <class Row>
void store(Book& book, const Table<Row>& table, const Row& row)
{
    if (row.recno == 0)
        book.insert(table, row);
    else
        book.update(table, row);
}

template <class Contractor>
void take_address(AdrKnt& card, const Contractor& from)
{
    card.nazwa_1 = from.nazwa_1;
    card.nazwa_2 = from.nazwa_2;
    card.nazwa_3 = from.nazwa_3;
    card.nazwa_4 = from.nazwa_4;
    card.nip = from.nip;
}

// Only the two descriptions belong to the level itself; the kind and the other fields of the draft
// go to the parents as well. `time_rej` is set just for a new row.
void save_level(Book& book, const AccountDraft& draft, int level, DateTime now)
{
    const Account account = account_at_level(draft.konto, level);
    Konto row = find_account(book, account).value_or(Konto{.konto = account, .time_rej = now});
    row.opis = draft.levels[level - 1].opis;
    row.opis_bis = draft.levels[level - 1].opis_bis;
    row.rodzaj = draft.rodzaj;
    row.rodzaj_2 = draft.rodzaj_2;
    row.alt_konto = draft.alt_konto;
    row.alt_strona = draft.alt_strona;
    row.konto_bis = draft.konto_bis;
    row.time_upd = now;
    store(book, KONTA, row);
}

void save_card(Book& book, const AccountDraft& draft, DateTime now)
{
    AdrKnt card = find_card(book, draft.konto).value_or(AdrKnt{.konto = draft.konto, .time_rej = now});
    take_address(card, draft.card);
    card.bank_1 = draft.card.bank_1;
    card.bank_3 = draft.card.bank_3;
    card.bank_data = draft.card.bank_data.is_empty() ? now.date() : draft.card.bank_data;
    card.time_upd = now;
    store_card(book, card);
}

} // namespace

Account account_at_level(const Account& account, int level)
{
    if (level == 1)
        return account.synthetic_account();
    return level == 2 ? account.first_analytic_account() : account;
}

Result<> check_account_number(const Account& account)
{
    // 201-0000-000001 is refused: it would hang on a first analytic level that is not used.
    const bool skips_a_level = account.level() == 3 && account.first_analytic() == u"0000";
    if (!account.is_well_formed() || skips_a_level || account.synthetic() == u"000")
        return Refusal{"Nie da się założyć takiego konta...", "Przykro mi..."};
    return {};
}

void save_account(Book& book, const AccountDraft& draft, DateTime now)
{
    Transaction transaction = book.write();
    for (int level = 1; level <= draft.konto.level(); ++level)
        save_level(book, draft, level, now);
    // `name_line` puts blanks between its parts, so even an empty card gives a text that is not
    // empty, hence `is_blank`. When nothing is filled in, a stored card stays as it is.
    if (draft.rodzaj.has_contractor() && !is_blank(QString(name_line(draft.card) + draft.card.nip)))
        save_card(book, draft, now);
    if (draft.konto.level() < 3)
        book.set(book.rows(konta).prefix(draft.konto.short_form()), &Konto::rodzaj, draft.rodzaj);
    transaction.commit();
}

Result<> set_dictionary_flag(Book& book, RecordNo account_row, YesNo flag)
{
    if (!book.change(KONTA, account_row, [&](Konto& stored) { stored.slownik = flag; }))
        return nic_z_tego("Tego konta nie ma już w planie kont...");
    return {};
}

Result<> correct_address(Book& book, RecordNo account_row, const QString& opis, const AdrKnt& typed)
{
    Transaction transaction = book.write();
    auto row = book.record(KONTA, account_row);
    if (!row || row->deleted)
        return nic_z_tego("Tego konta nie ma już w planie kont...");
    row->opis = opis;
    // Only the description is written here; the card below goes by the stored number, not by the
    // one in `typed`.
    book.update(KONTA, *row, &Konto::opis);
    AdrKnt card = find_card(book, row->konto).value_or(AdrKnt{.konto = row->konto});
    take_address(card, typed);
    store_card(book, card);
    transaction.commit();
    return {};
}

Result<> import_chart(Book& book, const QString& folder)
{
    // Read before the transaction opens, so a file that cannot be read changes nothing in the
    // book.
    const Read<ChartFile> file = read_chart_file(folder);
    if (!file)
        return file.refusal().refusal();

    Transaction transaction = book.write();
    for (const ChartFileAccount& account : file->accounts)
        if (!account.konto.is_empty() && !find_account(book, account.konto))
            book.insert(KONTA, added_account(account));
    // A card is added even when the chart lacks its account.
    for (const ChartFileCard& imported : file->cards) {
        if (imported.konto.is_empty() || find_card(book, imported.konto))
            continue;
        AdrKnt card{.konto = imported.konto};
        take_address(card, imported);
        store_card(book, card);
    }
    transaction.commit();
    return {};
}

} // namespace qal
