/*
 * Checks the reports that select and sum ledger lines: report groups, turnover by category,
 * turnover by key, lines without a category, and the ranking of accounts. Each test writes a small
 * book, runs a report with one choice, and compares the lines or sums with amounts that can be
 * worked out by hand. Masks are the common thread: a question mark takes one character, blanks
 * included. So is the rule for sides, by which a damaged side counts as credit in lists and sums
 * alike.
 */
#include "platform/files/dbf.h"
#include "reports/category_turnover.h"
#include "reports/copies.h"
#include "reports/key_turnover.h"
#include "reports/ranking.h"
#include "reports/report_book.h"
#include "reports/report_groups.h"
#include "reports/uncategorised.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Month january{2025, 1};
constexpr Month march{2025, 3};
constexpr Month december{2025, 12};

/// Gives the lines of an account these categories.
void categorise(Book& book, const char* account, const QString& kat_1, const QString& kat_2 = {})
{
    // Both updates go through one query and one transaction. Leaving out kat_2 writes a blank
    // there, so it clears an earlier second category.
    Transaction transaction = book.write();
    const Query<Zapis> lines = book.rows(zapisy3).key(Account(account));
    book.set(lines, &Zapis::kat_1, kat_1);
    book.set(lines, &Zapis::kat_2, kat_2);
    transaction.commit();
}

GrpLst pattern(const char* kind, const char* mask, const char* inout = "")
{
    return {.typ_pola = kind, .pole = mask, .inout = inout};
}

TEST(ReportGroupTest, AdmitsALineByItsAccountCategoriesAndExclusions)
{
    const struct {
        std::vector<GrpLst> lines;
        const char* account;
        const char* kat_1;
        const char* kat_2;
        bool admitted;
    } cases[] = {
        {{pattern("KNT", "201-???\?-??????"), pattern("KNT", "201-0001-??????", "!")}, "201-0002-000000", "", "", true},
        {{pattern("KNT", "201-???\?-??????"), pattern("KNT", "201-0001-??????", "!")},
         "201-0001-000001",
         "",
         "",
         false},
        {{pattern("KNT", "201-???\?-??????"), pattern("KNT", "201-0001-??????", "!")},
         "202-0001-000000",
         "",
         "",
         false},
        {{pattern("KNT", "4?\?-???\?-??????"), pattern("KNT", "402-???\?-??????", "!")},
         "499-0000-000000",
         "",
         "",
         true},
        {{pattern("KNT", "4?\?-???\?-??????"), pattern("KNT", "402-???\?-??????", "!")},
         "402-0001-000000",
         "",
         "",
         false},
        // The second category serves when the first does not fit; two blank ones fit no category pattern.
        {{pattern("KAT", "A??????")}, "999-0000-000000", "", "AB", true},
        {{pattern("KAT", "A??????")}, "999-0000-000000", "", "", false},
        // An exclusion by category wins over an account that is required.
        {{pattern("KNT", "4?\?-???\?-??????"), pattern("KAT", "X??????", "!")}, "401-0000-000000", "K", "X1", false},
        // Both kinds are required when both are there.
        {{pattern("KNT", "401-???\?-??????"), pattern("KAT", "K??????")}, "401-0000-000000", "", "", false},
        {{pattern("KNT", "401-???\?-??????"), pattern("KAT", "K??????")}, "401-0000-000000", "K1", "", true},
        // Masks keep their blanks: a bare synthetic number fits no account, and the category "A" not "AB?????".
        {{pattern("KNT", "401")}, "401-0000-000000", "", "", false},
        {{pattern("KAT", "AB?????")}, "401-0000-000000", "A", "", false},
        {{pattern("KAT", "A")}, "401-0000-000000", "A", "", true},
        // Exclusions alone keep whatever they do not fit.
        {{pattern("KNT", "402-???\?-??????", "!")}, "401-0000-000000", "", "", true},
        {{}, "401-0000-000000", "", "", true},
    };
    // The cases have no names, so a failure prints the account and both categories to tell which
    // one it was.
    for (const auto& test : cases)
        EXPECT_EQ(ReportGroup{test.lines}.admits(Account(test.account), test.kat_1, test.kat_2), test.admitted)
            << test.account << " " << test.kat_1 << "/" << test.kat_2;
}

class ReportGroups : public BookTest {};

