#pragma once

#include "platform/files/data_table.h"
#include "platform/values/code_page.h"
#include "platform/values/result.h"

namespace qal {

/// Where the copies of reports go until the user names another folder.
inline constexpr const char* default_copy_folder = "C:\\raporty";

/// The wait line while a copy is written.
inline constexpr const char* generating_file = "Generowanie pliku, czekaj...";

enum class CopyFormat { dbf, xls, xml };

/// A file copy of a report's rows.
struct CopyFile {
    QString path; ///< a real path
    CopyFormat format = CopyFormat::xls;
};

/// The copy of a current report in a real folder: `name`, cleared of path characters, and ".dbf" or ".xls".
CopyFile report_copy(const QString& folder, const QString& name, CopyFormat format);
/// The name that a chart printout's copy gets for what the user typed: blanks become "_", nothing becomes "RAP".
QString chart_copy_name(const QString& typed);
/// The copy of a chart printout in a real folder, with ".DBF", ".XLS" or ".XML".
CopyFile chart_copy(const QString& folder, const QString& typed_name, CopyFormat format);

/// Writes a current report's copy, making its folder, with its texts in that code page. The refusal names the file.
Result<> write_report_copy(const CopyFile& file, const TableView& rows, CodePage page = CodePage::windows_1250);
/// The same for a chart printout, whose tables go to programs that expect code page 852.
Result<> write_chart_copy(const CopyFile& file, const TableView& rows, const QString& xml_row = "rob");

/// Makes a folder for later copies. Failing is of no consequence until one is written.
void prepare_copy_folder(const QString& folder);

} // namespace qal
