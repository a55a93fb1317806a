#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace qal {

/// Another program with its arguments. No shell stands in between, so an argument is never interpreted.
struct Command {
    QString program;
    QStringList arguments;
    QString folder = {};   ///< where it runs; empty means our own current folder
    QByteArray input = {}; ///< what it reads on its standard input, such as a secret kept off the command line
    /// Variables set for it on top of our own environment.
    std::vector<std::pair<QString, QString>> environment = {};
};

/// How a program that we waited for ended, and what it wrote.
struct ProgramRun {
    enum class End { exited, not_started, crashed, timed_out };

    End end = End::not_started;
    int exit_code = 0;
    QByteArray output;
    QByteArray errors;

    /// The program ran to its end and returned 0.
    bool succeeded() const { return end == End::exited && exit_code == 0; }
};

/// Starts the program and lets it run on its own; false when it could not be started.
[[nodiscard]] bool start_program(const Command& command);

/// The time limit of a program that may take as long as it needs.
inline constexpr std::chrono::milliseconds no_time_limit{-1};

/// Runs the program to its end without entering the event loop; kills it when the time is up.
[[nodiscard]] ProgramRun run_program(const Command& command, std::chrono::milliseconds time_limit);

/// The executable `name` in a real folder, in any letter case, with or without ".exe".
std::optional<QString> find_program(const QString& name, const QString& folder);

/// The folder of the program `name` that the system finds on its search path; empty when it finds none.
QString folder_on_path(const QString& name);

/// The folder that holds the running binary.
QString own_program_folder();

} // namespace qal
