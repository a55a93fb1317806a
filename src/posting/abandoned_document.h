#pragma once

#include "shell/book.h"
#include "vat/entry.h"

#include <vector>

namespace qal {

/// Takes the journal link away from the register entries that were saved while a document was typed, once that
/// document has been abandoned. Each took as its link the key that the document was to get, and the station's next
/// document would get that key and with it entries that are not its own. An entry whose link names a document that
/// the journal holds keeps it.
void unlink_abandoned_entries(Book& book, const std::vector<EntryKey>& entries);

} // namespace qal
