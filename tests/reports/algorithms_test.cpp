/*
 * Checks report algorithms from their files to their results. Rows, titles and parameters go to a
 * folder and back, and edited rows are checked and renumbered. After that licz_alg computes one
 * month over up to three years and licz_rok a run of months, taking each year from its own book
 * and storing results that have a code in the open one. The forecast by licz_prog needs the rows
 * and the outcome of an earlier licz_alg: the yearly values in wartosc_1 to wartosc_3 lead to the
 * forecasts in wartosc_4 to wartosc_6.
 */
#include "reports/algorithm_evaluation.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "reports/forecast_series.h"
#include "shell/tables/chart.h"
#include "shell/tables/reports.h"
#include "support/book_test.h"
#include "support/outside.h"
#include "support/values.h"

#include "reports/report_book.h"

namespace qal {
namespace {

// `place` has to be the row's position counted from 1, since formulas name rows by it, as in
// @001@. With an empty `code` the result stays in the row and is not stored under a code.
AlgRow row(int place, const QString& formula, const QString& code = {}, const QString& status = "A")
{
    return {.pozycja = place,
            .nazwa = QString("Wiersz %1").arg(place),
            .status = status,
            .algorytm = formula,
            .rodzaj = code};
}

class AlgorithmFiles : public testing::Test {
protected:
    // Each test gets its own folder, removed with its contents when the fixture goes, so the files
    // of one test cannot show up in another's listing.
    QTemporaryDir folder;
    QString path(const QString& name) const { return folder.filePath(name); }
};

TEST_F(AlgorithmFiles, AnEmptyFolderGetsTheSampleOnlyWhenAskedAndAMissingFolderNothing)
{
    EXPECT_THAT(list_algorithms(folder.path(), false), testing::IsEmpty());
    // Even with the sample asked for, a missing folder is not created; listing it leaves the disk
    // as it was.
    EXPECT_THAT(list_algorithms(folder.filePath("brak"), true), testing::IsEmpty());
    EXPECT_FALSE(folder_exists(folder.filePath("brak")));

    ASSERT_EQ(list_algorithms(folder.path(), true), (std::vector<ListedAlgorithm>{{"STAN KASY", "TEST"}}));
    const LoadedAlgorithm sample = load_algorithm(folder.path(), "TEST");
    ASSERT_TRUE(sample.rows);
    ASSERT_EQ(sample.rows->size(), 2u);
    EXPECT_EQ((*sample.rows)[1].algorytm, "@001@/2");
    // P01 sits at index 0, so index 98 belongs to P99; a parameter that was never set reads 0.
    EXPECT_EQ(sample.parameters.zp[98], Decimal<5>());
}

TEST_F(AlgorithmFiles, ListsStemsInAnyCaseWithoutBlanksAndGivesTheMissingTitleAndParameters)
{
    write_algorithm_rows(folder.path(), "zysk", {row(1, "1")});
    write_algorithm_rows(folder.path(), "ZLE ONE", {row(1, "1")});
    // The sample is asked for, but the folder already holds an algorithm, so none is added. The
    // stem "zysk" keeps its small letters, and "ZLE ONE" is passed over for its blank.
    const auto listed = list_algorithms(folder.path(), true);
    ASSERT_EQ(listed, (std::vector<ListedAlgorithm>{{"Brak nazwy", "zysk"}}));
    // Listing writes to the folder: an algorithm found with rows alone gets its two companion
    // files on the spot.
    EXPECT_TRUE(file_exists(algorithm_file(folder.path(), "zysk", ".ALM")));
    EXPECT_TRUE(file_exists(algorithm_file(folder.path(), "zysk", ".ALP")));
}

TEST_F(AlgorithmFiles, KeepsTitleParametersAndRowsAndTakesNothingElseFromTheSharedFiles)
{
    AlgorithmParameters parameters;
    parameters.zp[0] = Decimal<5>::from_text(u"1.5");
    parameters.zp_n[98] = "Ostatni";
    // Creating an algorithm also writes one starter row, the "wpisz nazwę" found below.
    create_algorithm(folder.path(), "NOWY", "  Zysk  ", parameters);
    // A file from the shared folder may hold anything; only the title and the parameters are read from it.
    write_settings_values(path("NOWY.ALM"), {{"has_status", QString("A")}, {"opis_alg", QString("Zysk")}});

    const LoadedAlgorithm loaded = load_algorithm(folder.path(), "NOWY");
    EXPECT_EQ(loaded.title.opis_alg, "Zysk");
    EXPECT_EQ(loaded.parameters.zp[0], Decimal<5>::from_text(u"1.5"));
    EXPECT_EQ(loaded.parameters.zp_n[98], "Ostatni");
    ASSERT_TRUE(loaded.rows);
    ASSERT_EQ(loaded.rows->size(), 1u);
    EXPECT_EQ(loaded.rows->front().nazwa, "wpisz nazwę");

    // A save writes the file's eight fields, which load by name as well.
    std::vector<AlgRow> rows = *loaded.rows;
    rows.push_back(row(2, "@001@*2", "W01", "N"));
    rows[1].warunek = "(@W99@>0)*@W99@";
    write_algorithm_rows(folder.path(), "NOWY", rows);
    const auto reloaded = *load_algorithm(folder.path(), "NOWY").rows;
    ASSERT_EQ(reloaded.size(), 2u);
    EXPECT_EQ(reloaded[1].status, RowStatus::inactive);
    EXPECT_EQ(reloaded[1].rodzaj, "W01");
    EXPECT_EQ(reloaded[1].warunek, "(@W99@>0)*@W99@");

    delete_algorithm(folder.path(), "NOWY");
    // After deletion the title still reads as the default one, so only the empty `rows` tells that
    // there is no such algorithm.
    EXPECT_FALSE(load_algorithm(folder.path(), "NOWY").rows);
    EXPECT_EQ(load_algorithm(folder.path(), "NOWY").title.opis_alg, "Brak nazwy");
}

TEST_F(AlgorithmFiles, AStemLeadsNowhereElse)
{
    // Outer blanks go, an inner blank becomes an underscore, and the rest is cut to eight
    // characters: "zysk netto" gives "zysk_netto", then "zysk_net".
    EXPECT_EQ(algorithm_stem("  zysk netto "), "zysk_net");
    // Separators and the colon are dropped while the dots stay, so what is left is one plain name
    // inside the folder.
    EXPECT_EQ(algorithm_stem("..\\..\\a/b:c"), "....abc");
    EXPECT_EQ(algorithm_stem("*?\"<>|"), "");
}

TEST(AlgorithmRows, SavingChecksTheFormulaAndTheResultCode)
{
    const AlgRow third = row(3, "0");
    // Row 3 may use only the rows above it, so its own number and 4 are refused. Rows, parameters
    // and both kinds of stored result count from 1, which rules out 000, P00, W00 and O00. An
    // unclosed bracket is refused as well.
    for (const char* formula : {"@003@", "@004@", "@000@", "@P00@", "@W00@", "@O00@", "(1"})
        EXPECT_FALSE(checked_row(third, {.algorytm = formula}, 3)) << formula;
    // A result code is W and exactly two digits, from 01 up. The refusal names the field, so the
    // caller can tell a bad code from a bad formula.
    for (const char* code : {"W00", "W1 ", "X01", "W100"}) {
        const auto refused = checked_row(third, {.algorytm = "1", .rodzaj = code}, 3);
        ASSERT_FALSE(refused) << code;
        EXPECT_EQ(refused.refusal().field, RefusedField(&EditedRow::rodzaj));
    }
    // These values are mended, not refused: an unknown status becomes active, a blank code empty,
    // the method XX none, and a name of 60 characters is cut to 50.
    const auto stored = checked_row(
        third, {.nazwa = QString(60, u'x'), .status = "x", .algorytm = "@002@", .rodzaj = "  ", .metoda = "XX"}, 3);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, RowStatus::active);
    EXPECT_EQ(stored->rodzaj, "");
    EXPECT_TRUE(stored->metoda.is_empty());
    EXPECT_EQ(stored->nazwa.size(), 50);
    EXPECT_EQ(checked_row(third, {.algorytm = "1", .rodzaj = "W07", .metoda = "SW"}, 3)->metoda,
              ForecastMethod::weighted_mean);
}

TEST(AlgorithmRows, InsertingAndRemovingMoveOnlyRealRowReferences)
{
    std::vector<AlgRow> rows{row(1, "1"), row(2, "2"), row(3, "@001@+2*@002@"), row(4, "@003@"),
                             row(5, "@004@+@003@+@100!SA!WN@")};
    auto inserted = rows;
    // The index counts from 0 and the blank row goes below it, so index 3 gives the new row place
    // 5 and moves the old row 5 to 6. Its references to rows 3 and 4 point above the gap and stay.
    insert_blank_row(inserted, 3); // below row 4
    EXPECT_EQ(inserted[4].algorytm, "0");
    EXPECT_EQ(inserted[5].pozycja, 6);
    EXPECT_EQ(inserted[5].algorytm, "@004@+@003@+@100!SA!WN@");
    insert_blank_row(inserted, 1); // below row 2: the old row 3 refers to rows that stay
    EXPECT_EQ(inserted[3].algorytm, "@001@+2*@002@");
    // The old row 3 now stands at place 4, so the reference to it follows, from @003@ to @004@.
    EXPECT_EQ(inserted[4].algorytm, "@004@");

    auto removed = rows;
    // Index 2 takes out row 3. References to later rows drop by one, @004@ to @003@, and a
    // reference to the removed row passes to the one above it, @003@ to @002@. The 100 in
    // @100!SA!WN@ is an account number, not a row, and never shifts.
    remove_row(removed, 2);
    ASSERT_EQ(removed.size(), 4u);
    EXPECT_EQ(removed[2].algorytm, "@002@");
    EXPECT_EQ(removed[3].pozycja, 4);
    EXPECT_EQ(removed[3].algorytm, "@003@+@002@+@100!SA!WN@");

    // The appended row copies the formula of the row at index 1, which is row 2. With no row
    // chosen it still takes the next place, 6.
    EXPECT_EQ(appended_row(rows, 1).algorytm, "2");
    EXPECT_EQ(appended_row(rows, {}).pozycja, 6);
}

TEST(AlgorithmRows, TheClipboardTextMarksInactiveRows)
{
    // Names are trimmed, each row ends in CR LF, and only an inactive row gets the fourth field,
    // N.
    EXPECT_EQ(clipboard_text({{.pozycja = 1, .nazwa = " Stan kasy ", .status = "A", .algorytm = "@001@"},
                              {.pozycja = 2, .nazwa = "Test", .status = "N", .algorytm = "0"}}),
              "1;Stan kasy;@001@\r\n2;Test;0;N\r\n");
}

TEST(Forecasts, FollowTheirMethodsAndRounding)
{
    const ForecastSeries five{{10, 20, 30, 40, 50}, {2020, 2021, 2022, 2023, 2024}};
    // Each case holds method, series, target year, years ahead, value and description. Two values
    // give their mean even for the unknown XX; with five, XX gives 0 and "brak metody". The
    // weighted five are (10 + 40 + 90 + 160 + 250) / 15 = 36.67. A line supplied with the series,
    // here 2 and 0, wins over the fit: 2 * 2025 = 4050, where 1, 2, 3 would give 4. The last two
    // cases show rounding by size: 0.1234567 stays and 100.4 becomes 100.
    const std::tuple<QString, ForecastSeries, int, int, double, QString> cases[] = {
        {"XX", {{100, 300}, {2023, 2024}}, 2027, 3, 200, "średnia arytmetyczna (2)"},
        {"RL", five, 2025, 1, 60, "regresja liniowa (5)"},
        {"RL", five, 2027, 3, 80, "regresja liniowa (5)"},
        {"SW", five, 2027, 3, 36.67, "średnia ważona (5)"},
        {"SW", {{100, 200, 300}, {2022, 2023, 2024}}, 2025, 1, 233, "średnia ważona (3)"},
        {"RL", {{1, 2, 3}, {2022, 2023, 2024}, std::pair(2.0, 0.0)}, 2025, 1, 4050, "regresja liniowa (3)"},
        {"XX", five, 2025, 1, 0, "brak metody (5)"},
        {"RL", {{0.1234567, 0.1234567, 0.1234567}, {2022, 2023, 2024}}, 2025, 1, 0.1234567, "regresja liniowa (3)"},
        {"RL", {{100.4, 100.4, 100.4}, {2022, 2023, 2024}}, 2025, 1, 100, "regresja liniowa (3)"},
    };
    for (const auto& [method, series, year, step, value, text] : cases) {
        const Forecast forecast = licz_progn(method, series, year, step);
        EXPECT_NEAR(forecast.value, value, 1e-9) << qPrintable(text);
        EXPECT_EQ(forecast.method, text);
    }
    // The mean of 30 falls on 2022, so the second number is 30 - 10 * 2022 = -20190; for 2025 that
    // gives the 60 above.
    EXPECT_EQ(licz_regr(five), std::pair(10.0, -20190.0));
}

TEST(Forecasts, ASumRowCombinesOnlyRowsAndParameters)
{
    // Plain numbers and an empty formula pass too, as they need nothing from a book or from stored
    // results.
    for (const char* formula : {"@001@+@002@*@P01@", "12*3", ""})
        EXPECT_TRUE(to_sum_poz(formula)) << formula;
    // One marker of another kind is enough to fail the whole formula, as are row 000 and a marker
    // left unclosed.
    for (const char* formula : {"@001@+@W01@", "@000@", "@O01@", "@100!SA!WN@", "@001"})
        EXPECT_FALSE(to_sum_poz(formula)) << formula;
}

/// The open book of 2025 with the books of 2024 and 2023 beside it.
class AlgorithmEvaluation : public BookTest {
protected:
    AlgorithmEvaluation()
    {
        Transaction transaction = book.write();
        for (const char* account : {cash, costs})
            book.insert(KONTA, {.konto = Account(account)});
        transaction.commit();
        post(book, {2025, 3, 5}, "KP", 1, {{cash, "WN", 300_zl}, {costs, "MA", 300_zl}});
        for (const int year : {2024, 2023}) {
            Book earlier = new_book(root.filePath(QString::number(year)), {year, 3});
            Transaction writing = earlier.write();
            for (const char* account : {cash, costs})
                earlier.insert(KONTA, {.konto = Account(account)});
            writing.commit();
            // Cash is debited 24 in 2024 and 23 in 2023, against 300 in the open year, so a value
            // shows which book it was read from.
            post(earlier, {year, 3, 5}, "KP", 1, {{cash, "WN", Amount::whole(year - 2000)}, {costs, "MA", 1_zl}});
        }
    }

