#include "platform/files/workbook.h"

#include "platform/files/sheet_stream.h"
#include "platform/system/program.h"

#include <QDir>

namespace qal {
namespace {

constexpr auto reader_name = "qal-workbook";
// A sheet of 65,536 full rows is read in seconds; a reader that is still busy after this has lost its way in a
// damaged file.
constexpr std::chrono::minutes workbook_time_limit{2};

} // namespace

std::optional<QString> workbook_reader_program()
{
    if (auto beside = find_program(reader_name, own_program_folder()))
        return beside;
    return find_program(reader_name, QDir::cleanPath(own_program_folder() + "/.."));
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
