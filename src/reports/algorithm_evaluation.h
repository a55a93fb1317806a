#pragma once

#include "platform/values/date.h"
#include "reports/algorithm_files.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"
#include "shell/working_root.h"

#include <QStringList>

#include <functional>

namespace qal {

/// Where an evaluation reads and writes: the open book, whose `WYNIKI` takes every result, and the working root,
/// whose year folders hold the earlier years' books.
struct AlgorithmBooks {
    Book& book;
    const WorkingRoot& root;
    /// Tells the user what the evaluation waits for while it opens an earlier year's book.
    std::function<void(const QString&)> tell = {};
};

/// Which earlier years an evaluation takes besides the one asked for.
struct YearChoice {
    bool year_before = false; ///< "dołącz rok"
    bool older = false;       ///< "dołącz starsze": up to four years
};

/// What went wrong in an evaluation without stopping it.
struct EvaluationFaults {
    QStringList failed_rows;       ///< "3 (2024-03)": rows whose formula or condition could not be computed
    std::vector<Refusal> left_out; ///< the years whose book could not be read

    bool empty() const { return failed_rows.isEmpty() && left_out.empty(); }
    /// One message for the failed rows.
    QString text() const;
};

/// What a month's evaluation leaves beside the rows' values.
struct MonthEvaluation {
    Month month;
    int years = 1; ///< `ile_lat`: the years computed, the asked one in column `years`
    Date data_akt; ///< the last day of the month, or today when that comes first
    QString wskaz; ///< the parameters read, in the order of first use: "P05|P01|"
    EvaluationFaults faults;
};

/// Computes every row for the month and for the chosen earlier years at the same month, each earlier year from its
/// own book. A row's value goes to `wartosc` (that of the year computed last) and to the year columns, oldest first;
/// a row with a result code stores it in the open book's `WYNIKI`. A row that cannot be computed gets 0 and stores
/// nothing; the others go on.
MonthEvaluation licz_alg(const AlgorithmBooks& books, std::vector<AlgRow>& rows, const ParameterValues& parameters,
                         Month month, const YearChoice& choice, Date today);

/// How the rows that are not sums of others are forecast.
struct ForecastChoice {
    bool from_accounts = true; ///< "prognoza z kont": their formulas over the accounts' forecasts
    ForecastMethod method = ForecastMethod::linear_regression; ///< otherwise, for rows without a method of their own
};

/// Forecasts three years after a month's evaluation into the columns after its years, with the method in `uwagi`.
/// Nothing is stored but the scratch result (0, 0, "W99") through which a condition sees the forecast value.
EvaluationFaults licz_prog(const AlgorithmBooks& books, std::vector<AlgRow>& rows, const ParameterValues& parameters,
                           const MonthEvaluation& evaluated, const ForecastChoice& choice);

/// The whole fiscal year: each row's value of each month, for this year and for the chosen earlier ones.
struct YearEvaluation {
    /// One sheet for each year, this year's first; in each a row's values, one for each month of the fiscal year.
    std::vector<std::vector<std::vector<Decimal<5>>>> sheets;
    EvaluationFaults faults;
};
YearEvaluation licz_rok(const AlgorithmBooks& books, std::vector<AlgRow>& rows, const ParameterValues& parameters,
                        const FiscalYear& year, const YearChoice& choice);

/// Writes the sheets as "rap_" and the year ".XLS" in the folder, the fiscal year's last year first. Gives the paths
/// that could not be written; the others are written all the same.
QStringList write_year_sheets(const QString& folder, const FiscalYear& year, const std::vector<AlgRow>& rows,
                              const YearEvaluation& evaluated);

/// Fills `wartosc_a` and `wartosc_b` for printing: the year before and the year evaluated.
void fill_printed_values(std::vector<AlgRow>& rows, int years);

} // namespace qal
