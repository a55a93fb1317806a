#include "platform/files/dbf.h"
#include "settlement/report_files.h"
#include "settlement/settlement_reports.h"
#include "settlement_book.h"
#include "shell/account_mask.h"
#include "shell/tables/chart.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;

class SettlementReports : public SettlementBook {
protected:
    std::vector<AgeingRow> ageing(const std::vector<SettledAccount>& accounts, bool with_subtotals = false)
    {
        return ageing_report(book, stamp, SettlementRules(settings), {.as_of = "2025.12.31"_date},
                             {.mask = no_mask, .reference = "2025.03.01"_date, .with_subtotals = with_subtotals},
                             accounts);
    }
    void block(const Account& account)
    {
        Konto row;
        row.konto = account;
        row.blokada = "T";
        book.insert(KONTA, row);
    }

    const Account other{"201-0002"};
    const std::vector<SettledAccount> both{{.konto = customer, .kwota = Amount::whole(1)},
                                           {.konto = other, .kwota = Amount::whole(1)}};
};

TEST_F(SettlementReports, CountEveryPaymentOfNoChargeAsUnassignedCompensatingEntriesIncluded)
{
    post({.kwota = Amount::whole(1000)}); // 50 days old on 1 March
    post({.strona = "MA", .kwota = Amount::whole(300), .symbol_k = "RK", .dokument_k = "W/1", .symbol = "RK"});
    add_entry({.strona = "MA", .kwota = Amount::whole(200), .symbol_k = "KP", .dokument_k = "W/2", .symbol = "KP"});

    const std::vector<AgeingRow> rows = ageing({both[0]});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rodzaj, "F");
    EXPECT_EQ(rows[0].dni_2, Amount::whole(1000));
    EXPECT_EQ(rows[0].dni, 50);
    EXPECT_EQ(rows[1].rodzaj, "X");
    EXPECT_EQ(rows[1].dokument, "płatn.niezb.");
    EXPECT_EQ(rows[1].dni_x, Amount::whole(500));
}

TEST_F(SettlementReports, PutOpenChargesInTheirAgeRangesAndAnOverpaidKeyInTheFirst)
{
    const AgeRanges ranges;
    const std::vector<std::pair<int, int>> ages{{0, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2}, {90, 2}, {91, 3}};
    for (const auto& [age, range] : ages)
        EXPECT_EQ(ranges.of(age), range) << age;
    EXPECT_EQ((AgeRanges{{50, 81, 112}}.heading(3)), "powyżej: 112");
    EXPECT_EQ(ranges.heading(1), "od: 31 do: 60");

    post({.kwota = Amount::whole(100)});
    post({.strona = "MA", .kwota = Amount::whole(150), .symbol = "RK"});
    const std::vector<AgeingRow> rows = ageing({both[0]});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kwota, Amount::whole(-50));
    EXPECT_EQ(rows[0].dni_1, Amount::whole(-50));
}

TEST_F(SettlementReports, LeaveBlockedAccountsOutOfTheAgeingAndFollowEachAccountByItsSubTotal)
{
    post({.kwota = Amount::whole(100)});
    post(other, {.kwota = Amount::whole(70)});
    post(Account("201-0003"), {.kwota = Amount::whole(5)});
    block(Account("201-0003"));
    std::vector<SettledAccount> three = both;
    three.push_back({.konto = Account("201-0003"), .kwota = Amount::whole(1)});

    const std::vector<AgeingRow> rows = ageing(three, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].konto, customer.text());
    EXPECT_EQ(rows[1].konto, "");
    EXPECT_EQ(rows[1].dni_2, Amount::whole(100));
    EXPECT_EQ(rows[2].konto, other.text());
    EXPECT_EQ(rows[3].dni_2, Amount::whole(70));
    EXPECT_THAT(firm_list(rows),
                ElementsAre(Field(&FirmRow::kwota, Amount::whole(100)), Field(&FirmRow::kwota, Amount::whole(70))));

    const StateReport state = state_report(book, stamp, SettlementRules(settings), {.as_of = "2025.12.31"_date},
                                           state_accounts(three, {.range = StateScope::Range::all}));
    EXPECT_EQ(state.rows.size(), 3u);
    EXPECT_THAT(state_copy(book, state),
                ElementsAre(Field(&StateCopyRow::konto, customer.text()), Field(&StateCopyRow::konto, other.text())));
}

TEST_F(SettlementReports, ChooseByTheGroupOnlyWhenAGroupIsAsked)
{
    const std::vector<SettledAccount> accounts{{.konto = Account("201-0001"), .kwota = Amount::whole(1)},
                                               {.konto = Account("201-0102"), .kwota = Amount::whole(0)},
                                               {.konto = Account("201-0103"), .kwota = Amount::whole(1)}};
    using Range = StateScope::Range;
    EXPECT_EQ(state_accounts(accounts, {.range = Range::all, .group = "201-01??"}).size(), 2u);
    EXPECT_EQ(state_accounts(accounts, {.range = Range::all, .group = "201-01??", .nonzero_only = false}).size(), 3u);
    EXPECT_THAT(state_accounts(accounts, {.range = Range::group, .group = "201-01??"}),
                ElementsAre(Account("201-0103")));
    EXPECT_THAT(state_accounts(accounts, {.range = Range::current, .current = Account("201-0102")}),
                testing::IsEmpty());
}

TEST_F(SettlementReports, KeepFullAmountsAndDateTimesInTheCopies)
{
    post({.kwota = Amount::from_text(u"12345678901.23")});
    const StateReport state =
        state_report(book, stamp, SettlementRules(settings), {.as_of = "2025.12.31"_date}, {customer});
    const ReportFile whole{
        .folder = root.filePath("kopie"), .name = "ROZL_N", .format = ReportFormat::dbf, .with_times = true};
    ASSERT_TRUE(write_report_file(whole, state.in_order(StateOrder::by_due_date)));
    const DbfTable read = read_dbf(whole.path());
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(as_text(read.rows[0][read.column_of(u"kwota")]), "12345678901.23");

    const ReportFile short_copy{.folder = root.filePath("kopie"), .name = "ROZL_N", .format = ReportFormat::csv};
    ASSERT_TRUE(write_report_file(short_copy, state_copy(book, state)));
    const ReportFile blocked{.folder = root.filePath("kopie") + "/ROZL_N.CSV", .name = "x"};
    EXPECT_TRUE(write_report_file(blocked, state_copy(book, state)).refusal().text.contains("x.XLS"));
}

} // namespace
} // namespace qal
