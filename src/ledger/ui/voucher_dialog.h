#pragma once

#include "ledger/journal.h"

namespace qal {

class Book;
struct Clipboard;
struct GeneralSettings;
class Paths;
struct PrintedBy;

/// Shows a posted document as a voucher, to be printed, copied to the clipboard, saved or given new line numbers.
/// The user's folder of `printer` is where a voucher is saved.
void pk_drk(Book& book, const PrintedBy& printer, const GeneralSettings& general, Clipboard& clipboard,
            const Paths& paths, const JournalKey& document);

} // namespace qal
