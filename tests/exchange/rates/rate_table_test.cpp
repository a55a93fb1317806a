/*
 * Tests how the bank's answer, tab-separated lines of kind, day, table number, currency code, name
 * and two rates, is read and stored. Reading either yields all lines or a refusal that names the
 * culprit, and the storing tests pass its result on to the book and to the list of currency names.
 * A last test covers the earliest day for which rates may be asked.
 */
#include "exchange/rates/rate_table.h"
#include "platform/values/code_page.h"
#include "support/book_test.h"
#include "support/values.h"

namespace qal {
namespace {

using RateTable = BookTest;

InputFile answer_of(const QStringList& lines)
{
    // The Polish letters in the names need the code page, and the path given here is the one that
    // the refusals quote at their end.
    return {"c:/temp_qv/qv_nbp.txt", encode(lines.join("\r\n") + "\r\n", CodePage::windows_1250)};
}

TEST_F(RateTable, OneRowPerDateAndCurrencyKeepsTheFirstTableNumberAndTheRatesOfTheOtherKind)
{
    const InputFile answer = answer_of({"C\t2025.03.13\t050/C/NBP/2025\tEUR\teuro\t4.15\t4.25",
                                        "A\t2025.03.13\t050/A/NBP/2025\tEUR\teuro\t4.2\t0",
                                        "\t2025.03.13\t050/C/NBP/2025\tUSD\tdolar amerykański\t3.8\t3.9"});
    BankCurrencies names;
    // The second round stores the same answer again; the count of two rows below shows that rows
    // are changed and not added.
    for (int round = 0; round < 2; ++round)
        store_rates(book, *read_rate_answer(answer), names);
    const auto rows = book.rows(tab_kur2).all();
    ASSERT_EQ(rows.size(), 2);
    // The C line came first and gives the table number; the A line of the same day and currency
    // adds only the average 4.2 and leaves 4.15 and 4.25 alone.
    EXPECT_EQ(std::tie(rows[0].waluta, rows[0].tabela, rows[0].kurs_sr, rows[0].kurs_kd, rows[0].kurs_sd),
              std::tuple("EUR", "050/C/NBP/2025", Decimal<6>::from_text(u"4.2"), Decimal<6>::from_text(u"4.15"),
                         Decimal<6>::from_text(u"4.25")));
    // A row of no type is one of the buy/sell table.
    EXPECT_EQ(std::tie(rows[1].kurs_sr, rows[1].kurs_kd), std::tuple(Decimal<6>(), Decimal<6>::from_text(u"3.8")));
    EXPECT_EQ(names.wal_n[1], "dolar amerykański");
}

TEST_F(RateTable, CurrenciesTakeSlotsInTheOrderTheyFirstComeAndThoseAfterTheFortyEighthStillGetTheirRates)
{
    QStringList lines;
    for (int number = 0; number < 50; ++number)
        lines << QString("A\t2025.03.13\t050/A\tQ%1\tnazwa %1\t1\t0").arg(number, 2, 10, QChar('0'));
    // A second line for Q00 must not take another slot, or Q29 would move from index 29 to 30.
    lines.insert(1, "A\t2025.03.13\t050/A\tQ00\tnazwa 00\t1\t0");
    BankCurrencies names;
    // Fills the last slot beforehand, to show that a new currency replaces what was there: Q47
    // lands at index 47, while Q48 and Q49 find no slot but still get their rows.
    names.wal_k.back() = "old";
    store_rates(book, *read_rate_answer(answer_of(lines)), names);
    EXPECT_EQ(names.wal_k[29], "Q29");
    EXPECT_EQ(names.wal_k.back(), "Q47");
    EXPECT_EQ(book.rows(TAB_KUR).count(), 50);

    // An empty answer is no refusal, and it clears neither the names nor the rates.
    store_rates(book, *read_rate_answer({}), names);
    EXPECT_EQ(names.wal_k[0], "Q00");
    EXPECT_EQ(book.rows(TAB_KUR).count(), 50);
}

TEST(RateAnswer, RefusesARateThatIsNoNumberAboveZeroNamingItsCurrencyAndDay)
{
    // The bad value is the second rate of a C line, where both rates count. The valid line before
    // it shows that one bad line refuses the whole answer.
    for (const char* rate : {"4.2x", "x4.2", "", "4,15,1", "-4.1012", "0", "0.000000"}) {
        const auto lines = read_rate_answer(answer_of({"A\t2025.03.13\t050/A/NBP/2025\tEUR\teuro\t4.2\t0",
                                                       QString("C\t2025.03.14\t051/C\tUSD\tdolar\t3.8\t") + rate}));
        ASSERT_FALSE(lines) << rate;
        EXPECT_THAT(lines.refusal().text(), HasText("USD z dnia 2025.03.14")) << rate;
    }
}

TEST(RateAnswer, RefusesADayThatIsNoDateAtItsLine)
{
    const struct {
        QString day;
        bool refused;
    } cases[] = {
        {"2025.03.14", false}, {"2025-3-14", false}, {"20250314", false},    {" 2025.03.14", false}, {"", true},
        {"2025.02.30", true},  {"jutro", true},      {"2025-01-0299", true}, {"2025.03.1x", true}};
    // "2025-01-0299" is the telling case: its first ten characters are a valid date, so a check
    // made after cutting it would accept it.
    for (const auto& [day, refused] : cases) {
        const auto lines = read_rate_answer(answer_of(
            {"A\t2025.03.13\t050/A/NBP/2025\tEUR\teuro\t4.2\t0", "C\t" + day + "\t051/C\tUSD\tdolar\t3.8\t3.9"}));
        EXPECT_EQ(!lines, refused) << qPrintable(day);
        // The rates go under the day that was checked, never under what a cut to the field's width leaves of it.
        if (lines) {
            EXPECT_EQ(Date::parse(lines->back().datac), "2025.03.14"_date) << qPrintable(day);
        }
        if (!lines) {
            EXPECT_EQ(lines.refusal().text(),
                      "Błąd w wierszu 2: data tabeli waluty USD \"" + day +
                          "\" nie jest datą. Nie zapisano żadnego kursu.\nc:/temp_qv/qv_nbp.txt");
        }
    }
}

TEST(RateAnswer, ReadsTheUnusedSecondRateOfTheAverageTableAsItStandsButRefusesAZeroFirstOne)
{
    // An A line has its average in the first rate, so a zero in the second is accepted, while the
    // same zero in the first is refused.
    const auto unused = read_rate_answer(answer_of({"A\t2025.03.13\t050/A\tEUR\teuro\t4.2\t0"}));
    ASSERT_TRUE(unused);
    EXPECT_EQ(unused->front().kurs1, Decimal<6>::from_text(u"4.2"));
    const auto zero = read_rate_answer(answer_of({"A\t2025.03.13\t050/A\tEUR\teuro\t0\t4.2"}));
    ASSERT_FALSE(zero);
    EXPECT_THAT(zero.refusal().text(), HasText("EUR z dnia 2025.03.13"));
}

TEST(RateAnswer, RefusesACurrencyCodeThatIsNotThreeLettersOrDigitsNamingItAndItsDay)
{
    // "E.R" and "1 2" have the right length but a wrong character; "EURO" and "USD X" start with
    // three good ones, so cutting them to three would hide the error.
    for (const char* code : {"", "E", "EU", "E.R", "1 2", "EURO", "USD X"}) {
        const auto lines =
            read_rate_answer(answer_of({"A\t2025.03.13\t050/A/NBP/2025\tEUR\teuro\t4.2\t0",
                                        QString("C\t2025.03.14\t051/C\t") + code + "\tdolar\t3.8\t3.9"}));
        ASSERT_FALSE(lines) << code;
        EXPECT_EQ(lines.refusal().text(), QString("Błąd w wierszu 2: kod waluty \"%1\" z dnia 2025.03.14 nie ma trzech "
                                                  "liter lub cyfr. Nie zapisano żadnego kursu.\nc:/temp_qv/qv_nbp.txt")
                                              .arg(code));
    }
}

TEST(RateRange, ReachesBackToTheFirstDayOfTheThirdMonthBefore)
{
    // The day of the month plays no part: March less three months is December of the year before,
    // and 31 January leads to 1 October.
    EXPECT_EQ(earliest_rate_date("2025.03.14"_date), "2024.12.01"_date);
    EXPECT_EQ(earliest_rate_date("2025.01.31"_date), "2024.10.01"_date);
}

} // namespace
} // namespace qal
