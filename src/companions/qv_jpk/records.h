#pragma once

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

/// Reads the content of a JPK_V7 file. Throws an Error that names `path` when it is not one.
Records read_records(const QByteArray& content, const QString& path);

} // namespace qal::qv_jpk