TEST_F(ReportGroups, NumbersAreNeverGivenTwiceAndCodesAreStoredInCapitals)
{
    // The code is trimmed and put in capitals before it is stored. That is why "ab" further down
    // is refused as a code already in use.
    const auto saved = save_group(book, {.kod = " ab", .nazwa = "Pierwsza"});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->grp_id, 1);
    EXPECT_EQ(saved->kod, "AB");
    ASSERT_TRUE(save_group(book, {.kod = "CD", .nazwa = "Druga"}));
    const auto third = save_group(book, {.kod = "EF", .nazwa = "Trzecia"});
    ASSERT_TRUE(third);
    // Group 3 has the highest number when it is removed. Taking the highest number present plus
    // one would give 3 again, but the next group must get 4.
    remove_group(book, *third);
    EXPECT_EQ(save_group(book, {.kod = "GH", .nazwa = "Czwarta"})->grp_id, 4);

    EXPECT_EQ(save_group(book, {.kod = "ab", .nazwa = "Inna"}).refusal().title, "Nic z tego...");
    EXPECT_EQ(save_group(book, {.kod = "", .nazwa = "Bez kodu"}).refusal().title, "Za mało danych...");
    EXPECT_EQ(save_group(book, {.kod = "XY", .nazwa = " "}).refusal().title, "Za mało danych...");
    // The copy keeps the number and the code AB of the first group; a group saved over itself must
    // not be taken for a duplicate of its own code.
    GrpRap renamed = *saved;
    renamed.nazwa = "Pierwsza po zmianie";
    EXPECT_TRUE(save_group(book, renamed));
}

TEST_F(ReportGroups, AnUnknownCodeFiltersNothingAndAPatternNeedsASavedGroup)
{
    const GrpRap group = *save_group(book, {.kod = "KOSZTY", .nazwa = "Koszty"});
    ASSERT_TRUE(add_group_line(book, {.grp_id = group.grp_id, .typ_pola = "KNT", .pole = "4?\?-???\?-??????"}));
    // Number 0 belongs to no saved group, so the line is refused here and has to be inserted
    // directly below.
    EXPECT_FALSE(add_group_line(book, {.grp_id = 0, .typ_pola = "KNT", .pole = "201-???\?-??????"}));
    // Such a line once stored under number 0 must not be mistaken for the group of an unknown code.
    book.insert(GRP_LST, {.grp_id = 0, .typ_pola = "KNT", .pole = "999-???\?-??????"});

    EXPECT_THAT(load_group(book, "koszty").lines, ElementsAre(testing::Field(&GrpLst::pole, "4?\?-???\?-??????")));
    EXPECT_FALSE(load_group(book, "NIEMA").filters());
    EXPECT_FALSE(load_group(book, "").filters());

    // The pattern lines must go together with their group. They are looked up by number, since the
    // group itself is no longer there to be loaded by its code.
    remove_group(book, group);
    EXPECT_THAT(group_lines(book, group.grp_id), IsEmpty());
}

// The report book with categories on sales, costs and wages. Costs alone has a second category,
// A1, and the remaining accounts have none; several expected counts rest on this.
class Turnovers : public BookTest {
protected:
    Turnovers()
    {
        fill_report_book(book);
        categorise(book, sales, "SPRZED");
        categorise(book, costs, "KOSZT", "A1");
        categorise(book, wages, "KOSZT");
    }

    // Tests that expect the whole book compare with this count, so they need no change when
    // fill_report_book gains ordinary lines.
    std::vector<Zapis> all_lines() const { return book.rows(zapisy1).all(); }

    static KeyChoice whole_year() { return KeyChoice::usual(january, december, "2025.12.31"_date); }

    // Renders the lines a choice selects as "201 WN 1230.00": the first three characters of the
    // account, the side and the amount. The last argument of key_turnover is false because no sums
    // are read here; tests that read sums pass true. The result is dereferenced unchecked, so the
    // choice must be one that key_turnover accepts.
    std::vector<QString> lines_of(const KeyChoice& choice)
    {
        const Result<KeyTurnover> turnover = key_turnover(book, choice, false);
        std::vector<QString> found;
        for (const KeyLine& line : held(*turnover))
            found.push_back(line.konto.text().left(3) + ' ' + line.strona.text() + ' ' + to_text(line.kwota));
        return found;
    }

    static QString to_text(Amount amount) { return as_text(to_value(amount)); }
};

