/*
 * Checks what is read from the chart of accounts: account selection, the trial balance and its
 * copy, the yearly statement, the month list, and contractor lists carried between books as XML.
 * The fixtures start from the shared report year, so expected figures can be worked out from its
 * documents. ContractorLists adds a second, empty 2026 book, and its cases import into that one. A
 * selection is applied first and the reports then compute figures for what it leaves.
 */
#include "ledger/accounts.h"
#include "platform/files/files.h"
#include "reports/account_selection.h"
#include "reports/contractor_lists.h"
#include "reports/month_list.h"
#include "reports/report_book.h"
#include "reports/trial_balance.h"
#include "reports/yearly_statement.h"
#include "shell/settings/general_settings.h"
#include "support/book_test.h"
#include "support/outside.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ChartReports : public BookTest {
protected:
    ChartReports() { fill_report_book(book); }

    QString selected(const AccountSelection& selection) const
    {
        // Joining the short forms with blanks lets a whole selection, order included, be compared
        // as one string.
        return column(select_accounts(book, selection), [](const Konto& row) { return row.konto.short_form(); })
            .join(' ');
    }
};

TEST_F(ChartReports, SelectionFiltersThenExpandsThenCollapses)
{
    book.set(book.rows(konta).key(sales), &Konto::rodzaj_2, "P");
    const QString twos = "2??"
                         "-????"
                         "-??????";
    // Without settings just the synthetic level is listed. An expanded account enters even when
    // the mask excludes it, as 201-0001 does beside cash, while zero or empty entries add nothing.
    // Collapsing 201-0001 removes that account itself, whereas collapsing 201-0000 keeps 201 and
    // removes what lies below. The short mask "20" matches nothing.
    const std::pair<AccountSelection, const char*> cases[] = {
        {{}, "100 201 202 401 404 701 800 900"},
        {{.skipped_types = "A P", .only_used = true}, "100 201 202 401 404 800"},
        {{.mask = twos, .deepest_level = 2}, "201 201-0001 201-0002 202 202-0001"},
        {{.mask = "20", .deepest_level = 3}, ""},
        {{.mask = cash, .expanded = {"201-0001", "000-0000", ""}}, "100 201-0001 201-0001-000001"},
        {{.mask = twos, .expanded = {"20?-0000"}, .collapsed = {"201-0001"}}, "201 201-0002 202 202-0001"},
        {{.mask = twos, .deepest_level = 3, .collapsed = {"201-0000"}}, "201 202 202-0001"},
    };
    for (const auto& [selection, expected] : cases)
        EXPECT_EQ(selected(selection), expected);
}

TEST_F(ChartReports, TrialBalanceAgreesWithTheJournalInClosedActiveAndNextMonths)
{
    // January and February are closed, March is active and April is the next month, so the four
    // rounds cover the three states a month can be in here.
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        TrialFigures sum;
        for (const TrialBalance::Group& group : trial_balance(book, {.deepest_level = 3}, {{2025, number}}).groups)
            sum += group.total;

        // The opening document is kept out of turnover because the trial balance shows it apart,
        // as 1000 on both sides in whichever month is asked for.
        const auto turnover = book.rows(zapisy1).where(&Zapis::symbol, Is::other_than, "BO");
        EXPECT_EQ(sum.opening, (Sides{1000_zl, 1000_zl}));
        EXPECT_EQ(sum.month, totals(turnover.key(2025, number).all()));
        EXPECT_EQ(sum.to_date, totals(turnover.until(2025, number).all()));
        EXPECT_EQ(sum.balance.wn, sum.balance.ma);
    }
}

