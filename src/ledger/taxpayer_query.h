#pragma once

#include "platform/values/date.h"
#include "platform/values/result.h"

#include <QStringList>

namespace qal {

class Companions;
class Paths;

/// What the companion `de_rar_eru` is asked.
struct TaxpayerQuery {
    QString nip;
    QString bank_account;
    Date day;
};

/// What it has answered.
struct TaxpayerAnswer {
    QString text;
    QStringList name_lines; ///< four of them, or none when the answer is only a message
};

/// Where the companion lies and runs.
struct TaxpayerCompanion {
    const Companions& companions;
    QString std_ask_pth; ///< as typed, seen from the real folder `base`
    const Paths& paths;
    QString base;
    QString launch_folder; ///< where it runs and reads the installation settings
};

/// Runs the companion to its end and reads its answer. Refused, with nothing run, when `std_ask_pth` names another
/// folder for it than ours.
Result<TaxpayerAnswer> query_taxpayer(const TaxpayerQuery& query, const TaxpayerCompanion& companion);

} // namespace qal
