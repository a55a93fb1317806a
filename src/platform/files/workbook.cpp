#include "platform/files/workbook.h"

#include "platform/files/sheet_stream.h"
#include "platform/system/program.h"

namespace qal {
namespace {

constexpr auto reader_name = "qal-workbook";
// A sheet of 65,536 full rows is read in seconds; a reader that is still busy after this has lost its way in a
// damaged file.
constexpr std::chrono::minutes workbook_time_limit{2};

/// Where the reader is sought; empty for the running program's own folder.
QString& reader_folder()
{
    static QString folder;
    return folder;
}

} // namespace

std::optional<QString> workbook_reader_program()
{
    return find_program(reader_name, reader_folder().isEmpty() ? own_program_folder() : reader_folder());
}

void seek_workbook_reader_in(const QString& folder)
{
    reader_folder() = folder;
}

Read<std::vector<SheetRow>> read_first_sheet(const QString& path)
{
    const auto program = workbook_reader_program();
    if (!program)
        return Unreadable::at({path, {}}, FilePart::file, 0,
                              QString("Brak programu %1, który czyta arkusze.").arg(reader_name));
    return rows_of_reader_run({path, {}}, run_program({*program, {path}}, workbook_time_limit));
}

Read<std::vector<SheetRow>> rows_of_reader_run(const InputFile& source, const ProgramRun& run)
{
    const auto refused = [&](const QString& reason) { return Unreadable::at(source, FilePart::file, 0, reason); };
    const QString unreadable = "Plik XLS ma błędny format - nie można go wczytać...";
    if (run.end == ProgramRun::End::exited && run.exit_code == unreadable_workbook_status) {
        const QString reason = QString::fromUtf8(run.errors).trimmed();
        return refused(reason.isEmpty() ? unreadable : reason);
    }
    if (!run.succeeded())
        return refused(unreadable);
    auto rows = rows_of_sheet_stream(run.output);
    if (!rows)
        return refused(unreadable);
    return std::move(*rows);
}

} // namespace qal
