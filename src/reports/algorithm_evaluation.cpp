/*
 * Computes a list of formula rows for a month, a fiscal year or three forecast years, and writes a
 * year's values as spreadsheets. `evaluate_rows` is the shared pass for real months: it takes the
 * rows in order, so a formula can build on rows above it and on results stored in the open book.
 * `licz_alg` runs it for the month and then for earlier years; `licz_prog` must come after it,
 * because it reads the year columns and the count of years left there. `licz_rok` collects its
 * values in sheets instead of the rows' columns. A row that fails counts as 0 and is noted in the
 * faults.
 */
#include "reports/algorithm_evaluation.h"

#include "ledger/formula.h"
#include "platform/files/data_table.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/values/error.h"
#include "reports/forecast_series.h"
#include "shell/numbers.h"
#include "shell/tables/reports.h"
#include "shell/year_books.h"

#include <QRegularExpression>

#include <map>

namespace qal {

namespace {

constexpr int value_decimals = 5;
// It is stored under year 0 and month 0, so it cannot overwrite a row's own "W99" result of a real
// month.
constexpr auto scratch_code = "W99";
/// A month of no period, as a row's condition and a forecast's sums are computed.
constexpr Month no_period{0, 0};

using Values = std::vector<Decimal<5>>;
using PeriodOf = Period (*)(const Book&, Month, Measure);

std::vector<Number> parameter_numbers(const ParameterValues& parameters)
{
    return {parameters.begin(), parameters.end()};
}

QString month_text(Month month)
{
    return strzero(month.year, 4) + u'-' + strzero(month.month, 2);
}

// Looks the key up first, so a repeated evaluation replaces the result instead of adding a second
// row. The callers hold the write transaction around it.
void store_result(Book& book, Month month, const QString& code, Decimal<5> value)
{
    if (auto stored = book.rows(wyniki).key(month.year, month.month, code).first()) {
        stored->wartosc = value;
        book.update(WYNIKI, *stored, &Wynik::wartosc);
    } else {
        book.insert(WYNIKI, {.rok = month.year, .miesiac = month.month, .rodzaj = code, .wartosc = value});
    }
}

/// The formula's value with the decimals of a row, or nothing when it cannot be computed.
std::optional<Decimal<5>> computed(const Book& accounts, Calculation& calculation, const QString& formula, Month month)
{
    // A blank formula is a valid 0, not a failure, so it is neither reported nor kept from being
    // stored.
    if (formula.trimmed().isEmpty())
        return Decimal<5>();
    const auto value = oblicz(accounts, calculation, formula, month);
    // Infinity and NaN are turned away before rounding and count as a failed row.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    try {
        return Decimal<5>(round_double(*value, value_decimals));
    } catch (const Error&) {
        return std::nullopt; // too large for a row's value
    }
}

/// One pass over the rows for a month, reading the accounts of `accounts` and storing into the open book.
Values evaluate_rows(const Book& accounts, PeriodOf period_of, Book& open_book, const std::vector<AlgRow>& rows,
                     const ParameterValues& parameters, Month month, QStringList& failed)
{
    // The results come from the open book even when `accounts` is an earlier year's book; that
    // book supplies only the account figures.
    Calculation calculation{
        .parameters = parameter_numbers(parameters), .results = results_in(open_book), .period_of = period_of};
    Transaction transaction = open_book.write();
    Values values;
    for (const AlgRow& row : rows) {
        const auto value = computed(accounts, calculation, row.algorytm, month);
        if (!value)
            failed << QString::number(row.pozycja) + " (" + month_text(month) + ')';
        values.push_back(value.value_or(Decimal<5>()));
        // A failed row is pushed too, as 0, so that places keep matching: the third row is always
        // at index 2.
        calculation.rows.push_back(values.back());
        // After a failure the result stored by a former evaluation stays as it was.
        if (value && !row.rodzaj.isEmpty())
            store_result(open_book, month, row.rodzaj, *value);
    }
    transaction.commit();
    return values;
}

/// Puts a year's values into the rows, moving the years already there one column on.
void take_year(std::vector<AlgRow>& rows, const Values& values)
{
    for (size_t index = 0; index < rows.size(); ++index) {
        AlgRow& row = rows[index];
        // Goes from the last column down, so that no value is overwritten before it has moved.
        // Taking 2024, 2023 and 2022 in turn leaves 2022 in column 1 and 2024 in column 3.
        for (size_t column = alg_year_values.size() - 1; column >= 2; --column)
            row.*alg_year_values[column] = row.*alg_year_values[column - 1];
        row.wartosc_1 = row.wartosc = values[index];
    }
}

QString parameters_read(const std::vector<AlgRow>& rows)
{
    // Matches @P01@ to @P99@ but not @P00@. "@P05@+@P01@+@P05@" adds "P05|" and "P01|" once each.
    static const QRegularExpression reference(R"(@(P(?!00)[0-9]{2})@)");
    QString read;
    for (const AlgRow& row : rows) {
        for (const auto& match : reference.globalMatch(row.algorytm)) {
            const QString code = match.captured(1) + u'|';
            if (!read.contains(code))
                read += code;
        }
    }
    return read;
}

/// Reads an earlier year's book while the wait line says which of its tables the evaluation is opening.
Result<> read_earlier_book(const AlgorithmBooks& books, int year, const std::function<void(const Book&)>& read)
{
    const auto tell = [&](const QString& text) {
        // Calling an empty `std::function` would throw, and `tell` is empty unless the caller sets
        // it.
        if (books.tell)
            books.tell(text);
    };
    tell("Inicjowanie systemu QAL - KONTA, czekaj...");
    const Result<> result = read_year_book(books.root, books.book, year, [&](const Book& book) {
        tell("Inicjowanie systemu QAL - CALY_ROK, czekaj...");
        read(book);
    });
    // Shown after a refused read as well, since the result is returned only afterwards.
    tell("Trwa analiza, czekaj...");
    return result;
}

std::vector<Month> months_of(const FiscalYear& year)
{
    std::vector<Month> months;
    // Both ends count, and the months may cross a calendar year: 2023-07 to 2024-06 gives twelve.
    for (Month month = year.first; month <= year.last; month = month.next())
        months.push_back(month);
    return months;
}

} // namespace

