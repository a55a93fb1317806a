/*
 * Checks the reports built on the settlement of accounts: the ageing of open charges, the state of
 * accounts with its filters and copies, the files written from them, and the work orders read from
 * dBase tables. Most tests post lines, hand over a list of accounts and compare the rows that come
 * back. The reports analyse the accounts themselves and may mark settled lines in the book, so the
 * order of runs matters where a test calls a report more than once.
 */
#include "platform/files/dbf.h"
#include "settlement/report_files.h"
#include "settlement/settlement_reports.h"
#include "settlement/work_in_progress.h"
#include "settlement_book.h"
#include "shell/account_mask.h"
#include "shell/tables/chart.h"
#include "shell/tables/settlements.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;

class SettlementReports : public SettlementBook {
protected:
    // Ages count back from the fixed reference day of 1 March, while the closing day at the end of
    // the year lets in all lines that the tests post.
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
    // The amounts of 1 are not the balances of the posted lines. They only have to differ from
    // zero, because state_accounts drops zero accounts unless told otherwise.
    const std::vector<SettledAccount> both{{.konto = customer, .kwota = Amount::whole(1)},
                                           {.konto = other, .kwota = Amount::whole(1)}};
};

// Neither payment shares a key with the charge, so the charge stays whole in the second range, 31
// to 60 days. The payments of 300 from the journal and 200 from ZAP_DOD come together in a single
// row of 500.
TEST_F(SettlementReports, CountEveryPaymentOfNoChargeAsUnassignedCompensatingEntriesIncluded)
{
    post({.kwota = Amount::whole(1000)}); // 50 days old on 1 March
    post({.strona = "MA", .kwota = Amount::whole(300), .symbol_k = "RK", .dokument_k = "W/1", .symbol = "RK"});
    add_entry({.strona = "MA", .kwota = Amount::whole(200), .symbol_k = "KP", .dokument_k = "W/2", .symbol = "KP"});

    const std::vector<AgeingRow> rows = ageing({both[0]});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rodzaj, AgeingRowKind::open_charge);
    EXPECT_EQ(rows[0].dni_2, Amount::whole(1000));
    EXPECT_EQ(rows[0].dni, 50);
    EXPECT_EQ(rows[1].rodzaj, AgeingRowKind::unassigned_payments);
    EXPECT_EQ(rows[1].dokument, "płatn.niezb.");
    EXPECT_EQ(rows[1].dni_x, Amount::whole(500));
}

TEST_F(SettlementReports, PutOpenChargesInTheirAgeRangesAndAnOverpaidKeyInTheFirst)
{
    const AgeRanges ranges;
    // Each range includes its upper bound: 30 days is still the first range and 31 the second. A
    // heading therefore starts one day after the bound before it, as in 31 to 60.
    const std::vector<std::pair<int, int>> ages{{0, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2}, {90, 2}, {91, 3}};
    for (const auto& [age, range] : ages)
        EXPECT_EQ(ranges.of(age), range) << age;
    EXPECT_EQ((AgeRanges{{50, 81, 112}}.heading(3)), "powyżej: 112");
    EXPECT_EQ(ranges.heading(1), "od: 31 do: 60");

    // The charge is 50 days old and would belong to the second range, but 100 - 150 leaves -50,
    // and an overpaid key goes to the first whatever its age. It gives one row and no separate row
    // of unassigned payments.
    post({.kwota = Amount::whole(100)});
    post({.strona = "MA", .kwota = Amount::whole(150), .symbol = "RK"});
    const std::vector<AgeingRow> rows = ageing({both[0]});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kwota, Amount::whole(-50));
    EXPECT_EQ(rows[0].dni_1, Amount::whole(-50));
}

// A sub-total row has an empty konto and follows the rows of its account, so two accounts with one
// charge each give four rows. The firm list made from them shows 100 and 70, not the doubled sums
// of charges and sub-totals together.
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

    // The state report itself still has the blocked account, which makes three rows. It is the
    // copy that leaves it out.
    const StateReport state = state_report(book, stamp, SettlementRules(settings), {.as_of = "2025.12.31"_date},
                                           state_accounts(three, {.range = StateScope::Range::all}));
    EXPECT_EQ(state.rows.size(), 3u);
    EXPECT_THAT(state_copy(book, state),
                ElementsAre(Field(&StateCopyRow::konto, customer.text()), Field(&StateCopyRow::konto, other.text())));
}

