#pragma once

#include "shell/settings/exchange_settings.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/report_settings.h"
#include "shell/settings/settlement_settings.h"
#include "shell/settings/vat_switches.h"

namespace qal {

/// The families of one year folder, read when its book is opened.
struct YearSettings {
    GeneralSettings general;
    RevenueLedgerAccounts revenue_ledger;
    MonthColours colours;
    VatSwitches vat;
    SourceSettings sources;
    MarkingsMap markings;
    TransferSettings transfer;
    AlgorithmFolder algorithms;
    SettlementSettings settlements;
    InterestSettings interest;
};

} // namespace qal
