#include "posting/account_check.h"

#include "ledger/accounts.h"
#include "platform/values/text.h"
#include "shell/contractor_cards.h"
#include "shell/polish_letters.h"
#include "shell/tables/journal.h"
#include "shell/texts.h"

namespace qal {

namespace {

bool names_the_account(const Dekret& row)
{
    return !is_blank(row.nazwa) && !is_blank(name_line(row) + row.nip);
}

/// Whether the account would be the first beneath one that has lines of its own, on which the rebuild would then stop.
bool would_strand_lines(const Book& book, const Account& account)
{
    return std::ranges::any_of(account.parents(), [&](const Account& parent) {
        return !has_sub_accounts(book, parent) && book.rows(zapisy3).key(parent).only(&Zapis::konto).exists();
    });
}

/// Gives the account a card from the row unless it has one, and the card a bank account if it lacks one.
void complete_card(Book& book, const Dekret& row)
{
    if (!find_card(book, row.konto)) {
        store_card(book, {.konto = row.konto,
                          .nazwa_1 = row.nazwa_1,
                          .nazwa_2 = row.nazwa_2,
                          .nazwa_3 = row.nazwa_3,
                          .nazwa_4 = row.nazwa_4,
                          .nip = row.nip});
    }
    AdrKnt card = find_card(book, row.konto).value();
    // The file's name line is wider than the card's, so it is compared as the card would keep it.
    const QString name = fit(row.nazwa_1, field_of(&AdrKnt::nazwa_1).width);
    if (card.bank_3.isEmpty() && card.bank_data <= row.bank_data && card.nazwa_1.trimmed() == name.trimmed()) {
        card.bank_3 = row.bank_konto;
        card.bank_data = row.bank_data;
        store_card(book, card);
    }
}

void create_account(Book& book, const Dekret& row, DateTime now)
{
    const bool of_contractor = row.konto.text().startsWith(u'2');
    book.insert(KONTA, {.konto = row.konto,
                        .rodzaj = of_contractor ? AccountKind::settlement : AccountKind(),
                        .opis = row.nazwa,
                        .time_rej = now});
    if (of_contractor)
        complete_card(book, row);
}

void create_missing_parents(Book& book, const Account& account)
{
    for (const Account& parent : account.parents()) {
        if (!find_account(book, parent))
            book.insert(KONTA, {.konto = parent, .opis = " - zdefiniuj opis konta -"});
    }
}

} // namespace

bool refuses_lines(Book& book, const Account& account)
{
    return refuses_lines(book, Dekret{.konto = account}, {});
}

bool refuses_lines(Book& book, const Dekret& row, DateTime now)
{
    // One transaction, so that two copies reviewing the same file cannot both create the account.
    Transaction transaction = book.write();
    if (!row.konto.is_well_formed() || has_sub_accounts(book, row.konto))
        return true;
    if (!find_account(book, row.konto)) {
        if (row.konto.is_none() || !names_the_account(row) || would_strand_lines(book, row.konto))
            return true;
        create_account(book, row, now);
    }
    create_missing_parents(book, row.konto);
    transaction.commit();
    return false;
}

void recode_names(Dekret& row)
{
    for (QString* name : {&row.nazwa, &row.nazwa_1, &row.nazwa_2, &row.nazwa_3, &row.nazwa_4, &row.nip})
        *name = cnv_pl(*name, CodePage::latin_852, CodePage::windows_1250);
}

} // namespace qal
