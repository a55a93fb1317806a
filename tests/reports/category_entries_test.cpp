/*
 * Checks how journal lines are gathered by category, totalled, sorted and filtered, how category
 * definitions are listed and marked, and how the name of a copy is built. The fixture fills a 2025
 * book with the shared report year, and the cases then write categories onto its lines through
 * categorise, because posting sets none. Cases about totals and sorting build their lines in
 * memory instead. Gathered lines carry a running number in recno, and sorting falls back on that
 * number when keys are equal.
 */
#include "reports/category_entries.h"

#include "platform/files/files.h"
#include "reports/report_groups.h"
#include "support/book_test.h"

#include "reports/report_book.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The year of 2025 with lines of a few categories, beside the books that a case lays out.
class CategoryEntriesTest : public BookTest {
protected:
    CategoryEntriesTest() { fill_report_book(book); }

    WorkingRoot working_root() const { return {.p_main = root.path(), .sys_dir = root.filePath("2025")}; }

    /// Gives the lines of a document their categories, line by line.
    static void categorise(Book& book, Month month, int station, const std::vector<std::pair<QString, QString>>& kats)
    {
        // The parameter hides the fixture's member of the same name, so the same helper also
        // serves the book of another year.
        Transaction transaction = book.write();
        auto lines = book.rows(zapisy1).key(month.year, month.month, station).all();
        // The shorter of the two lists sets the end: lines beyond the given pairs keep the
        // categories they had, and surplus pairs are dropped.
        for (size_t index = 0; index < kats.size() && index < lines.size(); ++index) {
            lines[index].kat_1 = kats[index].first;
            lines[index].kat_2 = kats[index].second;
            book.update(ZAPISY, lines[index], &Zapis::kat_1, &Zapis::kat_2);
        }
        transaction.commit();
    }

    static QStringList accounts(const std::vector<Zapis>& lines)
    {
        // The short form drops trailing levels made of zeros, so 202-0001-000000 of 2025 reads
        // "2025 202-0001" and 100-0000-000000 reads "2025 100".
        QStringList found;
        for (const Zapis& line : lines)
            found << QString("%1 %2").arg(line.rok).arg(line.konto.short_form());
        return found;
    }
};

TEST_F(CategoryEntriesTest, GathersACategoryByItsExactCodeFromThisYearOrFromEveryYearsBook)
{
    // March's station 2 holds the cost invoice (three lines), the cash payment (two) and the cash receipt (two),
    // whose last line is then deleted.
    categorise(book, {2025, 3}, 2,
               {{"AB", "X1"}, {"ABC", "X1"}, {"AB", ""}, {"", "AB"}, {"AB", "X2"}, {"", ""}, {"AB", ""}});
    Book last_year = new_book(root.filePath("2024"), {2024, 3});
    last_year.insert(KONTA, {.konto = Account(cash), .opis = "Kasa"});
    last_year.insert(KONTA, {.konto = Account(capital), .opis = "Kapitał"});
    post(last_year, "2024.03.02"_date, "KP", 2, {{cash, "WN", 5_zl}, {capital, "MA", 5_zl}});
    categorise(last_year, {2024, 3}, 2, {{"AB", ""}});
    make_folder(root.filePath("2019"));
    // The 2019 folder has a file of the expected name whose content is no book, so it must be
    // reported as left out rather than end the whole gathering.
    replace_file(root.filePath("2019/QAL.DBC"), "to nie jest księga");
    {
        Transaction transaction = book.write();
        // The last line in key order is the seventh, the receipt's credit of 201-0002. It carries
        // AB, so it would appear in the results below if deleted lines were still gathered.
        auto removed = book.rows(zapisy1).key(2025, 3, 2).all().back();
        book.remove(ZAPISY, removed.recno);
        transaction.commit();
    }

    // Blanks around the code are ignored, but the match is on the whole code: ABC on account 404
    // stays out. The type picks the field, so type 1 reads kat_1, and type 2 finds the one line
    // with AB in kat_2.
    const GatheredEntries open_year = gather_entries(working_root(), book, "1", " AB ", false);
    EXPECT_THAT(accounts(open_year.lines), ElementsAre("2025 401", "2025 202-0001", "2025 100"));
    EXPECT_THAT(open_year.left_out, IsEmpty());
    EXPECT_THAT(accounts(gather_entries(working_root(), book, "2", "AB", false).lines), ElementsAre("2025 202-0001"));

    const GatheredEntries every_year = gather_entries(working_root(), book, "1", "AB", true);
    EXPECT_THAT(accounts(every_year.lines), ElementsAre("2024 100", "2025 401", "2025 202-0001", "2025 100"));
    std::vector<RecordNo> numbers;
    for (const Zapis& line : every_year.lines)
        numbers.push_back(line.recno);
    // Records of different books can share a number, so the gathering numbers its lines anew,
    // running on from the 2024 line through the three of 2025.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4));
    ASSERT_EQ(every_year.left_out.size(), 1u);
    EXPECT_TRUE(every_year.left_out[0].text.contains("2019"));

    EXPECT_THAT(gather_entries(working_root(), book, "3", "AB", false).lines, IsEmpty());
    // A blank code gathers nothing, although several lines of the book have no category and would
    // equal it.
    EXPECT_THAT(gather_entries(working_root(), book, "1", "  ", false).lines, IsEmpty());
}

