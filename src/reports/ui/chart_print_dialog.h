#pragma once

namespace qal {

struct ReportWork;

/// Runs the dialog that prints the chart of accounts, the trial balance and the yearly statements.
void drk_plkont(const ReportWork& work);

} // namespace qal
