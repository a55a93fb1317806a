#pragma once

#include <QString>

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>

namespace qal {

class Book;
struct GeneralSettings;
struct User;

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

/// The console's procedures under their names, in small letters. Each subsystem adds its own at start, and a name
/// added twice is a fault of the wiring: it stops the start rather than let the later procedure hide the earlier one.
class ConsoleProcedures {
public:
    ConsoleProcedures() = default;
    ConsoleProcedures(std::initializer_list<std::pair<QString, ConsoleProcedure>> procedures);

    /// Adds one; throws an internal `Error` when the name is taken, or is not one word in small letters.
    void add(const QString& name, ConsoleProcedure procedure);
    /// The procedure of that name, or null.
    const ConsoleProcedure* find(const QString& name) const;
    /// All names, in order.
    QStringList names() const;

private:
    std::map<QString, ConsoleProcedure> by_name_;
};

/// Whether the console lets this user in: a logged-in user whose login is the year's console login, compared whole.
/// Nobody gets in while that setting is blank.
bool is_console_user(const User& user, const GeneralSettings& settings);

/// Runs one console line and returns what to show for it: a procedure's name with its argument after a blank, "?" for
/// the list of names, or else an SQL statement. A line that fails returns the reason.
QString run_console_line(Book& book, const ConsoleProcedures& procedures, const QString& line);

} // namespace qal