TEST_F(Turnovers, CategoryTurnoverSumsEachMonthCategoryAndAccount)
{
    // The four rows are sales in January, then costs, wages and sales in March. They run by month,
    // then category, then account: within March KOSZT comes before SPRZED, and 401 before 404.
    CategoryTurnover turnover = category_turnover(book, {.first = january, .last = december});
    ASSERT_EQ(turnover.rows.size(), 4u);
    EXPECT_EQ(turnover.rows[0].kategor, "SPRZED");
    EXPECT_EQ(turnover.rows[0].kwota_ma, 1230_zl);
    EXPECT_EQ(turnover.rows[1].miesiac, 3);
    EXPECT_EQ(turnover.rows[1].konto, Account(costs));
    EXPECT_EQ(turnover.rows[1].opis, "Zużycie materiałów");
    EXPECT_EQ(turnover.rows[2].konto, Account(wages));
    EXPECT_EQ(turnover.rows[3].kwota_ma, 500_zl);
    // Synthetic totals join the months and cut the account to three characters, so the two sales
    // rows become one and four rows give three totals.
    ASSERT_EQ(turnover.synthetic.size(), 3u);
    EXPECT_EQ(turnover.synthetic[0].konto, "401");
    EXPECT_EQ(turnover.synthetic[0].kwota, (Sides{70.50_zl, {}}));

    // Led by the second category, with the empty ones summed under a blank category.
    turnover = category_turnover(book, {.first = march, .last = march, .leading = 2, .skip_empty = false});
    // Only costs carries a second category, so its 70.50 stands alone under A1, and the blank
    // category sorts before it.
    EXPECT_EQ(turnover.rows.front().kategor, "");
    EXPECT_EQ(turnover.rows.back().kategor, "A1");
    EXPECT_EQ(turnover.rows.back().kwota_wn, 70.50_zl);

    // A category mask fits the category at its whole width.
    turnover = category_turnover(book, {.first = january, .last = december, .mask_1 = "KOSZ???"});
    EXPECT_EQ(turnover.rows.size(), 2u);
    EXPECT_THAT(category_turnover(book, {.first = january, .last = december, .mask_1 = "KOSZTYW"}).rows, IsEmpty());
    EXPECT_EQ(category_caption("KOSZ???", no_category_mask), "Kategorie: 1-KOSZ???,  2-???????");
}

TEST_F(Turnovers, KeySelectsByMasksSidesAndCounterAccounts)
{
    KeyChoice choice = whole_year();
    // The two account masks are alternatives and each has its own side. The first takes debits of
    // 201 only, while the second names no side and so takes both sides of 202.
    choice.account = {"201-???\?-??????", Side::wn};
    choice.or_account = {"202-???\?-??????"};
    EXPECT_THAT(lines_of(choice), ElementsAre("201 WN 1230.00", "201 WN 500.00", "202 MA 100.00", "202 WN 100.00"));

    // The second mask alone chooses when the first is left unset.
    choice.account = {};
    choice.or_account = {"202-???\?-??????", Side::ma};
    EXPECT_THAT(lines_of(choice), ElementsAre("202 MA 100.00"));
    EXPECT_EQ(choice.accounts_caption(), "202-???\?-??????");

    choice = whole_year();
    // The counter mask asks for lines posted against account 100, and skip drops the lines of
    // account 100 itself. What is left are the cash postings seen from their other side, which is
    // why konto_2 reads 100.
    choice.counter[1] = "100-???\?-??????";
    choice.skip = {"100-???\?-??????"};
    const Result<KeyTurnover> turnover = key_turnover(book, choice, false);
    const std::vector<KeyLine> lines = held(*turnover);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.front().konto_2, "100 ");
    EXPECT_EQ(lines.front().komentarz, "Żuraw & Syn, nazwa: Żuraw & Syn s.c. ul. Źródlana 5 90-001 Łódź");
    EXPECT_EQ(turnover->typ_kn, "wszystkie konta bez kont typu: 100-???\?-?????? ");
}

