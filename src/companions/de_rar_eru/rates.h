#pragma once

#include "platform/values/date.h"
#include "platform/values/error.h"
#include "platform/values/result.h"

#include <QByteArray>

#include <chrono>
#include <functional>

namespace qal::de_rar_eru {

/// Fetches the national bank's average-rate tables (A) and buy/sell tables (C) published from `from` to `to` at the
/// address `service`, and gives them as the lines of the rates answer: type, date, table number, code, name, rate 1
/// and rate 2, separated by tabs, in code page 1250. Any failure refuses the whole range, so that no half table is
/// ever answered. A failed connection's own words go to `log`.
Result<QByteArray> fetch_rate_lines(const QString& service, Date from, Date to, std::chrono::milliseconds time_limit,
                                    const std::function<void(const Error&)>& log);

} // namespace qal::de_rar_eru
