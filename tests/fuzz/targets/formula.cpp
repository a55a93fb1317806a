#include "ledger/formula.h"
#include "fuzz/fuzz_target.h"

#include <cmath>

using namespace qal;

// A formula of a calculation algorithm as the user types it: checked, its references moved, and worked out.
QAL_FUZZ_TARGET(formula)
{
    const QString formula = QString::fromUtf8(input);
    (void)test_form(formula, 3);
    (void)cnv_la(formula, 1, RowChange::inserted);
    (void)cnv_la(formula, 2, RowChange::removed);
    Calculation calculation{
        .rows = {Number{1250, 2}, Number{-3, 0}}, .parameters = {Number{23, 0}}, .results = results_in(fuzz::book())};
    const Result<double> value = oblicz(fuzz::book(), calculation, formula, {2025, 3});
    if (value && !std::isfinite(*value))
        throw std::logic_error("a formula gave " + std::to_string(*value));
}