TEST_F(Turnovers, KeyTakesADamagedSideWhereItCountsInATotal)
{
    // The credit line carries "M" in place of "MA". A side that is not exactly WN counts as
    // credit, so the supplier has 100 + 5 = 105 on both sides, and the list shows the side as it
    // was stored.
    post(book, "2025.03.22"_date, "PK", 2, {{supplier, "WN", 5_zl}, {supplier, "M", 5_zl}});
    KeyChoice choice = whole_year();
    choice.account = {"202-???\?-??????", Side::ma};
    EXPECT_THAT(lines_of(choice), ElementsAre("202 MA 100.00", "202 M 5.00"));
    choice.account = {"202-???\?-??????", Side::wn};
    EXPECT_THAT(lines_of(choice), ElementsAre("202 WN 100.00", "202 WN 5.00"));

    // The sums count it where it was taken, line by line and by the store's groups alike.
    for (const auto& [side, sums] : {std::pair{std::optional<Side>(Side::ma), Sides{{}, 105_zl}},
                                     std::pair{std::optional<Side>(), Sides{105_zl, 105_zl}}}) {
        choice.account = {"202-???\?-??????", side};
        // A description makes the report sum line by line. "opłata" fits all the supplier's lines
        // here, so the route changes but the sums may not. The lambda changes a copy, which leaves
        // choice without a description for the next pass.
        for (const KeyChoice& chosen : {choice, [&] {
                                            KeyChoice by_line = choice;
                                            by_line.description = "opłata";
                                            return by_line;
                                        }()}) {
            const Result<KeyTurnover> turnover = key_turnover(book, chosen, true);
            ASSERT_EQ(turnover->sums.size(), 1u);
            EXPECT_EQ(turnover->sums[0].kwota, sums);
            ASSERT_EQ(turnover->synthetic.size(), 1u);
            EXPECT_EQ(turnover->synthetic[0].kwota, sums);
        }
    }
    // The supplier's lines have no category, so with empty ones skipped there would be no 202
    // total to find.
    const CategoryTurnover by_category = category_turnover(book, {.first = march, .last = march, .skip_empty = false});
    const auto supplier_total = std::ranges::find(by_category.synthetic, QString("202"), &SyntheticTotal::konto);
    ASSERT_NE(supplier_total, by_category.synthetic.end());
    EXPECT_EQ(supplier_total->kwota, (Sides{105_zl, 105_zl}));
}

TEST_F(Turnovers, KeyNarrowsByDescriptionDatesTypesAndGroup)
{
    {
        // The braces end the transaction object before the reports below read the book.
        Transaction transaction = book.write();
        book.set(book.rows(zapisy3).key(Account(costs)), &Zapis::opis, "Czynsz za marzec");
        book.set(book.rows(konta).key(Account(costs)), &Konto::rodzaj_2, "A");
        book.set(book.rows(konta).key(Account(sales)), &Konto::rodzaj_2, "B");
        transaction.commit();
    }
    KeyChoice choice = whole_year();
    // The description is searched without regard to case and as a part of the text: "czynsz" finds
    // "Czynsz za marzec".
    choice.description = "czynsz";
    EXPECT_THAT(lines_of(choice), ElementsAre("401 WN 70.50"));

    choice = whole_year();
    // Each letter is an alternative, not a position in a mask: costs with type A and sales with
    // type B both come in, though neither has the type "AB". The question marks are only filling,
    // and the caption leaves them out.
    choice.types = "AB?????????????";
    EXPECT_THAT(lines_of(choice), ElementsAre("401 WN 70.50", "701 MA 1230.00", "701 MA 500.00"));
    EXPECT_EQ(choice.accounts_caption(), "wszystkie konta konta typu: AB");

    // Lines posted after the last day are not taken.
    choice = KeyChoice::usual(january, december, "2025.03.03"_date);
    choice.account = {"100-???\?-??????"};
    EXPECT_THAT(lines_of(choice), ElementsAre("100 WN 1000.00", "100 WN 230.00"));

    const GrpRap group = *save_group(book, {.kod = "KOSZTY", .nazwa = "Koszty"});
    // The account pattern lets in 401 and 404. The exclusion looks at the second category too, so
    // it drops costs for its A1 and leaves the 29.50 of wages.
    ASSERT_TRUE(add_group_line(book, {.grp_id = group.grp_id, .typ_pola = "KNT", .pole = "4?\?-???\?-??????"}));
    ASSERT_TRUE(add_group_line(book, {.grp_id = group.grp_id, .typ_pola = "KAT", .pole = "A1?????", .inout = "!"}));
    choice = whole_year();
    choice.group = "koszty";
    EXPECT_THAT(lines_of(choice), ElementsAre("404 WN 29.50"));
    choice.group = "NIEMA";
    EXPECT_EQ(lines_of(choice).size(), all_lines().size());
}

