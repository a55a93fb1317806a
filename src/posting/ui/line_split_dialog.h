#pragma once

#include "platform/values/row.h"

namespace qal {

class Book;
struct LedgerFlags;
class PostingFile;

/// Lets the user spread a line of the file over further lines; false when the file was left as it was.
bool deks_kst(Book& book, const LedgerFlags& flags, PostingFile& file, RecordNo line);

} // namespace qal