TEST_F(ChartReports, GroupTotalsIncludeAccountsThatAreNotListed)
{
    const TrialBalance balance = trial_balance(book, {}, {.month = {2025, 3}, .only_with_balance = true});
    // Of the eight synthetic accounts, 202 has come to zero (100 against 100) and 900 was never
    // posted to, so six remain.
    EXPECT_THAT(balance.lines, SizeIs(6));
    // The group total still has both accounts: 500 + 100 = 600 debit and 40 + 100 = 140 credit.
    // The 100 on each side that belongs to 202 is repeated as the unlisted part.
    EXPECT_EQ(balance.groups[2].total.month, (Sides{600_zl, 140_zl}));
    EXPECT_EQ(balance.groups[2].unlisted.month, (Sides{100_zl, 100_zl}));
    EXPECT_FALSE(balance.groups[9].shown);

    book.set(book.rows(konta).key(sales), &Konto::konto_bis, "R-1");
    EXPECT_THAT(trial_balance(book, {}, {.month = {2025, 3}, .only_with_bis = true}).lines, SizeIs(1));
    // In January just 100, 201, 701 and 800 have figures.
    EXPECT_THAT(trial_balance(book, {}, {.month = {2025, 1}, .only_with_figures = true}).lines, SizeIs(4));
}

TEST_F(ChartReports, TrialBalanceCopyHoldsTheLowestListedLevel)
{
    const AccountSelection selection{.mask = "2??"
                                             "-????"
                                             "-??????",
                                     .deepest_level = 3,
                                     .collapsed = {"202-0000"}};
    const std::vector<TrialCopyRow> rows = lowest_level_copy(trial_balance(book, selection, {{2025, 3}}));
    // Accounts with listed accounts below them are left out, so nothing is counted twice. Since
    // 202 is collapsed, it stands for its own branch, and 201-0002 has nothing below it.
    EXPECT_THAT(column(rows, &TrialCopyRow::konto), ElementsAre(customer, other_customer, "202-0000-000000"));
    EXPECT_THAT(column(rows, &TrialCopyRow::or_wn), ElementsAre("1230.00", "500.00", "100.00"));
    EXPECT_THAT(column(rows, &TrialCopyRow::om_ma), ElementsAre("0.00", "40.00", "100.00"));
}

TEST_F(ChartReports, YearlyStatementTakesEachMonthFromItsOwnSource)
{
    // May has no postings, so its figures can come from this forecast row alone. The two amounts
    // differ to show which field each kind of content reads.
    book.insert(PROGNOZA, {.rok = 2025, .miesiac = 5, .konto = Account(cash), .miesiac_wn = 11_zl, .saldo_wn = 12_zl});
    const auto debits = [&](YearlyStatement::Content content) {
        const auto months = yearly_statement(book, {.mask = cash}, 2025, content, Measure::money).lines.at(0).months;
        return column(std::vector(months.begin(), months.begin() + 6), &Sides::wn).join(' ');
    };
    // Balances are net: March is 1230 + 40 - 100 = 1170, and April adds 7.
    EXPECT_EQ(debits(YearlyStatement::Content::balances), "1000.00 1230.00 1170.00 1177.00 12.00 0.00");
    // January is zero because the 1000 in cash is an opening balance and no turnover.
    EXPECT_EQ(debits(YearlyStatement::Content::turnovers), "0.00 230.00 40.00 7.00 11.00 0.00");
}

TEST(MonthList, OffersMonthsUpToTheNextAndKeepsItsChoiceWhileMoving)
{
    const MonthList short_year(FiscalYear::calendar(2025), {2025, 3});
    EXPECT_EQ(short_year.caption(short_year.chosen_place()), "2025-03  MARZEC");
    // Places count from zero, so place 3 is April, the month after the active one, and place 4 is
    // May.
    EXPECT_TRUE(short_year.is_offered(3));
    EXPECT_FALSE(short_year.is_offered(4));
    EXPECT_EQ(short_year.caption(12), "...");
    EXPECT_FALSE(short_year.can_move_on());

    MonthList long_year({{2024, 9}, {2025, 12}}, {2025, 12});
    // The year has sixteen months from September 2024, and the active December 2025 is not yet
    // within the list, so the choice falls on November.
    EXPECT_EQ(long_year.chosen(), (Month{2025, 11}));
    ASSERT_TRUE(long_year.can_move_on());
    long_year.move_on();
    EXPECT_EQ(long_year.chosen(), (Month{2025, 11}));
    // After one move the list starts at October 2024, which puts December 2025 at place 14. The
    // choice stays on the same month, although that month's place has changed.
    EXPECT_TRUE(long_year.is_active(14));
    EXPECT_FALSE(long_year.can_move_on());
}

