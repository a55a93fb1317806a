#pragma once

#include "platform/print/report.h"
#include "settlement/settlement_reports.h"

namespace qal {

/// "Stan rozliczeń": each account's open charges and payments, an account to a group.
print::Report drk_rozl(const print::Letterhead& letterhead, const std::vector<StateRow>& rows, Date data_zaps,
                       const QString& ops_rozl);
/// "Struktura czasowa" as a list of firms: each account's open amounts by age.
print::Report drk_stru(const print::Letterhead& letterhead, const std::vector<FirmRow>& firms, const QString& dops,
                       const AgeRanges& ranges);
/// "Struktura czasowa" as a list of invoices, an account to a group.
print::Report drk_czas(const print::Letterhead& letterhead, const std::vector<AgeingRow>& rows, const QString& dops,
                       const AgeRanges& ranges);

} // namespace qal
