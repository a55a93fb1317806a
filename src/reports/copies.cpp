/*
 * Writes a table of rows as DBF, XLS or XML and reports a failure as a refusal. The naming
 * functions pair a path with a format, and the two public writers hand that pair to one common
 * writer with their code pages. The format in the pair, not the extension in the path, decides
 * what is written.
 */
#include "reports/copies.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/files/xml_table.h"
#include "platform/values/error.h"
#include "shell/texts.h"

#include <QDir>

namespace qal {
namespace {

QString extension(CopyFormat format)
{
    return format == CopyFormat::dbf ? ".dbf" : format == CopyFormat::xls ? ".xls" : ".xml";
}

/// A copy that fails is a refusal rather than an error, because the printout that goes with it is still wanted.
Result<> write_copy(const CopyFile& file, const TableView& rows, CodePage dbf_page, CodePage xls_page,
                    const QString& xml_row)
{
    try {
        // Inside the try, so that an Error from making the folder becomes the same refusal as one
        // from writing the file.
        make_folder(QFileInfo(file.path).path());
        if (file.format == CopyFormat::dbf)
            write_dbf(file.path, rows, {dbf_page});
        else if (file.format == CopyFormat::xls)
            write_xls(file.path, rows, xls_page);
        else
            write_xml_table(file.path, xml_row, rows);
        return {};
    } catch (const Error& error) {
        return Refusal{"Nie udało się zapisać pliku: " + file.path + '\n' + error.message(), "Nic z tego..."};
    }
}

} // namespace

CopyFile report_copy(const QString& folder, const QString& name, CopyFormat format)
{
    return {path_in(folder, plain_file_name(name) + extension(format)), format};
}

QString chart_copy_name(const QString& typed)
{
    // Trimmed before the blanks are filled, so a name of blanks alone ends as "RAP" and not as a
    // row of underscores.
    const QString name = fill_space(plain_file_name(typed).trimmed());
    return name.isEmpty() ? "RAP" : name;
}

CopyFile chart_copy(const QString& folder, const QString& typed_name, CopyFormat format)
{
    return {path_in(folder, chart_copy_name(typed_name) + extension(format).toUpper()), format};
}

Result<> write_report_copy(const CopyFile& file, const TableView& rows, CodePage page)
{
    return write_copy(file, rows, page, page, {});
}

Result<> write_chart_copy(const CopyFile& file, const TableView& rows, const QString& xml_row)
{
    // Only the DBF is written in code page 852; the XLS gets 1250, and the XML writer is given no
    // page.
    return write_copy(file, rows, CodePage::latin_852, CodePage::windows_1250, xml_row);
}

void prepare_copy_folder(const QString& folder)
{
    QDir().mkpath(folder);
}

} // namespace qal
