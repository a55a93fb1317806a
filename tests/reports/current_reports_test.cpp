/*
 * Checks the reports drawn from journal lines: the journal and its special copy, the revenue book,
 * the entries of an account in one year or several, and the cash report. The fixture posts the
 * shared report year, and cases add the documents they need. Most expectations set the lines of
 * the chosen period against sums carried over from earlier months, so an extra document in the
 * shared year would shift many of them. The last case covers the file names of copies and needs no
 * book.
 */
#include "platform/files/files.h"
#include "reports/account_entries.h"
#include "reports/copies.h"
#include "reports/journal_report.h"
#include "reports/report_book.h"
#include "reports/revenue_book.h"
#include "shell/settings/report_settings.h"
#include "shell/tables/registers.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Month march{2025, 3};

class CurrentReports : public BookTest {
protected:
    CurrentReports() { fill_report_book(book); }

    static EntriesChoice entries_of(const char* account, Month first, Month last)
    {
        return {Account(account), first, last};
    }

    // Position in the list is the column of the revenue book, counted from zero. Account 404 is
    // named in two columns on purpose, to show that an amount lands in the first of them only.
    RevenueLedgerAccounts lists{"201", "202", {"701", "", "", "", "", "", "404", "401,404"}};
};

TEST_F(CurrentReports, JournalCarriesOverTheQualifyingLinesOfEarlierMonthsOnly)
{
    // Added and deleted at once: a deleted January line must not raise the sums carried over.
    book.remove(ZAPISY, book.insert(ZAPISY, {.rok = 2025, .miesiac = 1, .kwota = 5_zl, .strona = "WN"}));
    const struct {
        JournalChoice choice;
        size_t lines;
        Amount earlier;
        Amount opening_balance;
    } cases[] = {
        {{march}, 9, 2460_zl, 1000_zl},
        {{{2025, 1}}, 4, 0_zl, 1000_zl},
        {{{2025, 7}}, 0, 3207_zl, 1000_zl},
        {{march, false, {2}}, 7, 230_zl, 0_zl},
        {{march, false, {0, "FV"}}, 2, 1230_zl, 0_zl},
        {{march, true}, 17, 0_zl, 1000_zl},
    };
    for (const auto& each : cases) {
        const JournalReport report = journal_report(book, each.choice);
        EXPECT_THAT(report.lines.all(), SizeIs(each.lines));
        EXPECT_EQ(report.total, totals(report.lines.all()));
        EXPECT_EQ(report.earlier, (Sides{each.earlier, each.earlier}));
        EXPECT_EQ(report.opening_balance, (Sides{each.opening_balance, each.opening_balance}));
    }
    // By default the invoice dated the 3rd leads. In entry order the document of station 1 does,
    // although it is dated the 20th.
    EXPECT_EQ(journal_report(book, {march}).lines.first()->symbol, "FZ");
    EXPECT_EQ(journal_report(book, {.month = march, .order = JournalOrder::entry}).lines.first()->symbol, "FV");
}

TEST_F(CurrentReports, ALongJournalIsReadWholeWhileOthersCanPost)
{
    Transaction filling = book.write();
    // Three lines share a position, so positions do not line up with round numbers of lines.
    for (int index = 0; index < 10'000; ++index)
        book.insert(ZAPISY, {.rok = 2025, .miesiac = 5, .pozycja = index / 3, .kwota = 1_zl, .strona = "WN"});
    filling.commit();

    Book other_copy(book.folder());
    const JournalReport report = journal_report(book, {{2025, 5}});
    EXPECT_EQ(report.total.wn, 10000_zl);
    int read = 0;
    report.lines.in_pages([&](const Zapis&) {
        // A second open copy of the same folder writes in the middle of the reading, which must
        // not be blocked by it. The new lines go to June and leave the count for May alone.
        if (++read % 1000 == 0)
            other_copy.insert(ZAPISY, {.rok = 2025, .miesiac = 6});
    });
    EXPECT_EQ(read, 10'000);
}

TEST_F(CurrentReports, SpecialCopyNamesAccountsByTheirBisAndKeepsLargeAmounts)
{
    book.set(book.rows(konta).key(sales), &Konto::konto_bis, "R-1");
    post(book, "2025.04.09"_date, "PK", 3, {{sales, "MA", 987654321098.76_zl}});

    // Station 3 has no other document, so the special copy gets one line.
    const std::vector<Zapis> lines = journal_report(book, {{2025, 4}, false, {3}}).lines.all();
    const std::vector<Rsp> rows = special_copy(book, lines);
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].konto_bis, "R-1");
    EXPECT_EQ(rows[0].opis_bis, "Sprzedaż");
    EXPECT_EQ(rows[0].rekord, lines[0].recno);
    EXPECT_EQ(rows[0].kwota, 987654321098.76_zl);
    // An empty refusal text means the large amount fitted its field in the written table.
    EXPECT_EQ(refusal_text(write_report_copy(report_copy(root.path(), "big", CopyFormat::dbf), rows)), "");
}