// Each account tells three steps, even the second, which has no lines. The count is of accounts
// already finished, so it stays at 0 of 2 through the first account and at 1 of 2 through the
// second.
TEST_F(SettlementReports, TellTheWaitLineOfEachAccountAndStepAsTheyCome)
{
    post({.kwota = Amount::whole(100)});
    QStringList heard;
    const Progress progress([&](const QString& text, qint64 done, qint64 total) {
        heard.push_back(QString("%1 %2/%3").arg(text).arg(done).arg(total));
    });
    ageing_report(book, stamp, SettlementRules(settings), {.as_of = "2025.12.31"_date},
                  {.mask = no_mask, .reference = "2025.03.01"_date}, both, progress);
    EXPECT_THAT(heard, ElementsAre("Analiza konta 201-0001, czekaj... 0/2", "Zapisy dodatkowe, czekaj... 0/2",
                                   "Parowanie zapisów, czekaj... 0/2", "Analiza konta 201-0002, czekaj... 1/2",
                                   "Zapisy dodatkowe, czekaj... 1/2", "Parowanie zapisów, czekaj... 1/2"));
}

// With Range::all the group is ignored and only the zero balance of 201-0102 drops out, leaving 2
// of 3. Range::group matches 0102 and 0103 and then drops the zero one. The same filter applies to
// a single current account, so choosing 201-0102 gives an empty list.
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
    // An amount of thirteen digits shows whether a field of the file is wide enough; it is read
    // back from the written table as text.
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
    // The folder named here is the CSV file written just before, so no file can be created inside
    // it. The refusal has to name the file that failed, x.XLS, with the extension of the default
    // format.
    const ReportFile blocked{.folder = root.filePath("kopie") + "/ROZL_N.CSV", .name = "x"};
    EXPECT_TRUE(write_report_file(blocked, state_copy(book, state)).refusal().text.contains("x.XLS"));
}

TEST_F(SettlementReports, TellWorkOrdersByTheNumberInTheDescriptionOnBothDays)
{
    const QString folder = root.filePath("muv");
    EXPECT_TRUE(WorkOrders::open(folder).refusal().text.startsWith("Jeśli chcesz rozliczyć prace w toku"));

    QDir().mkpath(folder);
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement. It stays empty.
    QFile(folder + "/MUV.DBC").open(QIODevice::WriteOnly);
    const auto number = [](int value) { return Value(Number{value, 0}); };
    // Each order tests one state on the two days asked below, 1 and 10 March. Order 12 is invoiced
    // on 5 March, so it is N on the first day and Z on the second. Order 13 dates from 1 April,
    // after both days, and gives a dash. Order 14 carries its own status S, which holds on both.
    const DataTable orders{
        .fields = {{"numer", FieldType::number, 6}, {"data", FieldType::date, 8}, {"status", FieldType::text, 1}},
        .rows = {{number(12), "2025.02.01"_date, QString()},
                 {number(13), "2025.04.01"_date, QString()},
                 {number(14), "2025.02.01"_date, QString("S")}}};
    const DataTable invoices{.fields = {{"zlecenie", FieldType::number, 6}, {"data", FieldType::date, 8}},
                             .rows = {{number(12), "2025.03.05"_date}}};
    write_dbf(folder + "/zlecenia.dbf", orders);
    write_dbf(folder + "/faktury.dbf", invoices);
    const WorkOrders work = *WorkOrders::open(folder);

    struct Case {
        const char* opis;
        const char* zlecenie;
        const char* status;
        const char* status_2;
    };
    // The number is read from the digits after ZLEC.NR and filled up to six places. Leading zeros
    // do not matter, 000013 being order 13, and reading stops at the first character that is no
    // digit, so 12/25 is order 12. A description without a number gives question marks.
    for (const Case& each :
         {Case{"ZLEC.NR12    remont", "123456-000012", "N", "Z"}, Case{"ZLEC.NR000013", "123456-000013", "-", "-"},
          Case{"ZLEC.NR14", "123456-000014", "S", "S"}, Case{"bez zlecenia", "123456-123456", "?", "?"},
          Case{"ZLEC.NR12/25", "123456-000012", "N", "Z"}}) {
        StateCopyRow row;
        row.dokument_k = "123456 SRW 12345678";
        row.opis_1 = each.opis;
        work.describe(row, "2025.03.01"_date, "2025.03.10"_date);
        EXPECT_EQ(row.system, "SRW") << each.opis;
        EXPECT_EQ(row.zlecenie, each.zlecenie) << each.opis;
        EXPECT_EQ(row.status, each.status) << each.opis;
        EXPECT_EQ(row.status_2, each.status_2) << each.opis;
    }

    // A sibling whose dates are kept as text is read without them, not as a failure of the report.
    write_dbf(folder + "/faktury.dbf",
              DataTable{.fields = {{"zlecenie", FieldType::number, 6}, {"data", FieldType::text, 10}},
                        .rows = {{number(12), QString("2025.03.05")}}});
    EXPECT_TRUE(WorkOrders::open(folder));
}