    // Members are initialised in the order they are declared, so this has to stay above
    // algorithm_books, which is built from it.
    WorkingRoot working_root{.p_main = root.path()};
    AlgorithmBooks algorithm_books{book, working_root};
    ParameterValues parameters{Decimal<5>::whole(2)};
};

TEST_F(AlgorithmEvaluation, ComputesEachYearFromItsOwnBookAndStoresEveryResultInTheOpenOne)
{
    // With P01 at 2, the second row gives 300 * 2 + 300 = 900 for 2025. Its @W01@ is the result
    // the first row has just stored for the same year, so the order of the rows matters.
    std::vector<AlgRow> rows{row(1, "@100!OR!WN@", "W01"), row(2, "@001@*@P01@+@W01@"), row(3, ""),
                             row(4, "@O01@", "W04")};
    const MonthEvaluation evaluated =
        licz_alg(algorithm_books, rows, parameters, {2025, 3}, {.year_before = true, .older = true}, {2025, 3, 14});
    EXPECT_TRUE(evaluated.faults.empty()) << qPrintable(evaluated.faults.text());
    EXPECT_EQ(evaluated.years, 3);
    EXPECT_EQ(evaluated.data_akt, Date(2025, 3, 14));
    EXPECT_EQ(evaluated.wskaz, "P01|");
    // wartosc_1 is the oldest year and wartosc_3 the open one, though the years are computed from
    // 2025 backwards. That is why the plain wartosc ends at 23, the value of 2023.
    EXPECT_EQ(rows[0].wartosc_1, Decimal<5>::whole(23));
    EXPECT_EQ(rows[0].wartosc_2, Decimal<5>::whole(24));
    EXPECT_EQ(rows[0].wartosc_3, Decimal<5>::whole(300));
    EXPECT_EQ(rows[1].wartosc_3, Decimal<5>::whole(900));
    EXPECT_EQ(rows[0].wartosc, Decimal<5>::whole(23)); // the year computed last
    // The year before is computed after this one, so this year's @O01@ finds it only on the next run.
    EXPECT_EQ(rows[3].wartosc_3, Decimal<5>());
    // A result that is not there reads as the value of an empty Wynik; where absence itself
    // matters, the tests ask exists().
    const auto stored = [&](int year, const char* code) {
        return book.rows(wyniki).key(year, 3, QString(code)).first().value_or(Wynik()).wartosc;
    };
    EXPECT_EQ(stored(2023, "W01"), Decimal<5>::whole(23));
    EXPECT_EQ(stored(2025, "W01"), Decimal<5>::whole(300));
    EXPECT_EQ(stored(2025, "W04"), Decimal<5>());
    (void)licz_alg(algorithm_books, rows, parameters, {2025, 3}, {.year_before = true, .older = true}, {2025, 3, 14});
    // The second run finds what the first one stored: 24 of 2024 for 2025, and 23 of 2023 for
    // 2024.
    EXPECT_EQ(rows[3].wartosc_3, Decimal<5>::whole(24));
    EXPECT_EQ(rows[3].wartosc_2, Decimal<5>::whole(23));

    // The earlier books were closed after reading.
    EXPECT_NO_THROW(Book::lock(root.filePath("2024"), FileLock::Mode::exclusive));
}

TEST_F(AlgorithmEvaluation, ARowThatCannotBeComputedGetsZeroStoresNothingAndTheOthersGoOn)
{
    std::vector<AlgRow> rows{row(1, "1/0", "W01"), row(2, "zysk", "W02"), row(3, "@001@+5", "W03")};
    const MonthEvaluation evaluated = licz_alg(algorithm_books, rows, parameters, {2025, 3}, {}, {2025, 12, 1});
    EXPECT_EQ(evaluated.faults.failed_rows, (QStringList{"1 (2025-03)", "2 (2025-03)"}));
    // The date handed in lies past the month computed, so the last day of that month is recorded
    // instead; 14 March in the test above was kept.
    EXPECT_EQ(evaluated.data_akt, Date(2025, 3, 31));
    // The failed first row counts as 0 in later formulas: 0 + 5 = 5.
    EXPECT_EQ(rows[2].wartosc, Decimal<5>::whole(5));
    EXPECT_FALSE(book.rows(wyniki).key(2025, 3, QString("W01")).exists());
    EXPECT_TRUE(book.rows(wyniki).key(2025, 3, QString("W03")).exists());
}

TEST_F(AlgorithmEvaluation, AYearWhoseBookCannotBeReadIsNamedAndLeftOut)
{
    replace_file(root.filePath("2024/QAL.DBC"), "zepsuty");
    std::vector<AlgRow> rows{row(1, "@100!OR!WN@", "W01")};
    const MonthEvaluation evaluated =
        licz_alg(algorithm_books, rows, parameters, {2025, 3}, {.year_before = true, .older = true}, {2025, 3, 14});
    // The book of 2023 is sound and was asked for, yet only one year is counted: the walk back
    // stops at the first book that cannot be read.
    EXPECT_EQ(evaluated.years, 1);
    ASSERT_EQ(evaluated.faults.left_out.size(), 1u);
    EXPECT_TRUE(evaluated.faults.left_out[0].text.contains("2024")) << evaluated.faults.left_out[0];
    EXPECT_FALSE(book.rows(wyniki).key(2024, 3, QString("W01")).exists());
}

TEST_F(AlgorithmEvaluation, ForecastsThreeYearsAndPassesTheValueThroughTheCondition)
{
    std::vector<AlgRow> rows{row(1, "@100!OR!WN@"), row(2, "@401!OR!WN@-@100!OR!WN@"), row(3, "@001@+@002@")};
    rows[0].metoda = "SW";
    // The forecast is put in as W99 before the condition is computed. The comparison gives 1 or 0,
    // so a positive forecast passes unchanged and a negative one becomes 0.
    rows[1].warunek = "(@W99@>0)*@W99@";
    const MonthEvaluation evaluated =
        licz_alg(algorithm_books, rows, parameters, {2025, 3}, {.year_before = true, .older = true}, {2025, 3, 14});
    ASSERT_EQ(evaluated.years, 3);
    const auto faults = licz_prog(algorithm_books, rows, parameters, evaluated, {.from_accounts = false});
    EXPECT_TRUE(faults.empty()) << qPrintable(faults.text());
    // 23, 24 and 300 by weighted mean: (23 + 48 + 900) / 6.
    EXPECT_EQ(rows[0].wartosc_4, Decimal<5>::whole(162));
    EXPECT_EQ(rows[0].uwagi, "średnia ważona (3)");
    EXPECT_EQ(rows[1].wartosc_5, Decimal<5>()); // a negative forecast made zero
    // The third row uses rows only, so its forecast is made from theirs, 162 + 0, and its note is
    // the formula itself instead of a method.
    EXPECT_EQ(rows[2].wartosc_6, Decimal<5>::whole(162));
    EXPECT_EQ(rows[2].uwagi, "@001@+@002@");
    EXPECT_TRUE(book.rows(wyniki).key(0, 0, QString("W99")).exists());

    // From the accounts' forecasts: a month far ahead reads the stored forecast, 0 where there is none.
    book.insert(PROGNOZA, {.rok = 2026, .miesiac = 3, .konto = Account(cash), .rok_wn = 1_zl, .miesiac_wn = 7_zl});
    licz_prog(algorithm_books, rows, parameters, evaluated, {});
    // The turnover from the start of the year is the stored total before March plus March itself,
    // 1 + 7 = 8. For 2027 nothing is stored, so wartosc_5 is 0.
    EXPECT_EQ(rows[0].wartosc_4, Decimal<5>::whole(8));
    EXPECT_EQ(rows[0].wartosc_5, Decimal<5>());
    EXPECT_EQ(rows[0].uwagi, "wg prognoz na kontach");
}

TEST_F(AlgorithmEvaluation, TheYearRunWritesASheetForEachYearWithAColumnForEachMonth)
{
    std::vector<AlgRow> rows{row(1, "@100!OM!WN@", "W01"), row(2, "@001@*2")};
    // The fiscal year runs from January to June, so each sheet has six month columns, and month 6
    // is the last.
    const FiscalYear half{{2025, 1}, {2025, 6}};
    const YearEvaluation evaluated = licz_rok(algorithm_books, rows, parameters, half, {.year_before = true});
    ASSERT_EQ(evaluated.sheets.size(), 2u);
    EXPECT_TRUE(write_year_sheets(root.path(), half, rows, evaluated).isEmpty());
    // A heading and two rows make 3 rows; a column before the months, six months and the formula
    // make 8 columns. From index 3 on come March to June and the formula: 24 * 2 = 48 in March and
    // 0 later, as this turnover belongs to one month and is not carried on.
    EXPECT_EQ(run_python("import sys, xlrd\n"
                         "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                         "print(sheet.nrows, sheet.ncols, sheet.cell_value(0, 6), sheet.row_values(2)[3:])",
                         {root.filePath("rap_2024.XLS")})
                  .trimmed(),
              "3 8 mies_6 [48.0, 0.0, 0.0, 0.0, '@001@*2']");
    EXPECT_EQ(book.rows(wyniki).key(2024, 3, QString("W01")).first()->wartosc, Decimal<5>::whole(24));

    // A folder that already bears the name of the file makes that one write fail. The returned
    // list holds its path alone, so the sheet of 2024 was still written.
    make_folder(root.filePath("zajety/rap_2025.XLS"));
    EXPECT_EQ(write_year_sheets(root.filePath("zajety"), half, rows, evaluated),
              QStringList{root.filePath("zajety/rap_2025.XLS")});
}

} // namespace
} // namespace qal