TEST_F(CurrentReports, RevenueBookNumbersAndTotalsRunOverAllMonthsAndStations)
{
    // A debit of revenue and a credit of costs lower their columns: revenue to date is 1230 + 500
    // - 20 = 1710, and costs are 70.50 - 0.50 = 70.
    post(book, "2025.03.25"_date, "PK", 1, {{sales, "WN", 20_zl}, {costs, "MA", 0.50_zl}, {cash, "MA", 19.50_zl}});

    const RevenueBook all = revenue_book(book, lists, march, {});
    // January's invoice took number 1. Cash documents open no row because none of their accounts
    // is in a column list.
    EXPECT_THAT(column(all.rows, &KspRow::numer), ElementsAre("2", "3", "4"));
    EXPECT_THAT(column(all.rows, &KspRow::konto_ktr), ElementsAre(supplier, other_customer, "brak_konta"));
    // Columns 2 and 8 are sums. Account 404 appears in the lists of columns 6 and 7, but its 29.50
    // counts just in the first, giving 29.50 + 70.50 = 100.
    EXPECT_THAT(amounts_of(all.rows[0]), ElementsAre(0_zl, 0_zl, 0_zl, 0_zl, 0_zl, 0_zl, 29.50_zl, 70.50_zl, 100_zl));
    EXPECT_EQ(all.rows[0].dokument, "nr_20250303");
    EXPECT_EQ(all.rows[0].uwagi, ".25/03/02/000001");
    EXPECT_EQ(all.earlier[2], 1230_zl);
    EXPECT_THAT(all.to_date, ElementsAre(1710_zl, 0_zl, 1710_zl, 0_zl, 0_zl, 0_zl, 29.50_zl, 70_zl, 99.50_zl));

    const RevenueBook filtered = revenue_book(book, lists, march, {1, "PK"});
    // Filters hide rows without renumbering them or changing the totals to date.
    EXPECT_THAT(column(filtered.rows, &KspRow::numer), ElementsAre("4"));
    EXPECT_EQ(filtered.to_date, all.to_date);
}

TEST_F(CurrentReports, RevenueBookOpensNoRowForAnAccountThatSpansTwoLists)
{
    // Run together, the two lists would read 701401, which contains 140. Each list has to be
    // searched by itself.
    lists.ksp = {"701", "401"};
    book.insert(ZAPISY, {.rok = 2025, .miesiac = 4, .pozycja = 9, .konto = Account("140-0000-000000")});
    EXPECT_THAT(revenue_book(book, lists, {2025, 4}, {}).rows, IsEmpty());
}

TEST_F(CurrentReports, RevenueBookCountsADamagedSideInACreditColumnAsCredit)
{
    for (const char* side : {"MA", "M", "XX"})
        book.insert(ZAPISY,
                    {.rok = 2025, .miesiac = 4, .pozycja = 9, .kwota = 10_zl, .konto = Account(sales), .strona = side});
    // The three lines share a position and so make one row. Treating the damaged sides as debits
    // would lower the sum instead of reaching 30.
    EXPECT_EQ(revenue_book(book, lists, {2025, 4}, {}).rows.at(0).kwota_07, 30_zl);
}

TEST_F(CurrentReports, RevenueBookTakesTheContractorFromTheCardOrElseFromTheRegister)
{
    // Neither March contractor has a card, so the names come through the registers. Both entries
    // use position 8, which leaves the register number to tell their addresses apart.
    book.insert(R_ZAKUP, {.rejestr = 4, .pozycja = 8, .r_zap = 2025, .m_zap = 3, .s_zap = 2, .p_zap = 1});
    book.insert(R_SPRZED, {.rejestr = 5, .pozycja = 8, .r_zap = 2025, .m_zap = 3, .s_zap = 1, .p_zap = 1});
    book.insert(ADRESY, {.rejestr = 4, .pozycja = 8, .nazwa_1 = "Z zakupu"});
    book.insert(ADRESY, {.rejestr = 5, .pozycja = 8, .nazwa_1 = "Ze sprzedaży"});

    EXPECT_THAT(column(revenue_book(book, lists, march, {}).rows, &KspRow::nazwa_ktr),
                ElementsAre("Z zakupu", "Ze sprzedaży"));
    const KspRow january = revenue_book(book, lists, {2025, 1}, {}).rows.at(0);
    EXPECT_EQ(january.nazwa_ktr, "Żuraw & Syn s.c.");
    EXPECT_EQ(january.adres_ktr, "ul. Źródlana 5 90-001 Łódź 725-10-20-301");
}