class ContractorLists : public ChartReports {
protected:
    Result<> import_text(const QByteArray& xml)
    {
        // Written under the name the import looks for, so a case has to supply nothing but the
        // text.
        replace_file(contractor_list_path(root.path(), ContractorList::customers), xml);
        return import_contractors(other, root.path(), ContractorList::customers);
    }

    Book other = new_book(root.filePath("2026"), {2026, 1});
};

TEST_F(ContractorLists, SurviveTheWayIntoAnotherBook)
{
    const QString folder = root.filePath("nowy");
    ASSERT_TRUE(gen_ktrx(book, {}, folder));
    // An outside XML reader checks the export. The second record is 201-0001-000001, the customer
    // with an address card.
    EXPECT_EQ(run_tool("xmllint", {"--xpath", "string(//qal_odb[2]/nazwa_4)", folder + "/QAL_ODB.XML"}).trimmed(),
              "90-001 Łódź");

    // This account exists before the import, and its description must come through unchanged.
    other.insert(KONTA, {.konto = Account(other_customer), .opis = "własny opis"});
    // Customers are imported twice to show that a repeat adds neither accounts nor cards: four of
    // each remain.
    for (const ContractorList list : {ContractorList::customers, ContractorList::suppliers, ContractorList::customers})
        ASSERT_TRUE(import_contractors(other, folder, list));

    // The "&" is lost on the way, leaving two blanks in the name.
    EXPECT_THAT(column(other.rows(konta).all(), &Konto::opis),
                ElementsAre("Odbiorcy krajowi", "Żuraw  Syn", "własny opis", "Hurtownia Łoś"));
    EXPECT_EQ(other.rows(ADR_KNT).count(), 4);
    // The card is found by the tax number without its dashes.
    const AdrKnt card = other.rows(adr_knt2).key("7251020301").first().value();
    EXPECT_EQ(card.konto.text(), customer);
    EXPECT_EQ(card.nazwa_3, "ul. Źródlana 5");
}

TEST_F(ContractorLists, AFaultyOneIsRefusedWhole)
{
    const QByteArray good = "<qal_odb><konto>201-0009-000000</konto></qal_odb>";
    // Apart from the empty text, each has a sound record before or around the fault, so a count of
    // zero afterwards proves that nothing was stored ahead of the refusal.
    const QByteArray faulty[] = {
        "",
        "<a>" + good,
        "<a>" + good + "<qal_odb><konto>201-9</konto></qal_odb></a>",
        "<a>" + good + "<qal_odb><konto>201-0009-0000001</konto></qal_odb></a>",
        "<a>" + good + "<rob/></a>",
        "<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>" + good + "</a>",
    };
    for (const QByteArray& xml : faulty)
        EXPECT_THAT(refusal_text(import_text(xml)), HasText("QAL_ODB.XML")) << xml.toStdString();
    EXPECT_EQ(other.rows(KONTA).count(), 0);
    // The name of the root element does not matter.
    EXPECT_TRUE(import_text("<any>" + good + "</any>"));
}

TEST_F(ContractorLists, AFaultyOneIsRefusedAtItsRow)
{
    const QByteArray good = "<qal_odb><konto>201-0009-000000</konto></qal_odb>\n";
    struct Case {
        QByteArray xml;
        const char* place;
    };
    // Wrong content is reported by record, counted from 1, and broken XML by row: the opening tag
    // is row 1 and the sound record row 2, so the mismatched tag is in row 3.
    for (const Case& each : {
             Case{"<a>\n" + good + "<qal_odb><konto>201-9</konto></qal_odb></a>",
                  "Błąd w rekordzie 2: nieprawidłowy numer konta: \"201-9\"."},
             Case{"<a>\n" + good + good + "<qal_odb><konto>201-0009-0000001</konto></qal_odb></a>",
                  "Błąd w rekordzie 3: nieprawidłowy numer konta: \"201-0009-0000001\"."},
             Case{"<a>\n" + good + "<qal_odb><konto>201</qal_odb></a>", "(wiersz 3)"},
         })
        EXPECT_THAT(refusal_text(import_text(each.xml)), HasText(each.place)) << each.xml.toStdString();
}

} // namespace
} // namespace qal
