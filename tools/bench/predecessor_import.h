#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// A DOS book made of the first 100,000 journal lines of `book` with its chart and contractor cards, in code page 852,
/// imported into a book of its year in `folder`.
Duration predecessor_import(const Book& book, const QString& folder);

} // namespace qal::bench
