#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// A DOS book in `folder` made of the first 100,000 journal lines of `book` with its chart and contractor cards, in
/// code page 852, and an empty book of its year beside it.
void make_predecessor_book(const Book& book, const QString& folder);

/// The DOS book of `make_predecessor_book` imported into the empty book.
Duration predecessor_import(const QString& folder);

} // namespace qal::bench
