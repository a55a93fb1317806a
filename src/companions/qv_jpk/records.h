#pragma once

#include "platform/files/reading.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

#include <map>

namespace qal::qv_jpk {

/// The sums of the rows' K_ elements, by the element's number.
using RecordSums = std::map<int, Amount>;

/// What a return needs of one JPK_V7 file.
struct Records {
    QString form_code; ///< such as "JPK_V7M (2)"
    QString prefix;    ///< of the document's elements: "tns:" or nothing
    Month month;
    bool has_return = false;
    RecordSums sums; ///< without the invoices marked FP, whose sales the till's report already holds
};

/// Reads a JPK_V7 file; refused at the line where it is malformed or holds an amount that is none, and as a whole
/// when it is another kind of file.
Read<Records> read_records(const InputFile& file);
static_assert(is_file_reader(read_records));

} // namespace qal::qv_jpk