TEST_F(CategoryEntriesTest, TotalsEachRunOfACriterionsValueBySide)
{
    auto line = [](int year, int month, const char* konto, const char* strona, Amount kwota, const char* kat_2) {
        return Zapis{.rok = year,
                     .miesiac = month,
                     .data = Date(year, month, 10),
                     .kwota = kwota,
                     .konto = Account(konto),
                     .strona = strona,
                     .kat_1 = "A",
                     .kat_2 = kat_2};
    };
    // The lines stand out of order on purpose: the two of April 2024 are apart and the oldest
    // comes last, so totals are right only if equal keys are brought together first.
    std::vector<Zapis> lines = {line(2024, 4, sales, "MA", 30_zl, "K2"), line(2024, 3, cash, "WN", 10_zl, "K1"),
                                line(2024, 3, customer, "MA", 5_zl, ""), line(2024, 4, sales, "MA", 2_zl, "K1"),
                                line(2023, 12, cash, "WN", 1_zl, "K2")};

    const auto months = total_entries(lines, EntryCriterion::month, "1");
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[1].nazwa, "Miesiąc");
    // Keys come out ascending, so December 2023 is at index 0 and March 2024 at index 1. March
    // holds 10 on the debit side and one credit line of 5.
    EXPECT_EQ(months[1].klucz, "2024  03");
    EXPECT_EQ(months[1].suma_wn, 10_zl);
    EXPECT_EQ(months[1].ilosc_ma, 1);
    EXPECT_EQ(months[2].klucz, "2024  04");
    EXPECT_EQ(months[2].suma_wn, Amount());
    EXPECT_EQ(months[2].ilosc_wn, 0);
    // The two April credits, 30 and 2, add up in one row, while its debit side stays at zero with
    // a count of zero.
    EXPECT_EQ(months[2].suma_ma, 32_zl);

    const auto years = total_entries(lines, EntryCriterion::year, "1");
    EXPECT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].klucz, "2023");

    // By the category of the other type, the lines without one first.
    const auto categories = total_entries(lines, EntryCriterion::category, "1");
    // With type 1 chosen, rows are keyed by kat_2: the blank key has the 5 credit, K1 has 10 debit
    // and 2 credit, K2 has 1 debit and 30 credit.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].klucz, "");
    EXPECT_EQ(categories[2].klucz, "K2");
    EXPECT_EQ(categories[2].suma_wn, 1_zl);
    EXPECT_EQ(categories[2].suma_ma, 30_zl);

    const auto synthetic = total_entries(lines, EntryCriterion::synthetic, "2");
    ASSERT_EQ(synthetic.size(), 3u);
    EXPECT_EQ(synthetic[0].nazwa, "Konto synt.");
    EXPECT_EQ(synthetic[0].klucz, "100");
    // The cash lines of 2024 and 2023 fall under one synthetic account, 10 + 1 = 11, because this
    // key leaves out the year.
    EXPECT_EQ(synthetic[0].suma_wn, 11_zl);
    EXPECT_EQ(total_entries(lines, EntryCriterion::day, "2")[0].klucz, "2023.12.10");
}

