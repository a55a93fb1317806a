#pragma once

#include <QString>

#include <functional>
#include <map>

namespace qal {

class Book;

/// The procedures that the console calls by name; the names are in small letters.
using ConsoleProcedures = std::map<QString, std::function<void()>>;

/// Runs one console line, a procedure's name or an SQL statement, and returns what to show for it.
/// A line that fails returns the reason.
QString run_console_line(Book& book, const ConsoleProcedures& procedures, const QString& line);

} // namespace qal