TEST_F(CurrentReports, EntriesCoverSubAccountsAndCarryOverWhatPassesTheFilters)
{
    EntriesChoice choice = entries_of("201-0000-000000", {2025, 2}, march);
    const auto both_sides = account_entries(book, choice);
    EXPECT_THAT(column(held(both_sides->lines), &Zapis::kwota), ElementsAre("230.00", "500.00", "40.00"));
    EXPECT_EQ(both_sides->total, totals(held(both_sides->lines)));
    // The 1230 of January belongs to a sub-account and is carried over because it precedes the
    // chosen months.
    EXPECT_EQ(both_sides->earlier, (Sides{1230_zl, 0_zl}));

    choice.side = "MA";
    choice.station = 2;
    EXPECT_THAT(held(account_entries(book, choice)->lines), SizeIs(2));
    // That January line is a debit of station 1, so the new filters shut it out of the carried sum
    // as well.
    EXPECT_EQ(account_entries(book, choice)->earlier, Sides());

    EXPECT_EQ(refusal_text(account_entries(book, entries_of("000-0000-000000", march, march))),
              "Nie znaleziono żadnych zapisów dla konta: 000");
    EXPECT_THAT(refusal_text(account_entries(book, entries_of("201-0001-000000", march, march))),
                HasText("Przykro mi"));
}

TEST_F(CurrentReports, EntriesOfAllYearsLeaveOutAnUnreadableBookAndCloseTheOthers)
{
    {
        // The inner block closes this book before the report has to open it.
        Book earlier = new_book(root.filePath("2024"), {2024, 12});
        post(earlier, "2024.12.30"_date, "KP", 1, {{cash, "WN", 1000_zl}});
    }
    // A folder with no book in it is passed over in silence, while the damaged one of 2023 is
    // reported.
    make_folder(root.filePath("2022"));
    make_folder(root.filePath("2023"));
    replace_file(Book::file_in(root.filePath("2023")), QByteArray(4096, 'x'));

    EntriesChoice choice = entries_of(cash, {2020, 1}, {2025, 2});
    choice.without_opening_balance = true;
    QStringList unreadable;
    const auto entries = account_entries_of_all_years(book, root.path(), choice, unreadable);
    EXPECT_THAT(column(held(entries->lines), &Zapis::data), ElementsAre("2024.12.30", "2025.02.05"));
    EXPECT_THAT(unreadable, ElementsAre("2023"));
    // Exclusive use succeeds only if the report has let go of the book.
    EXPECT_NO_THROW(Book(root.filePath("2024"), Book::Use::exclusive));
}

TEST_F(CurrentReports, CashReportOpensWithTheBalanceBeforeTheMonth)
{
    const auto days = [&](int month) {
        return cash_report(book, entries_of(cash, {2025, month}, {2025, month}))->days;
    };
    const std::vector<CashDay> january = days(1);
    // January's sole cash line is the opening balance. It is not listed, yet one day without lines
    // is still returned to show the 1000.
    EXPECT_THAT(january.at(0).lines, IsEmpty());
    EXPECT_EQ(january.at(0).stan_akt(), 1000_zl);
    // The payment of 100 takes the opening 1230 to 1130 for the second day, and the receipt of 40
    // gives April 1170.
    EXPECT_THAT(column(days(3), &CashDay::stan_pocz), ElementsAre("1230.00", "1130.00"));
    EXPECT_THAT(column(days(4), &CashDay::stan_pocz), ElementsAre("1170.00"));

    EXPECT_THAT(refusal_text(cash_report(book, entries_of(cash, {2025, 2}, march))), HasText("jednego miesiąca"));
    // Sub-accounts are not included here, unlike in the entries of an account, so 201 has nothing
    // of its own in March.
    EXPECT_EQ(refusal_text(cash_report(book, entries_of("201-0000-000000", march, march))),
              "Nie znaleziono żadnych zapisów na koncie 201-0000-000000 w miesiącu  3 / 2025...");
}

TEST(Copies, ANameCannotLeaveItsFolder)
{
    // Separators go but dots stay, since ".." is harmless without a slash next to it. Inner blanks
    // turn into underscores, and an empty name falls back to RAP.
    EXPECT_EQ(report_copy("/r", "k_201-/../-a\\b:*?", CopyFormat::xls).path, "/r/k_201-..-ab.xls");
    EXPECT_EQ(chart_copy("/r", " ../plan kont ", CopyFormat::dbf).path, "/r/..plan_kont.DBF");
    EXPECT_EQ(chart_copy("/r", "", CopyFormat::xml).path, "/r/RAP.XML");
}

} // namespace
} // namespace qal
