/*
 * Checks which accounts a line may be posted to, when a missing one is created from the names in
 * the line, and how a line is reposted through an intermediate account. The first two tests look
 * at the chart after refuses_lines, since that call may add accounts as well as judge them.
 */
#include "posting/account_check.h"

#include "ledger/accounts.h"
#include "platform/values/code_page.h"
#include "posting/reposting.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

using AccountCheck = LedgerTest;

TEST_F(AccountCheck, CreatesANamedAccountWithItsCardAndParents)
{
    // Gives a name the wrong letters it has when Latin 2 bytes are read as Windows-1250;
    // recode_names must turn it back into Źródło.
    const auto as_latin_2 = [](QStringView text) {
        return decode(encode(text, CodePage::latin_852), CodePage::windows_1250);
    };
    Dekret row{.konto = "201-0001-000005"_account,
               .nazwa = as_latin_2(u"Źródło"),
               .nazwa_1 = QString(60, u'A'),
               .nip = "PL 123-45",
               .bank_konto = "11 2222",
               .bank_data = "2025.01.05"_date};
    recode_names(row);

    ASSERT_FALSE(refuses_lines(book, row, "2025.03.14 10:00:00"_time));

    EXPECT_EQ(fun_op(book, row.konto), "Źródło");
    EXPECT_EQ(find_account(book, row.konto)->rodzaj, AccountKind::settlement);
    // Blanks and dashes are dropped from the tax number.
    EXPECT_EQ(find_card(book, row.konto)->nip_0, "PL12345");
    EXPECT_EQ(find_card(book, row.konto)->bank_3, "11 2222");
    // Parents created along the way have no name of their own and get a placeholder description.
    for (const Account& parent : row.konto.parents())
        EXPECT_EQ(fun_op(book, parent), " - zdefiniuj opis konta -");
}

TEST_F(AccountCheck, ARefusedAccountLeavesNoTraceInTheChart)
{
    add_accounts({"700", "201", "201-0001-000001"});
    // A new account needs both a name and a tax number, so the first two rows fail. The next two
    // are parents of 201-0001-000001, and the last three are no complete account numbers.
    const Dekret refused[] = {
        {.konto = "700-0001-000005"_account},
        {.konto = "700-0001"_account, .nazwa = "only a name"},
        {.konto = "201"_account},
        {.konto = "201-0001"_account, .nazwa = "parent", .nip = "1"},
        {.konto = Account("700-    -000005"), .nazwa = "blanks", .nip = "1"},
        {.konto = Account::none(), .nazwa = "none", .nip = "1"},
        {.nazwa = "empty", .nip = "1"},
    };
    for (const Dekret& row : refused)
        EXPECT_TRUE(refuses_lines(book, row, {})) << row.konto;
    EXPECT_EQ(book.rows(KONTA).count(), 3);
    EXPECT_FALSE(refuses_lines(book, "700"_account));
}

using Reposting = LedgerTest;

TEST_F(Reposting, CarriesALineThroughTheIntermediateAccountToTheTarget)
{
    add_accounts({"550", "550-0001"});
    book.insert(KS_AUT, {"401"_account, "490"_account, "550-0001"_account});
    book.insert(KS_AUT, {"401"_account, Account::none(), "527"_account});
    // Its source is 401-0001, so it is not among the rules of 401 below.
    book.insert(KS_AUT, {"401-0001"_account, "490"_account, "527"_account});
    const auto line = [](const char* konto, const char* strona) {
        return Dokum{.konto = fill_knt(konto), .strona = strona, .kwota = 5_zl, .kat_1 = "BIURO"};
    };

    const auto rules = reposting_rules(book, "401"_account);

    ASSERT_EQ(rules.size(), 2U);
    // The intermediate account takes the opposite side and the target the side of the original
    // line; amount and category are carried over.
    EXPECT_THAT(reposted_lines(line("401", "WN"), rules[0]),
                testing::ElementsAre(line("490", "MA"), line("550-0001", "WN")));
    EXPECT_THAT(reposted_lines(line("401", "WN"), rules[1]), testing::IsEmpty());
    EXPECT_EQ(describe_target(book, rules[0].konto_trg), "Konto 550 - Konto 550-0001");
    // Account 527 is not in the chart, so there is nothing to describe.
    EXPECT_EQ(describe_target(book, rules[1].konto_trg), "");
}

} // namespace
} // namespace qal
