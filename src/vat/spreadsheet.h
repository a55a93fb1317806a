#pragma once

#include "vat/registers.h"

namespace qal {

/// The name of a register's workbook without its extension: "REJ_Z_05".
QString workbook_name(const VatRegister& exported);

/// Writes all entries of a register as a workbook into a real folder, which is made when missing.
Result<> export_register(const Book& book, const VatRegister& exported, const QString& folder);

} // namespace qal
