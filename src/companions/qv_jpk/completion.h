#pragma once

#include "platform/values/result.h"

namespace qal::qv_jpk {

/// Writes, beside the JPK_V7 file `path`, a copy with the VAT return in it, and returns the copy's path.
/// Reads JPK.CONFIG and DEC_NDPL.TXT in `folder` and, as the last step, answers there in DEC_INFO.TXT.
Result<QString> complete_return(const QString& mode, const QString& folder, const QString& path);

} // namespace qal::qv_jpk