TEST_F(SettlementReports, RefuseWorkOrdersWithoutAFieldOrWithANumberThatIsNone)
{
    const QString folder = root.filePath("muv");
    QDir().mkpath(folder);
    QFile(folder + "/MUV.DBC").open(QIODevice::WriteOnly);
    const auto number = [](int value) { return Value(Number{value, 0}); };
    // Order numbers kept as text are accepted when they read as a number, and a blank one is
    // passed over. The text 12a in the last case is neither and is refused with its record number.
    const DataTable invoices{.fields = {{"zlecenie", FieldType::text, 6}, {"data", FieldType::date, 8}},
                             .rows = {{QString("12"), "2025.03.05"_date}, {QString(" "), "2025.03.06"_date}}};
    struct Case {
        const char* what;
        DataTable orders;
        DataTable invoices;
        const char* file; ///< refused, or nothing when read
        const char* message;
    };
    const DataTable orders{
        .fields = {{"numer", FieldType::number, 6}, {"data", FieldType::date, 8}, {"status", FieldType::text, 1}},
        .rows = {{number(12), "2025.02.01"_date, QString()}}};
    for (const Case& each : {
             Case{"read", orders, invoices, nullptr, ""},
             Case{"no status",
                  {.fields = {{"numer", FieldType::number, 6}, {"data", FieldType::date, 8}},
                  .rows = {{number(12), "2025.02.01"_date}}},
                  invoices,
                  "zlecenia.dbf",
                  "Brak pola status."},
             Case{"no order",
                  orders,
                  {.fields = {{"data", FieldType::date, 8}}, .rows = {{"2025.03.05"_date}}},
                  "faktury.dbf",
                  "Brak pola zlecenie."},
             Case{"order as words",
                  orders,
                  {.fields = {{"zlecenie", FieldType::text, 6}, {"data", FieldType::date, 8}},
                  .rows = {{QString("12"), "2025.03.05"_date}, {QString("12a"), "2025.03.06"_date}}},
                  "faktury.dbf",
                  "Błąd w rekordzie 2: numer zlecenia \"12a\" nie jest liczbą."},
         }) {
        // Both tables are written anew for each case, so that a faulty one does not remain for the
        // next.
        write_dbf(folder + "/zlecenia.dbf", each.orders);
        write_dbf(folder + "/faktury.dbf", each.invoices);
        const auto read = WorkOrders::read(folder);
        EXPECT_EQ(bool(read), !each.file) << each.what;
        EXPECT_EQ(bool(WorkOrders::open(folder)), !each.file) << each.what;
        // A refusal can be looked at only when one was expected and did come; the checks above
        // have already reported a mismatch.
        if (!each.file || read)
            continue;
        EXPECT_EQ(read.refusal().path, folder + "/" + each.file) << each.what;
        EXPECT_EQ(read.refusal().message, each.message) << each.what;
    }
}

TEST_F(SettlementReports, TakeTheChosenCurrencyOrEveryLineInZloty)
{
    post({.kwota = Amount::whole(100)});
    post({.kwota = Amount::whole(50), .dokument_k = "2/25", .waluta = "EUR", .ilosc = Quantity::whole(12)});
    struct Case {
        const char* currency;
        bool with_foreign;
        Amount open;
    };
    // Without with_foreign the amounts are in the chosen currency: 100 zł for PLN, 12 for EUR.
    // With it the amounts are in zloty: PLN then takes in the foreign line as well, 100 + 50 =
    // 150, while EUR still takes only its own line, at its 50 zł.
    for (const Case& each : {Case{"PLN", false, Amount::whole(100)}, Case{"PLN", true, Amount::whole(150)},
                             Case{"EUR", false, Amount::whole(12)}, Case{"EUR", true, Amount::whole(50)}}) {
        const StateReport state = state_report(book, stamp, SettlementRules(settings),
                                               {.as_of = "2025.12.31"_date,
                                                .currency_mode = true,
                                                .currency = each.currency,
                                                .with_foreign = each.with_foreign},
                                               {customer});
        Amount open;
        for (const StateRow& row : state.rows)
            open += row.kwota;
        EXPECT_EQ(open, each.open) << each.currency << each.with_foreign;
    }
}

