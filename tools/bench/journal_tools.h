#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// "Usuń" of the options page over the minute after the book's last line: the count, then the removal, each of which
/// passes over the whole journal. Nothing is registered then, so the book stays as it was.
Duration removal_pass(Book& book);
/// The clean-up of card re-postings over the whole journal.
Duration card_cleanup_pass(Book& book);

} // namespace qal::bench
