#pragma once

#include "platform/values/clock.h"
#include "shell/book.h"

#include <functional>

namespace qal {

/// The station named in the posting lock; 0 when it is free.
int posting_lock_holder(const Book& book);

/// Frees the posting lock, whoever holds it.
void release_posting_lock(Book& book, DateTime now);

/// Runs `work` as one transaction under the posting lock. The lock is taken and freed inside it, so that neither a
/// failure nor a crash leaves it held. False, with nothing changed, when it is held or another copy is writing.
bool under_posting_lock(Book& book, int station, const Clock& clock, const std::function<void()>& work);

} // namespace qal
