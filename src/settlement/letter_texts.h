#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"

#include <optional>

// The texts of the letters to contractors keep "@DATA@" and "@KWOTA@" where the date and the sum go. Only the first
// of each is replaced, and only in capitals, so that a text may still speak of the word itself.

namespace qal {

/// The text with its first "@DATA@" replaced by the date as yyyy.mm.dd and, when an amount is given, its first
/// "@KWOTA@" by the amount with two decimals and no grouping.
QString with_placeholders(const QString& text, Date date, std::optional<Amount> amount = {});

} // namespace qal
