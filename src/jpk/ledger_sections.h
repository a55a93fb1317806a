#pragma once

#include "jpk/document.h"
#include "platform/values/result.h"
#include "shell/book.h"

namespace qal {

/// Appends the sections of JPK_KR: the chart with its balances, the month's documents and their lines.
/// Refused when one of them would be empty, which the schema does not allow.
Result<> write_ledger_sections(const Book& book, Month month, JpkDocument& document);

} // namespace qal