TEST_F(SettlementReports, LeaveOutInstalmentsAndLinesNotOverdueLongEnough)
{
    // The test item has no wskaznik, so the line is posted first, read back, changed and stored
    // again.
    const auto posted = [&](const char* document, Date due, const char* wskaznik) {
        Zapis line = journal(post({.kwota = Amount::whole(10), .dokument_k = document}));
        line.data_plat = due;
        line.wskaznik = wskaznik;
        book.update(ZAPISY, line);
    };
    posted("1/25", "2025.01.01"_date, "");
    posted("2/25", "2025.03.30"_date, "");
    posted("3/25", Date(), "RAT");
    const auto documents = [&](const ReportChoice& choice) {
        QStringList found;
        for (const StateRow& row : state_report(book, stamp, SettlementRules(settings), choice, {customer}).rows)
            found.push_back(row.dokument_k);
        return found.join(' ');
    };
    const Date today = "2025.03.14"_date;
    EXPECT_EQ(documents({.as_of = today, .today = today}), "1/25 2/25 3/25");
    // On 14 March the line due on 1 January is 72 days late and stays. The one due on 30 March is
    // not late yet and drops out. The line without a due date is kept.
    EXPECT_EQ(documents({.as_of = today, .today = today, .overdue_days = 10}), "1/25 3/25");
    EXPECT_EQ(documents({.as_of = today, .today = today, .skip_instalments = true}), "1/25 2/25");
}

TEST_F(SettlementReports, StampSettledKeysUnlessAskedNotToPairAndFilterTheLines)
{
    const RecordNo invoice = post({.kwota = Amount::whole(100)});
    const RecordNo payment = post({.strona = "MA", .kwota = Amount::whole(100), .symbol = "RK"});
    post({.kwota = Amount::whole(40), .symbol_k = "FV", .dokument_k = "2/25"});
    const auto rows = [&](const ReportChoice& choice) {
        return state_report(book, stamp, SettlementRules(settings), choice, {customer}).rows.size();
    };
    // The unpaired run has to come first, because a mark once written stays in the book. It lists
    // all three lines and marks none; the next run pairs the first two at 100 against 100 and
    // leaves only 2/25.
    EXPECT_EQ(rows({.as_of = "2025.12.31"_date, .unpaired = true}), 3u);
    EXPECT_FALSE(journal(invoice).rozlicz.is_settled());
    EXPECT_EQ(rows({.as_of = "2025.12.31"_date}), 1u);
    EXPECT_TRUE(journal(invoice).rozlicz.is_settled());
    EXPECT_EQ(journal(payment).prac_upd, 7);
    // The lines are posted on 10 January, so a closing day of the 1st finds none.
    EXPECT_EQ(rows({.as_of = "2025.01.01"_date}), 0u);
    EXPECT_EQ(rows({.as_of = "2025.12.31"_date, .demanded_only = true}), 0u);

    post({.strona = "MA", .kwota = Amount::whole(15), .dokument_k = "2/25", .symbol = "RK"});
    // Record 3 is the charge of 40 on 2/25, the third line posted. The demand item points at it by
    // year, month, stanowisko, pozycja and zapis.
    const Zapis demanded = journal(3);
    WezPart item;
    item.rok = demanded.rok;
    item.miesiac = demanded.miesiac;
    item.stanowisko = demanded.stanowisko;
    item.pozycja = demanded.pozycja;
    item.zapis = demanded.zapis;
    book.insert(WEZ_PART, item);
    // The item names only the charge, yet the payment of 15 on the same key is listed with it.
    EXPECT_EQ(rows({.as_of = "2025.12.31"_date, .demanded_only = true}), 2u);
}
} // namespace
} // namespace qal
