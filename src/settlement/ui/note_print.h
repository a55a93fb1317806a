#pragma once

#include "platform/print/report.h"
#include "settlement/interest_notes.h"

namespace qal {

struct SettlementShare;

/// An interest note as it is printed: from the note builder or again from the archive.
struct NoteLetter {
    int numer = 0;
    Date data_noty;
    Account konto;
    std::array<QString, 4> addressee; ///< the contractor's name lines
    std::vector<NoteLine> lines;      ///< only the lines with interest are printed
};

/// `drk_not` with the copy's caption, "Oryginał" or "Kopia".
print::Report drk_not(const SettlementShare& share, const NoteLetter& note, const QString& copy);

/// Prints the note as "Oryginał", then as "Kopia", each through its own printer dialog, either of which may be
/// cancelled.
void print_note(const SettlementShare& share, const NoteLetter& note);

} // namespace qal