TEST_F(Turnovers, KeySumsGiveAColumnPairForEachMonthOfThePeriod)
{
    // The period crosses the turn of the year, so months must be counted with their years:
    // November and December of 2024 get empty places, January 1230 on debit and February 230 on
    // credit.
    KeyChoice choice = KeyChoice::usual({2024, 11}, {2025, 2}, "2025.12.31"_date);
    choice.account = {"201-???\?-??????"};
    const Result<KeyTurnover> turnover = key_turnover(book, choice, true);
    ASSERT_EQ(turnover->sums.size(), 1u);
    EXPECT_EQ(turnover->sums[0].kwota, (Sides{1230_zl, 230_zl}));
    EXPECT_THAT(turnover->sums[0].by_month, ElementsAre(Sides{}, Sides{}, Sides{1230_zl, {}}, Sides{{}, 230_zl}));
    const DataTable table = sums_table(*turnover, choice.first);
    // Month columns start at index 5 and go in pairs, debit then credit. The fourth month's credit
    // is therefore at 5 + 3 * 2 + 1 = 12.
    EXPECT_EQ(table.fields[5].name, "wn_2024_11");
    EXPECT_EQ(table.fields[12].name, "ma_2025_02");
    EXPECT_EQ(table.fields.back().name, "dummy");

    // The sums by line and by the store's groups agree.
    choice.description = "opłata";
    EXPECT_EQ(key_turnover(book, choice, true)->sums[0].by_month, turnover->sums[0].by_month);

    // January 2010 to February 2025 is 182 months. The sums, which need two columns for each, are
    // refused, while the plain list has no month columns and still works.
    choice.first = {2010, 1};
    EXPECT_FALSE(key_turnover(book, choice, true));
    EXPECT_TRUE(key_turnover(book, choice, false));
}

TEST_F(Turnovers, KeyLinesKeepAmountsTooWideForNarrowerFields)
{
    // Eleven digits before the decimal point in the amount, and ten with three decimals in the
    // quantity. The line is inserted on its own, with no counter line, as only its widths matter
    // here.
    book.insert(ZAPISY, {.rok = 2025,
                         .miesiac = 3,
                         .data = "2025.03.10"_date,
                         .kwota = 12345678901.23_zl,
                         .ilosc = 9876543210.123_qty,
                         .konto = Account(costs),
                         .strona = "WN"});
    KeyChoice choice = whole_year();
    choice.account = {"401-???\?-??????", Side::wn};
    // The upper limit is set above 12345678901.23 so that the amount range does not keep the line
    // out.
    choice.highest = 99999999999.99_zl;
    const Result<KeyTurnover> turnover = key_turnover(book, choice, false);
    const std::vector<KeyLine> lines = held(*turnover);
    const QString path = root.filePath("obr.dbf");
    ASSERT_TRUE(write_report_copy({path, CopyFormat::dbf}, lines));
    // Reading the DBF back compares what the file's columns could hold, not what was in memory.
    // The first line is the ordinary one of costs with 70.50, the second the wide one.
    const auto copied = read_dbf(path).as<KeyLine>();
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[1].kwota, 12345678901.23_zl);
    EXPECT_EQ(copied[1].ilosc, 9876543210.123_qty);
}

TEST_F(Turnovers, UncategorisedLinesAreThoseOfTheMaskWithoutACategoryOfTheType)
{
    // Gives the first three characters of each account found. When uncategorised yields no query,
    // as may be for a type it does not know, the list is simply empty.
    const auto accounts = [&](const QString& mask, int type) {
        QStringList found;
        if (const auto lines = uncategorised(book, mask, type))
            for (const Zapis& line : lines->all())
                found << line.konto.text().left(3);
        return found;
    };
    // Type 2 looks at the second category: 401 has A1, so only 404 is left. Under type 1 both
    // accounts have KOSZT and nothing is left.
    EXPECT_EQ(accounts("4?\?-???\?-??????", 2), QStringList{"404"});
    EXPECT_THAT(accounts("4?\?-???\?-??????", 1), IsEmpty());
    // One line in the whole book, that of costs, has a second category, hence all lines less one.
    EXPECT_EQ(accounts("??\?-???\?-??????", 2).size(), all_lines().size() - 1);
    EXPECT_THAT(accounts("??\?-???\?-??????", 3), IsEmpty());
    {
        Transaction transaction = book.write();
        // With the wages line removed, the mask has no line left that lacks a second category.
        book.remove(book.rows(zapisy3).key(Account(wages)));
        transaction.commit();
    }
    EXPECT_THAT(accounts("4?\?-???\?-??????", 2), IsEmpty());
}

