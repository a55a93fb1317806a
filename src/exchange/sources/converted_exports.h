#pragma once

#include "exchange/sources/invoice_postings.h"
#include "platform/files/reading.h"
#include "platform/system/companions.h"

// Sales invoices that another program exports in a form that we do not read ourselves: our companion qv_qal_convert
// turns the file into a fixed-width answer, "plik.txt" in the answers' folder, one invoice a line, which the user
// may correct before the invoices are posted one file a day.

namespace qal {

class Paths;

/// A line of the converter's answer, `TRG`.
#define CONVERTED_ROW_FIELDS(FIELD) \
    FIELD(dat1, C<10>)              \
    FIELD(dat2, C<10>)              \
    FIELD(dokument, C<20>)          \
    FIELD(nazwa, C<30>)             \
    FIELD(nazwa_1, C<60>)           \
    FIELD(nazwa_2, C<60>)           \
    FIELD(nazwa_3, C<60>)           \
    FIELD(nazwa_4, C<60>)           \
    FIELD(nip, C<15>)               \
    FIELD(netto, N<12, 2>)          \
    FIELD(vat, N<12, 2>)            \
    FIELD(brutto, N<12, 2>)         \
    FIELD(stawka, N<2>)
QAL_ROW(ConvertedRow, CONVERTED_ROW_FIELDS);

/// The code that tells the converter which export it is given: the documented invoice register.
inline constexpr auto converter_variant = "REJESTR";

/// Where the converter is and where it answers, as the settings give them.
struct ConverterPlace {
    QString companions;       ///< `std_ask_pth`, as typed
    QString answers;          ///< the answers' folder, as typed: "c:\temp_qv"
    const Companions& beside; ///< where the converter must lie
};

/// Starts the converter on the export file and waits for it, its earlier answer erased first. The rows of its
/// answer; "Nie uzyskano odpowiedzi..." when it leaves none, with what it said about why. Refused, with nothing run,
/// when the converter is missing or `std_ask_pth` names another folder for it than ours.
Result<std::vector<ConvertedRow>> run_converter(const QString& export_file, const ConverterPlace& place,
                                                const Paths& paths, const QString& base);

/// The rows of an answer: fixed-width fields by their positions, in code page 1250; an empty amount is 0. A line that
/// ends before its amounts, or whose amount is not a number, refuses the answer at its line.
Read<std::vector<ConvertedRow>> converted_rows(const InputFile& answer);
static_assert(is_file_reader(converted_rows));

/// The invoices of the rows: one date a file, "FV" sales with their rate in the description.
std::vector<Invoice> converted_invoices(const std::vector<ConvertedRow>& rows);

/// The rules of the run: "FS" files whose customer lines carry the names, those of a known customer's card.
InvoiceRules converted_rules(const QString& customers, const Account& revenue, const Account& vat);

} // namespace qal
