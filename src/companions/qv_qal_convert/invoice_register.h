#pragma once

#include "platform/files/reading.h"

#include <QStringList>

// A register of sales invoices that another program exports, turned into the fixed-width answer that the converter
// window reads: one invoice a line of 363 characters in code page 1250. docs/qv_qal_convert.md describes the
// register.

namespace qal::qv_qal_convert {

/// The code of the register's variant, the second argument.
inline constexpr auto register_variant = "REJESTR";

/// The environment variable that names the folder of the answer; the caller has resolved it to a real folder.
inline constexpr auto answer_folder_variable = "QAL_TEMP_QV";

/// The answer's name in that folder.
inline constexpr auto answer_name = "plik.txt";

/// The answer's lines, one for each invoice row of the register, in its order.
Read<QStringList> answer_lines(const InputFile& source);
static_assert(is_file_reader(answer_lines));

/// Reads the export file of the variant and writes the answer, whole, into the folder; or says why not.
Result<QString> convert(const QString& file, const QString& variant, const QString& answer_folder);

} // namespace qal::qv_qal_convert
