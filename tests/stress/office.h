#pragma once

#include "platform/values/clock.h"
#include "posting/post_document.h"
#include "posting/post_file.h"
#include "shell/context.h"
#include "stress/effort.h"

// The small firm whose book the stress tests share, and the judges of that book.

namespace qal::stress {

/// The fiscal year of the book.
inline const FiscalYear office_year = FiscalYear::calendar(2025);
/// It stands still, so that an action done twice writes the same rows.
Clock office_clock();

/// The state of a program about to open the year "2025" of a working root, with nothing kept outside that root.
Context office_context(const QString& root);
/// Opens the year, the book's own unless another is named, by the steps of the program. Throws when any of them fails
/// or refuses.
void open_year(Context& context, int year = office_year.first.year);
/// Makes a verified book with a chart, all settings files and January as its active month; returns its folder.
QString make_office(const QString& root);

/// The rows of a balanced document.
std::vector<Dekret> random_document(Dice& dice, const QString& dokument);
/// Makes these rows the station's only lines.
void type_document(Station& station, const std::vector<Dekret>& rows);
/// Posts the station's lines under this document number.
Result<JournalKey> post_typed(Book& book, Station& station, const QString& dokument, Month month);
/// Posts a .QAL file.
Result<> post_table(Book& book, const QString& path, int station, Month month);

/// A digest of the active month, the structure and every row of every table.
QByteArray fingerprint(const Book& book);
/// Expects that the file is sound, that nobody holds a lock in it, and that MIESIAC.MEM agrees with it.
void expect_whole(Book& book);
/// Expects that the figures of every account in every month equal plain sums over the journal.
void expect_plain_sums(const Book& book);

} // namespace qal::stress
