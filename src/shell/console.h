#pragma once

#include <QString>

#include <functional>
#include <map>

namespace qal {

class Book;

/// What the console calls by name.
class ConsoleProcedure {
public:
    ConsoleProcedure() = default;
    /// A procedure that takes nothing and shows its own outcome.
    template <std::invocable Action>
    ConsoleProcedure(Action action)
        : call_([action](const QString&) {
              action();
              return QString();
          })
    {
    }
    /// A function of the rest of the line, whose result goes to the log.
    template <std::invocable<const QString&> Function>
    ConsoleProcedure(Function function) : call_(std::move(function))
    {
    }

    /// Runs it and returns the text for the log.
    QString operator()(const QString& argument) const { return call_(argument); }

private:
    std::function<QString(const QString&)> call_;
};

/// The console's procedures under their names, in small letters.
using ConsoleProcedures = std::map<QString, ConsoleProcedure>;

/// Runs one console line and returns what to show for it: a procedure's name with its argument after a blank, "?" for
/// the list of names, or else an SQL statement. A line that fails returns the reason.
QString run_console_line(Book& book, const ConsoleProcedures& procedures, const QString& line);

} // namespace qal
