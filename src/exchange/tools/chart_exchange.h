#pragma once

#include "ledger/chart_file.h"
#include "platform/files/reading.h"
#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/tables/documents.h"

// The chart with its contractor cards, and the list of posting categories, carried from one book to another through
// the exchange files DEF_KNT.DBF with DEF_ADR.DBF, and KAT_LIST.DBF; each run is limited by an account mask.
//
//     if (auto written = export_chart(book, folder, mask); !written)
//         refuse(written.refusal());

namespace qal {

/// Writes the accounts that fit the mask, parents included, to DEF_KNT.DBF of a real folder, which is made when
/// missing, and their contractor cards to DEF_ADR.DBF.
Result<> export_chart(const Book& book, const QString& folder, const QString& mask);
/// Writes the categories whose own mask fits the mask, character by character, to KAT_LIST.DBF.
Result<> export_categories(const Book& book, const QString& folder, const QString& mask);

/// Adds the file's accounts that fit the mask and that the chart lacks, gives those that hold only the placeholder
/// description "!!!" the file's description and kinds, and adds the cards of the accounts that have none; in one
/// transaction. Refused when the folder has no DEF_KNT.DBF.
Result<> import_chart_part(Book& book, const QString& folder, const QString& mask);
/// The categories of a KAT_LIST.DBF, refused at the record that cannot be read.
Read<std::vector<Kategor>> read_categories(const InputFile& file);
static_assert(is_file_reader(read_categories));
/// Adds the file's categories that fit the mask and the list lacks, and gives all of them the file's description;
/// in one transaction. A folder without KAT_LIST.DBF adds nothing; a file that cannot be read is refused, naming it.
Result<> import_categories(Book& book, const QString& folder, const QString& mask);

} // namespace qal
