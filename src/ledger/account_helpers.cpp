/*
 * Answers short questions about an account for lists and labels: who may see it, whether anything
 * lies beneath it, and how its contractor, its counterpart accounts and its balance read as text.
 * Nothing is kept between calls. For the balance texts, an account missing from the chart is
 * treated as a row without figures rather than as an error.
 */
#include "ledger/account_helpers.h"

#include "ledger/accounts.h"
#include "ledger/periods.h"
#include "platform/values/picture.h"
#include "shell/account_mask.h"
#include "shell/settings/root_settings.h"
#include "shell/user.h"

#include <QStringList>
#include <algorithm>

namespace qal {

// Group "201-0000" compares three characters and takes in 201-0005; "201-0005" compares eight and
// takes in 201-0005-000001 but not 201-0006.
bool is_in_group(const Account& account, const QString& group)
{
    const int compared = group.mid(4, 4) == u"0000" ? 3 : 8;
    return account.text().left(compared) == group.left(compared);
}

bool let_see(const User& user, const RestrictedAccounts& restricted, const Account& account)
{
    return user.is_manager() || std::ranges::none_of(restricted.stk_konto,
                                                     [&](const QString& group) { return is_in_group(account, group); });
}

bool last_an(const Book& book, const Account& account)
{
    return !has_sub_accounts(book, account);
}

QString fun_uwag(const Book& book, const Account& account)
{
    const auto card = find_card(book, account);
    if (!card)
        return {};
    return card->nazwa_1.trimmed() + u' ' + card->nazwa_2.trimmed() + ",    " + card->nazwa_3.trimmed() + ", " +
           card->nazwa_4.trimmed();
}

QString ask_pc(const Book& book, const JournalKey& document, const std::array<QString, 3>& masks, RecordNo own_line)
{
    QStringList in_use(masks.begin(), masks.end());
    in_use.removeAll(QString(no_mask));
    if (in_use.isEmpty())
        return "???";

    QStringList accounts;
    document_lines(book, document).only(&Zapis::konto).for_each([&](const Zapis& line) {
        const auto fits = [&](const QString& mask) { return test_zgod(line.konto, mask); };
        if (line.recno != own_line && std::ranges::any_of(in_use, fits))
            accounts << del_end(line.konto) + u' ';
    });
    accounts.removeDuplicates();
    return accounts.join(QString());
}

QString pok_sal(const Book& book, const Account& account, Month month)
{
    const Transaction reading = book.read();
    const Konto row = find_account(book, account).value_or(Konto{.konto = account});
    // The sign tells the side: -1,234.50 is shown as 1,234.50 on the Ma side, and zero counts as
    // Wn.
    const Amount balance = period_figures(book, booked_period(book, month), row).zsz.wn;
    const Side side = balance < Amount() ? Side::ma : Side::wn;
    return "SALDO: " + format_picture(side == Side::wn ? balance : -balance, u"99,999,999,999.99") + " zł  " +
           side.text();
}

QString pok_saldo(const Book& book, const Account& account)
{
    constexpr QStringView picture = u"9,999,999,999.99";
    const Konto row = find_account(book, account).value_or(Konto{.konto = account});
    // A parent account holds both sides; its debit side speaks first.
    if (row.sal_new_wn != Amount())
        return format_picture(row.sal_new_wn - row.sal_new_ma, picture) + " WN";
    // Reached only when the Wn side is zero: a parent with 500.00 Wn and 700.00 Ma has already
    // given -200.00 as "WN".
    if (row.sal_new_ma != Amount())
        return format_picture(row.sal_new_ma - row.sal_new_wn, picture) + " MA";
    return "0.00";
}

int dat_ksp(Month month, Date date)
{
    // For February 2023, 15 March gives 28 and 20 January gives 1.
    return std::clamp(date, month.first_day(), month.last_day()).day();
}

} // namespace qal
