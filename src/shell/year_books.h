#pragma once

#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/working_root.h"

#include <functional>

namespace qal {

/// Whether a year folder of the working root holds a book.
bool has_year_book(const WorkingRoot& root, int year);

/// Reads another year's book: opened read-only beside the open one, handed to `read`, and closed as soon as `read`
/// returns, so that it never holds up that year's maintenance. The open book's own folder is read through the open
/// book. A book that cannot be opened or read is refused with a message naming its year; what `read` gathered from it
/// before the failure is then the caller's to drop.
Result<> read_year_book(const WorkingRoot& root, const Book& open_book, int year,
                        const std::function<void(const Book&)>& read);

} // namespace qal
