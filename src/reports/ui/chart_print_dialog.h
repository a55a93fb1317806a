#pragma once

namespace qal {

struct Context;

/// Runs the dialog that prints the chart of accounts, the trial balance and the yearly statements.
void drk_plkont(Context& context);

} // namespace qal
