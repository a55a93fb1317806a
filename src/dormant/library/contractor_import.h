#pragma once

#include "ledger/sibling_register.h"
#include "platform/files/reading.h"
#include "platform/values/progress.h"

namespace qal {

// Contractors that another program of the family leaves in an exchange folder, one a file, go into the customers of
// the central contractor register (a sibling system's folder, as real paths).

/// What a contractor file gives the register: the customer and the fields of its card that it sets.
struct ImportedCustomer {
    SiblingCustomer customer;
    QStringList fields; ///< empty when the file names no contractor to store
};

/// The first record of a tab-separated ".KOV" file, whose texts may stand in double quotes.
Read<ImportedCustomer> czyt_kov(const InputFile& file);
static_assert(is_file_reader(czyt_kov));
/// A tagged ".XML" file, one tag a line. It names a customer to store when its number is not 0 and its type is "16"
/// or "24", or it has no type line.
Read<ImportedCustomer> czyt_kox(const InputFile& file);
static_assert(is_file_reader(czyt_kox));

/// A contractor file that an import left where it was.
struct SkippedFile {
    QString name;
    QString reason; ///< in Polish, on one line
};

/// What one import did.
struct ContractorImport {
    QStringList read;                 ///< the files read, stored and set aside under names ending in "$"
    std::vector<SkippedFile> skipped; ///< the files left in place, to be tried again by the next import
};

/// Reads every ".KOV" file and every ".XML" file of five characters' name in the exchange folder and stores each in
/// the register. A file is set aside only once it is read and stored; one that cannot be read, stored or set aside is
/// skipped with its reason and the others go on. An empty exchange folder means nothing to import.
ContractorImport imp_kov(const QString& exchange_folder, const QString& register_folder, const Progress& progress = {});

} // namespace qal
