#include "ledger/accounts.h"

namespace qal {

namespace {

QString card_line(const Book& book, const Account& account, const char* before_nip)
{
    const auto card = find_card(book, account);
    return card ? name_line(*card) + before_nip + card->nip.trimmed() : QString();
}

} // namespace

std::optional<Konto> find_account(const Book& book, const Account& account)
{
    return book.rows(konta).key(account).first();
}

Query<Konto> glebiej(const Book& book, const Account& account)
{
    // A number that was cut short counts as of the last level, and must not pass for the beginning of others.
    const auto chart = book.rows(konta);
    // The short form also matches the account itself, which the last condition drops: under 201 it
    // leaves 201-0001 but not 201. At level 3 nothing remains.
    return (account.level() < 3 ? chart.prefix(account.short_form()) : chart.key(account))
        .where(&Konto::konto, Is::above, account);
}

bool has_sub_accounts(const Book& book, const Account& account)
{
    return account.level() < 3 && glebiej(book, account).only(&Konto::konto).exists();
}

// An account missing from the chart may have no sub-accounts either, so its own row is tested too.
bool is_leaf_account(const Book& book, const Account& account)
{
    return book.rows(konta).key(account).only(&Konto::konto).exists() && !has_sub_accounts(book, account);
}

QString fun_ko(const Konto& row, AccountCaption caption)
{
    QString text = fun_ko(row.konto);
    // With `konto_bis` "12", `add_kb` gives "(12) 201-0001", while `use_kb` alone drops the
    // account's own number; `add_kb` wins when both are set.
    if (!row.konto_bis.isEmpty() && (caption.add_kb || caption.use_kb))
        text = u'(' + row.konto_bis.trimmed() + ") " + (caption.add_kb ? text : QString());
    if (!row.alt_konto.isEmpty())
        text += " [" + row.alt_konto + u' ' + row.alt_strona + u']';
    if (caption.ops_drk)
        text += "  " + (caption.use_kb && !row.opis_bis.isEmpty() ? row.opis_bis : row.opis);
    return text;
}

QString fun_op(const Book& book, const Account& account)
{
    const auto row = book.rows(konta).key(account).only(&Konto::opis).first();
    return row ? row->opis : QString();
}

std::optional<AdrKnt> find_card(const Book& book, const Account& account)
{
    return book.rows(adr_knt1).key(account).first();
}

QString def_ops(const Book& book, const Konto& row, int glob_nazwy)
{
    // An empty description in `NAZWY` counts as none, and the row's own is used.
    const auto other = glob_nazwy == 1 ? std::nullopt : book.rows(nazwy).key(row.konto).first();
    return other && !other->opis.isEmpty() ? other->opis : row.opis;
}

QString knt_ops(const Book& book, const Account& account)
{
    const auto row = find_account(book, account);
    if (!row)
        return "???";
    const auto card = find_card(book, account);
    return row->opis.trimmed() + (card ? ", nazwa: " + name_line(*card) : QString());
}

QString adres_konta(const Book& book, const Account& account)
{
    return card_line(book, account, " ");
}

QString fun_adr(const Book& book, const Account& account)
{
    return card_line(book, account, "  ");
}

} // namespace qal