TEST(CategoryEntrySort, LinesOfOneKeyKeepTheOrderInWhichTheyWereGathered)
{
    auto line = [](RecordNo gathered, int month, const char* konto, int day) {
        Zapis zapis{.rok = 2024, .miesiac = month, .data = Date(2024, month, day), .konto = Account(konto)};
        zapis.recno = gathered;
        return zapis;
    };
    std::vector<Zapis> lines = {line(1, 3, "401-0001-000001", 9), line(2, 4, "201-0001-000001", 9),
                                line(3, 3, "201-0001-000001", 9), line(4, 3, "301-0001-000001", 9)};
    const auto order = [&lines] {
        std::vector<RecordNo> numbers;
        for (const Zapis& zapis : lines)
            numbers.push_back(zapis.recno);
        return numbers;
    };
    sort_entries(lines, EntrySort::account, "1");
    EXPECT_THAT(order(), ElementsAre(2, 3, 4, 1));
    sort_entries(lines, EntrySort::month, "1");
    // The list arrives here as 2, 3, 4, 1. A sort that merely kept the present order of ties would
    // give 3, 4, 1, 2, so this result shows that ties go back to the gathering number.
    EXPECT_THAT(order(), ElementsAre(1, 3, 4, 2));
    sort_entries(lines, EntrySort::account, "1");
    sort_entries(lines, EntrySort::date, "1");
    EXPECT_THAT(order(), ElementsAre(1, 3, 4, 2));
}

TEST_F(CategoryEntriesTest, AFilterKeepsTheAccountsOfTheMaskAndOfTheGroup)
{
    std::vector<Zapis> lines;
    for (const char* konto : {customer, other_customer, "201-0001-000002", cash})
        lines.push_back({.konto = Account(konto), .kat_1 = "A"});
    filter_entries(lines, "201-???\?-??????", load_group(book, "BRAK"));
    EXPECT_EQ(lines.size(), 3u);
    // A mask that has lost its trailing blanks still reads at its full width.
    filter_entries(lines, "201-0001", {});
    EXPECT_THAT(accounts(lines), IsEmpty());
}

TEST_F(CategoryEntriesTest, ListsTheDefinitionsOfEachTypeByCodeAndMarksThoseInUse)
{
    // Spelling out the tuple in the first entry gives the list its element type, which lets the
    // others be plain braces.
    for (const auto& [konto, typ, kategoria] : {std::tuple("201-???\?-??????", "1", "ZZ"),
                                                {"4?\?-???\?-??????", "1", "AB"},
                                                {"201-???\?-??????", "1", "AB"},
                                                {"??\?-???\?-??????", "2", "X1"}})
        book.insert(KATEGOR, {.konto = konto, .typ = typ, .kategoria = kategoria});
    categorise(book, {2025, 3}, 2, {{"AB", "X2"}});

    auto lists = category_lists(book);
    QStringList first;
    for (const Kategor& row : lists[0])
        first << row.kategoria + ' ' + row.konto;
    EXPECT_THAT(first, ElementsAre("AB 201-???\?-??????", "AB 4?\?-???\?-??????", "ZZ 201-???\?-??????"));
    mark_in_use(book, lists[0]);
    mark_in_use(book, lists[1]);
    EXPECT_EQ(lists[0][0].test, YesNo::yes);
    // The one line with AB is on account 401, yet the AB definition for 201 is marked too: use is
    // judged by the code and not by the mask. X1 of type 2 stays unmarked because the line carries
    // X2.
    EXPECT_EQ(lists[0][1].test, YesNo::yes);
    EXPECT_TRUE(lists[0][2].test.is_empty());
    EXPECT_TRUE(lists[1][0].test.is_empty());
}

TEST(CategoryCopyName, DropsWhatWouldLeadTheCopyOutOfItsFolder)
{
    EXPECT_EQ(entries_copy_name(" A/B "), "lista_zap_AB");
    // Dots are removed here along with separators, wildcards, quotes and shell signs, leaving just
    // the letters.
    EXPECT_EQ(entries_copy_name("..\\x:y*?\"<>|'!$%&;,"), "lista_zap_xy");
}

} // namespace
} // namespace qal
