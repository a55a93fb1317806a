#pragma once

#include "vat/entry.h"

#include <set>

namespace qal {

/// The days `from` to `to`, both included. The empty date precedes all others, at either end.
struct DayRange {
    Date from;
    Date to;

    bool contains(Date date) const { return from <= date && date <= to; }
};

/// Which entries a printout or a summary takes.
struct EntrySelection {
    std::optional<Month> month;                                  ///< one register month, or else `months` of any year
    std::set<int> months{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; ///< heeded only without `month`
    DayRange document_dates;
    DayRange register_dates;
    QString nip; ///< only this contractor; separators do not count, and an empty one takes all
};

/// Refuses a single month outside 1 to 12.
Result<> check_selection(const EntrySelection& selection);

/// An entry as a printout shows it.
struct PrintedEntry {
    VatEntry entry;
    QString contractor;
    QString nip;
    QString jpk_codes;
};

/// The selected entries of a register, in the order in which they were stored.
std::vector<PrintedEntry> select_entries(const Book& book, const VatRegister& from, const EntrySelection& selection);
/// The sums of the selected entries of a register, as stored.
VatAmounts sum_entries(const Book& book, const VatRegister& from, const EntrySelection& selection);

/// One line of the summary of all registers of a kind.
struct RegisterSum {
    VatRegister summed;
    VatAmounts amounts;
};

/// The sums of every register of a kind. The nets and the VAT of withdrawn VAT change their sign; its gross does not.
std::vector<RegisterSum> sum_registers(const Book& book, RegisterKind kind, const EntrySelection& selection);

} // namespace qal
