#pragma once

#include "reports/ui/journal_block.h"

namespace qal {

/// "Raporty bieżące": one framed block for each kind of report. Every block resets its own defaults on activation.
class CurrentReportsPage : public ui::Page {
public:
    CurrentReportsPage(const ReportWork& work, JournalPrinted journal_printed);
};

} // namespace qal