// Speaks only of failed rows; the years in `left_out` have to be reported separately, even when
// this text is empty.
QString EvaluationFaults::text() const
{
    if (failed_rows.isEmpty())
        return {};
    return "Nie można obliczyć wierszy: " + failed_rows.join(", ") +
           ".\nBłędna formuła, warunek albo dzielenie przez zero: te wiersze mają wartość 0 i nic nie zapisały.";
}

MonthEvaluation licz_alg(const AlgorithmBooks& books, std::vector<AlgRow>& rows, const ParameterValues& parameters,
                         Month month, const YearChoice& choice, Date today)
{
    MonthEvaluation evaluated{
        .month = month, .data_akt = std::min(month.last_day(), today), .wskaz = parameters_read(rows)};
    // The columns are cleared first because `take_year` moves along whatever they hold, and values
    // of a former evaluation would pass for older years.
    for (AlgRow& row : rows)
        for (auto column : alg_year_values)
            row.*column = {};
    take_year(rows,
              evaluate_rows(books.book, def_salob, books.book, rows, parameters, month, evaluated.faults.failed_rows));
    // Gives 0, 1 or 4 years back; `older` has no effect without `year_before`.
    const int earlier_years = !choice.year_before ? 0 : choice.older ? 4 : 1;
    for (int back = 1; back <= earlier_years; ++back) {
        const Month earlier{month.year - back, month.month};
        // Stops at the first missing year instead of skipping it, because `licz_prog` works out a
        // column's year from its place and needs the years to be consecutive.
        if (!has_year_book(books.root, earlier.year))
            break;
        Values values;
        const auto read = read_earlier_book(books, earlier.year, [&](const Book& book) {
            values = evaluate_rows(book, other_year_period, books.book, rows, parameters, earlier,
                                   evaluated.faults.failed_rows);
        });
        if (!read) {
            evaluated.faults.left_out.push_back(read.refusal());
            // A book that cannot be read ends the walk for the same reason, and its values never
            // reach the rows.
            break;
        }
        take_year(rows, values);
        ++evaluated.years;
    }
    return evaluated;
}

