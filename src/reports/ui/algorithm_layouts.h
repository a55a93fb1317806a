#pragma once

#include "platform/print/report.h"
#include "reports/algorithm_files.h"

namespace qal {

/// What heads every printout of an algorithm: its stem (`plk_alg`) and its title (`opis_alg`).
struct PrintedAlgorithm {
    QString plk_alg;
    QString opis_alg;
};

/// A parameter as the parameter editor shows it.
struct ParameterRow {
    int pozycja = 0;
    QString nazwa;
    Decimal<5> wartosc;
};

/// The rows' definitions.
print::Report drk_alg_def(const print::Letterhead& letterhead, const PrintedAlgorithm& algorithm,
                          const std::vector<AlgRow>& rows);
/// The parameters that have a name or a value.
print::Report drk_alg_par(const print::Letterhead& letterhead, const PrintedAlgorithm& algorithm,
                          const std::vector<ParameterRow>& parameters);

/// What the results' printouts show besides the rows.
struct PrintedResults {
    QString al_rok1; ///< "2024 - 03"
    QString al_rok2; ///< "2025 - 03"
    Date data_akt;
    QString wskaz; ///< the parameters read
};
/// The active rows' values of one year (`dr_algw`) or, with the year before, of two (`dr_algw2`).
print::Report dr_algw(const print::Letterhead& letterhead, const PrintedAlgorithm& algorithm,
                      const PrintedResults& results, const std::vector<AlgRow>& rows, bool with_year_before);

} // namespace qal
