/*
 * Runs other programs through QProcess and finds their executables. Both ways of starting one
 * share the same preparation, which must come before the start. The waiting way then sends the
 * input, waits up to the limit and gathers both output streams into its result.
 */
#include "platform/system/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace qal {
namespace {

void prepare(QProcess& process, const Command& command)
{
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(command.folder);
    // With no input, nobody closes the write channel later, so the null device gives the program
    // its end of file at once.
    if (command.input.isEmpty())
        process.setStandardInputFile(QProcess::nullDevice());
    if (!command.environment.empty()) {
        // Setting an environment replaces the inherited one, so ours is copied first and then
        // overlaid.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : command.environment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
    }
}

QString without_exe(const QString& name)
{
    return name.endsWith(".exe", Qt::CaseInsensitive) ? name.chopped(4) : name;
}

} // namespace

bool start_program(const Command& command)
{
    QProcess process;
    prepare(process, command);
    return process.startDetached();
}

ProgramRun run_program(const Command& command, std::chrono::milliseconds time_limit)
{
    QProcess process;
    prepare(process, command);
    process.start();

    ProgramRun run;
    // The result still says `not_started` here, with exit code 0, which is why `succeeded` looks
    // at the end as well.
    if (!process.waitForStarted())
        return run;
    if (!command.input.isEmpty()) {
        process.write(command.input);
        process.closeWriteChannel();
    }

    // A limit of -1, as in `no_time_limit`, makes this wait without end.
    if (process.waitForFinished(static_cast<int>(time_limit.count()))) {
        run.end = process.exitStatus() == QProcess::NormalExit ? ProgramRun::End::exited : ProgramRun::End::crashed;
        run.exit_code = process.exitCode();
    } else {
        process.kill();
        // Lets the killed process go before its output is read; what it wrote until then is still
        // returned.
        process.waitForFinished();
        run.end = ProgramRun::End::timed_out;
    }
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

std::optional<QString> find_program(const QString& name, const QString& folder)
{
    // QDir would take an empty name for the current folder.
    if (folder.isEmpty())
        return std::nullopt;

    // Both sides lose the suffix, so a file "Tool.EXE" answers to "tool", and a file "tool" to
    // "Tool.exe".
    const QString wanted = without_exe(name);
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name)) {
        if (without_exe(file.fileName()).compare(wanted, Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return std::nullopt;
}

QString folder_on_path(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QString() : QFileInfo(found).absolutePath();
}

QString own_program_folder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace qal
