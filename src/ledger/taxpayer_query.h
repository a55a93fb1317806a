#pragma once

#include "platform/values/date.h"
#include "platform/values/result.h"

#include <QStringList>

namespace qal {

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

/// Runs the companion to its end and reads its answer. `std_ask_pth` is as typed, seen from the real folder `base`.
/// The companion runs in the launch folder, whose installation settings it reads.
Result<TaxpayerAnswer> query_taxpayer(const TaxpayerQuery& query, const QString& std_ask_pth, const Paths& paths,
                                      const QString& base, const QString& launch_folder);

} // namespace qal
