#pragma once

#include "platform/files/data_table.h"
#include "platform/values/result.h"

namespace qal {

/// The formats of the settlement reports' copies, in the order in which the dialog offers them.
enum class ReportFormat { xls, dbf, csv };

/// A copy of a settlement report: the real folder, the name without extension and the format.
struct ReportFile {
    QString folder;
    QString name;
    ReportFormat format = ReportFormat::xls;
    bool with_times = false; ///< a DBF copy keeps date-times, as a table of version 0x30

    /// The real path, with ".XLS", ".DBF" or ".CSV".
    QString path() const;
};

/// Writes the copy in code page 1250, replacing an older one whole. The refusal names the file, because the printout
/// that goes with the copy is still wanted.
Result<> write_report_file(const ReportFile& file, const TableView& rows);

} // namespace qal