// Starts without lines of its own choosing: each test inserts single lines with no counter line,
// so the turnover of one side can be set freely and the shares stay easy to work out.
class Ranking : public BookTest {
protected:
    void line(const char* account, const char* side, Amount amount, int month = 3)
    {
        book.insert(ZAPISY, {.rok = 2025,
                             .miesiac = month,
                             .symbol = "FV",
                             .kwota = amount,
                             .konto = Account(account),
                             .strona = side});
    }
    RankingChoice choice(RankingChoice::Cut cut, int positions = 50)
    {
        return {.mask = "??\?-???\?-??????",
                .side = "WN",
                .first = march,
                .last = march,
                .cut = cut,
                .positions = positions};
    }
    // Only for choices that ranking accepts, as the result is dereferenced unchecked; the refusals
    // are tested by calling ranking directly. The result is held in a variable because the loop
    // walks the list inside it, and a temporary could be gone before the first pass.
    QStringList ranked(const RankingChoice& chosen)
    {
        QStringList found;
        const auto accounts = ranking(book, chosen);
        for (const RankedAccount& account : *accounts)
            found << account.konto.text().left(3) + ' ' + as_text(to_value(account.udzial));
        return found;
    }
};

TEST_F(Ranking, RanksTheSharesLargestFirstAndCutsAsChosen)
{
    line("401-0000-000000", "WN", 30_zl);
    line("402-0000-000000", "WN", 50_zl);
    line("403-0000-000000", "WN", 20_zl);
    line("404-0000-000000", "WN", 10_zl);
    // The two lines of 404 cancel out, yet the account is still ranked, with a share of 0. Account
    // 405 is on the other side and 406 is in April, so the total is 30 + 50 + 20 = 100 and the
    // shares equal the amounts.
    line("404-0000-000000", "WN", -10_zl);
    line("405-0000-000000", "MA", 1000_zl);
    line("406-0000-000000", "WN", 1000_zl, 4);
    EXPECT_EQ(ranked(choice(RankingChoice::Cut::all)),
              QStringList({"402 50.00000", "401 30.00000", "403 20.00000", "404 0.00000"}));
    EXPECT_EQ(ranked(choice(RankingChoice::Cut::first, 2)), QStringList({"402 50.00000", "401 30.00000"}));
    // Asking for no positions still gives one.
    EXPECT_EQ(ranked(choice(RankingChoice::Cut::first, 0)), QStringList({"402 50.00000"}));

    // Negative sums come after the zero ones, and the others' shares grow beyond 100.
    line("407-0000-000000", "WN", -40_zl);
    line("408-0000-000000", "WN", 0_zl);
    EXPECT_EQ(ranked(choice(RankingChoice::Cut::nonzero)),
              QStringList({"402 83.33333", "401 50.00000", "403 33.33333", "408 0.00000"}));
    EXPECT_EQ(ranked(choice(RankingChoice::Cut::all)).back(), "407 -66.66667");
}

TEST_F(Ranking, TakesADamagedSideWhereItCountsInATotal)
{
    line("401-0000-000000", "MA", 30_zl);
    line("402-0000-000000", "M", 10_zl);
    line("403-0000-000000", "W", 20_zl);
    line("404-0000-000000", "WN", 50_zl);
    // "M" and "W" both count as credit, so the credit total is 30 + 10 + 20 = 60 and the shares
    // are 50, 33.3 and 16.7 percent. The debit ranking holds only the exact WN of 404.
    RankingChoice credit = choice(RankingChoice::Cut::all);
    credit.side = Side::ma;
    EXPECT_EQ(ranked(credit), QStringList({"401 50.00000", "403 33.33333", "402 16.66667"}));
    EXPECT_EQ(ranked(choice(RankingChoice::Cut::all)), QStringList({"404 100.00000"}));
}

TEST_F(Ranking, RefusesWithoutASideOrATurnover)
{
    RankingChoice chosen = choice(RankingChoice::Cut::all);
    chosen.side = "??";
    EXPECT_EQ(ranking(book, chosen).refusal().text, "Zdefiniuj stronę konta do analizy...");
    // The only line is from November 2025. The last choice runs from November 2024 to February
    // 2025, so comparing month numbers without their years would wrongly let it in.
    line("401-0000-000000", "WN", 30_zl, 11);
    chosen.side = "WN";
    chosen.mask = "201-???\?-??????";
    EXPECT_EQ(ranking(book, chosen).refusal().title, "201-???\?-?????? (?\?)");
    chosen.mask = "??\?-???\?-??????";
    chosen.first = {2024, 11};
    chosen.last = {2025, 2};
    EXPECT_EQ(ranking(book, chosen).refusal().text, "Brak obrotów na tym koncie");
}

} // namespace
} // namespace qal