// Works step by step, one forecast year at a time and the rows in order. `rows` must still hold
// the columns that `licz_alg` filled, since `evaluated.years` tells how many of them are the past.
EvaluationFaults licz_prog(const AlgorithmBooks& books, std::vector<AlgRow>& rows, const ParameterValues& parameters,
                           const MonthEvaluation& evaluated, const ForecastChoice& choice)
{
    EvaluationFaults faults;
    const int years = evaluated.years;
    const int year = evaluated.month.year;
    Calculation calculation{.parameters = parameter_numbers(parameters), .results = results_in(books.book)};
    Transaction transaction = books.book.write();
    for (int step = 1; step <= 3; ++step) {
        const Month forecast_month{year + step, evaluated.month.month};
        // Each step starts from zeros at full length, so a formula that refers to a row further
        // down reads 0, not the value of the step before.
        calculation.rows.assign(rows.size(), Number());
        for (size_t index = 0; index < rows.size(); ++index) {
            AlgRow& row = rows[index];
            row.wartosc = {};
            ForecastSeries series;
            // With three years up to 2024, columns 1 to 3 stand for 2022 to 2024. Forecasts go to
            // the columns after these, so an earlier step never enters the series.
            for (int column = 1; column <= years; ++column) {
                series.values.push_back((row.*alg_year_values[column]).to_double());
                series.years.push_back(year - years + column);
            }
            std::optional<Decimal<5>> value;
            if (row.algorytm.trimmed().isEmpty()) {
                value = Decimal<5>();
            } else if (to_sum_poz(row.algorytm)) {
                // A sum of rows is computed from this step's values, so that it agrees with the
                // forecasts of the rows it adds; it needs no month of its own.
                value = computed(books.book, calculation, row.algorytm, no_period);
                row.uwagi = row.algorytm;
            } else if (!choice.from_accounts) {
                // A method named in the row goes before the one chosen for the whole forecast.
                const ForecastMethod method = row.metoda.is_named() ? row.metoda : choice.method;
                const Forecast forecast = licz_progn(method, series, year + step, step);
                value = Decimal<5>(round_double(forecast.value, value_decimals));
                row.uwagi = forecast.method;
            } else {
                value = computed(books.book, calculation, row.algorytm, forecast_month);
                row.uwagi = "wg prognoz na kontach";
            }
            // The condition is itself a formula, and its result replaces the value. It can see the
            // value only through the stored scratch result, so the storing must come first. A
            // failed value skips the condition.
            if (value && !row.warunek.trimmed().isEmpty()) {
                store_result(books.book, no_period, scratch_code, *value);
                value = computed(books.book, calculation, row.warunek, no_period);
            }
            if (!value)
                faults.failed_rows << QString::number(row.pozycja) + " (" + month_text(forecast_month) + ')';
            row.wartosc = value.value_or(Decimal<5>());
            // Set at once, so that the rows below can use it in the same step.
            calculation.rows[index] = row.wartosc;
            row.*alg_year_values[size_t(years + step)] = row.wartosc;
        }
    }
    transaction.commit();
    return faults;
}

