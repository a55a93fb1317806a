#pragma once

#include "jpk/audit_file.h"

namespace qal {

/// Writes into the real `folder` a file of the withdrawn form JPK_VAT (2) with only its header and its taxpayer.
Result<AuditFile> write_header_only_file(const ServedCompany& company, Month month, DateTime now,
                                         const QString& folder);

} // namespace qal
