#pragma once

#include "platform/values/date.h"
#include "platform/values/error.h"
#include "platform/values/result.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace qal::de_rar_eru {

/// What the register of VAT taxpayers knows of one of them. Each text is a single line.
struct Taxpayer {
    QString name;
    QString address; ///< "street and number, postal code and town"
    QString nip;
    QString regon;
    QString krs;
    QString vat_status;
    QStringList bank_accounts;
    bool has_virtual_accounts = false;
};

/// Asks the register at the address `service` for a taxpayer as of a day. The refusal is one line.
/// A failed connection's own words go to `log`.
Result<Taxpayer> find_taxpayer(const QString& service, const QString& nip, Date day,
                               std::chrono::milliseconds time_limit, const std::function<void(const Error&)>& log);

} // namespace qal::de_rar_eru