YearEvaluation licz_rok(const AlgorithmBooks& books, std::vector<AlgRow>& rows, const ParameterValues& parameters,
                        const FiscalYear& year, const YearChoice& choice)
{
    const std::vector<Month> months = months_of(year);
    // One sheet for the year itself, then one for each year back, so a sheet's number is also how
    // many years it lies behind.
    const int sheets = !choice.year_before ? 1 : choice.older ? 5 : 2;
    YearEvaluation evaluated;
    // Everything starts at 0 in the order sheet, row, month; a month whose earlier book is missing
    // or refused simply keeps its zeros.
    evaluated.sheets.assign(size_t(sheets), std::vector<Values>(rows.size(), Values(months.size())));
    const auto take = [&](int sheet, size_t month, const Values& values) {
        for (size_t row = 0; row < rows.size(); ++row)
            evaluated.sheets[size_t(sheet)][row][month] = values[row];
    };
    for (size_t k = 0; k < months.size(); ++k)
        take(0, k,
             evaluate_rows(books.book, def_salob, books.book, rows, parameters, months[k],
                           evaluated.faults.failed_rows));

    // Each earlier book is opened once, for all the months that it holds; a month takes no year older than the
    // first one missing.
    std::map<int, std::vector<std::pair<int, size_t>>, std::greater<>> wanted;
    // For a fiscal year from 2023-07 to 2024-06, one year back means the 2022 book for July to
    // December and the 2023 book for January to June. The 2022 book then also serves January to
    // June at two years back.
    for (size_t k = 0; k < months.size(); ++k)
        for (int back = 1; back < sheets && has_year_book(books.root, months[k].year - back); ++back)
            wanted[months[k].year - back].emplace_back(back, k);
    for (const auto& [folder_year, months_wanted] : wanted) {
        // Values wait here until the whole book has been read, so a refused one leaves no part of
        // itself in the sheets. Unlike in `licz_alg`, the older books are still tried, because
        // every value has a fixed place.
        std::vector<std::pair<std::pair<int, size_t>, Values>> found;
        const auto read = read_earlier_book(books, folder_year, [&](const Book& book) {
            for (const auto& [back, k] : months_wanted) {
                const Month earlier{months[k].year - back, months[k].month};
                found.push_back({{back, k},
                                 evaluate_rows(book, other_year_period, books.book, rows, parameters, earlier,
                                               evaluated.faults.failed_rows)});
            }
        });
        if (!read) {
            evaluated.faults.left_out.push_back(read.refusal());
            continue;
        }
        for (const auto& [place, values] : found)
            take(place.first, place.second, values);
    }
    return evaluated;
}

// `rows` must be the list that was evaluated, as names and formulas are matched to the values by
// index. For a year that ends in 2024, sheet 0 becomes "rap_2024.XLS" and sheet 1 "rap_2023.XLS".
QStringList write_year_sheets(const QString& folder, const FiscalYear& year, const std::vector<AlgRow>& rows,
                              const YearEvaluation& evaluated)
{
    QStringList failed;
    for (size_t sheet = 0; sheet < evaluated.sheets.size(); ++sheet) {
        DataTable table;
        table.fields.push_back({"opis", FieldType::text, 200});
        // The first row tells the number of month columns; without rows only the two text columns
        // remain.
        const size_t months = evaluated.sheets[sheet].empty() ? 0 : evaluated.sheets[sheet].front().size();
        for (size_t k = 1; k <= months; ++k)
            table.fields.push_back({"mies_" + QString::number(k), FieldType::number, 20, value_decimals});
        table.fields.push_back({"definicja", FieldType::text, 250});
        for (size_t row = 0; row < rows.size(); ++row) {
            std::vector<Value> cells{rows[row].nazwa};
            for (const Decimal<5> value : evaluated.sheets[sheet][row])
                cells.push_back(Number(value));
            cells.push_back(rows[row].algorytm);
            table.rows.push_back(std::move(cells));
        }
        const QString path = path_in(folder, "rap_" + QString::number(year.last.year - int(sheet)) + ".XLS");
        // Caught for each file, so that one that cannot be written does not stop the others.
        try {
            write_xls(path, table);
        } catch (const Error&) {
            failed << path;
        }
    }
    return failed;
}

void fill_printed_values(std::vector<AlgRow>& rows, int years)
{
    for (AlgRow& row : rows) {
        // With three years the year before is in column 2 and the evaluated one in column 3; with
        // a single year there is none before, and 0 is printed.
        row.wartosc_a = years >= 2 ? row.*alg_year_values[size_t(years - 1)] : Decimal<5>();
        row.wartosc_b = row.*alg_year_values[size_t(std::clamp(years, 1, 9))];
    }
}

} // namespace qal
