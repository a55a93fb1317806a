#pragma once

#include "platform/values/clock.h"
#include "settlement/interest.h"
#include "settlement/pairing.h"
#include "shell/tables/settlements.h"

// Interest notes: the lines that a note charges, their registration with the marks on the charged documents and a
// CRM entry, and the archive of registered notes and payment demands.

namespace qal {

struct User;

/// A charge of the note being assembled, or a line typed by hand or taken from the note buffer.
struct NoteLine {
    QString symbol;
    QString dokument;
    Date z_dnia;
    Amount kwota;
    Date termin;    ///< the day from which interest runs
    Date data_zapl; ///< the last payment's date
    Amount odsetki;
    /// The charged journal line or additional entry; nothing for a line typed by hand or taken from the buffer.
    std::optional<RecordNo> rekord;
    Source source = Source::journal;

    /// The line counts on a registered note.
    bool is_registered() const { return rekord || !odsetki.is_zero(); }
};

/// A payment of a charge's key with the interest that it carries for that charge.
struct NotePayment {
    Zapis line;
    Amount interest;
};

/// The day from which a charge bears interest: the later of its payment term and its document date.
Date interest_start(const Zapis& charge);

/// The payments listed under the charge's key with their interest. A payment booked as an opening balance with a key
/// stands with its key document and date, so that the key date counts as its day of payment.
std::vector<NotePayment> charge_payments(const AccountSettlement& lists, const SettlementItem& charge,
                                         const InterestSettings& rates, std::vector<Refusal>* refusals = nullptr);

/// The note line of a charge with the interest of all its key's payments.
NoteLine note_line(const SettlementItem& charge, const std::vector<NotePayment>& payments);

/// The interest of the lines together.
Amount note_interest(const std::vector<NoteLine>& lines);

/// The number proposed for a new note: the last written note's number plus 1.
int propose_note_number(const Book& book);

/// Who registers or deletes, and whether that goes into the CRM.
struct NoteAuthor {
    const User& user;
    DateTime moment;
    QString std_cent_odb = "201-0000"; ///< the customers' group, which decides the CRM entries
};

/// What a note is registered as.
struct NoteHeader {
    int numer = 0;
    Date data_noty;
    Account konto;
    QString contractor; ///< the name lines 1 and 2, for the CRM entry
};

/// Registers the note in one transaction: its number taken from the table, a header whose totals are those of the
/// registered lines, a row for each line that has a source or interest, the marks on the sources and the CRM entry.
NotArch register_note(Book& book, const NoteAuthor& author, const NoteHeader& header,
                      const std::vector<NoteLine>& lines);

/// The registered notes, the newest registration first.
std::vector<NotArch> archived_notes(const Book& book);
/// A registered note's lines, in the order they were written.
std::vector<NotPart> note_parts(const Book& book, const NotArch& note);
/// A registered note's lines as a note prints them.
std::vector<NoteLine> printed_lines(const std::vector<NotPart>& parts);

/// Deletes a note and its lines in one transaction; with an author, also writes the deletion log and the CRM entry.
void delete_note(Book& book, const NotArch& note, const std::optional<NoteAuthor>& logged);

/// The registered payment demands, the highest number first.
std::vector<WezList> archived_demands(const Book& book);
/// A registered demand's items.
std::vector<WezPart> demand_items(const Book& book, const WezList& demand);
/// Deletes a demand and its items in one transaction; with an author, also writes the deletion log and the CRM entry.
void delete_demand(Book& book, const WezList& demand, const std::optional<NoteAuthor>& logged);

} // namespace qal
