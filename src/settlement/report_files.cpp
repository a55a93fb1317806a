/*
 * Works out where a report copy goes and writes it in the chosen format, handing a failure back as
 * a Refusal instead of letting the Error escape.
 */
#include "settlement/report_files.h"

#include "platform/files/csv.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/values/error.h"

#include <QFileInfo>

namespace qal {

QString ReportFile::path() const
{
    // Indexed by ReportFormat's value, so both must keep the same order: dbf is 1 and gives
    // ".DBF".
    constexpr const char* extensions[] = {".XLS", ".DBF", ".CSV"};
    return path_in(folder, plain_file_name(name) + extensions[int(format)]);
}

Result<> write_report_file(const ReportFile& file, const TableView& rows)
{
    const QString path = file.path();
    try {
        // The folder is made inside the try, so an Error from this step also ends in the refusal.
        make_folder(QFileInfo(path).path());
        switch (file.format) {
        case ReportFormat::xls:
            write_xls(path, rows);
            break;
        case ReportFormat::dbf:
            write_dbf(path, rows, {.page = CodePage::windows_1250, .marked = true, .with_times = file.with_times});
            break;
        case ReportFormat::csv:
            write_csv(path, rows);
            break;
        }
        return {};
    } catch (const Error& error) {
        return Refusal{"Nie udało się zapisać pliku: " + path + '\n' + error.message(), "Nic z tego..."};
    }
}

} // namespace qal
