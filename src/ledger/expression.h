#pragma once

#include "platform/values/result.h"

namespace qal {

/// Computes an arithmetic expression, or says why it cannot.
///
/// From the highest precedence: a sign; `**`; `*` `/`; `+` `-`; `=` `==` `<>` `<` `>` `<=` `>=`; NOT; AND; OR.
/// Comparisons, logic, .T. and .F. are worth 1 or 0. The functions are ABS, INT, SIGN, SQRT, ROUND(x, places),
/// MOD(x, y), MIN and MAX (two or more values) and IIF(condition, yes, no); no other name exists.
Result<double> compute_expression(QStringView text);

/// The refusal of a formula that cannot be computed for this reason.
Refusal formula_failure(const QString& reason);

} // namespace qal
