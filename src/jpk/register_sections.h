#pragma once

#include "jpk/document.h"
#include "jpk/job.h"
#include "shell/book.h"

namespace qal {

/// Appends the month's sales and purchases with their control sums, in the layout of the job's kind and variant.
/// Refused when an entry has no date.
Result<> write_register_sections(const Book& book, const JpkJob& job, JpkDocument& document);

} // namespace qal
