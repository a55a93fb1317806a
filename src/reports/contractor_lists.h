#pragma once

#include "platform/values/result.h"
#include "platform/values/row.h"

// The customers' and suppliers' accounts with their cards as two XML files, to carry them into another book.

namespace qal {

class Book;
struct GeneralSettings;

#define CONTRACTOR_FIELDS(FIELD)                        \
    FIELD(konto, C<60>)                                 \
    FIELD(nazwa, C<60>) /* the account's description */ \
    FIELD(nazwa_1, C<60>)                               \
    FIELD(nazwa_2, C<60>)                               \
    FIELD(nazwa_3, C<60>)                               \
    FIELD(nazwa_4, C<60>)                               \
    FIELD(nip, C<60>)
/// One account of a list. Its number is wider than a real one, so that an overlong one is seen rather than cut.
QAL_ROW(ListedContractor, CONTRACTOR_FIELDS);

enum class ContractorList { customers, suppliers };

/// The real path of "QAL_ODB.XML" or "QAL_DST.XML" in a real folder.
QString contractor_list_path(const QString& folder, ContractorList list);

/// Writes both lists, even empty ones, choosing the accounts by the prefixes of the settings.
Result<> gen_ktrx(const Book& book, const GeneralSettings& settings, const QString& folder);

/// Adds the accounts and cards that the book lacks and changes no others. A faulty list is refused whole.
Result<> import_contractors(Book& book, const QString& folder, ContractorList list);

} // namespace qal
