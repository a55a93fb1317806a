/*
 * Turns one typed line into the text to show for it. `run_console_line` tries "?" first, then the
 * registered procedures, and passes anything else to SQL, so a procedure's name hides a statement
 * that begins with the same word. An `Error` from any of these becomes text, while other
 * exceptions pass through.
 */
#include "shell/console.h"

#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/user.h"

#include <QStringList>

namespace qal {
namespace {

constexpr int most_rows_shown = 200;

QString run_sql(Book& book, const QString& line)
{
    Statement statement = book.sql(line.toStdString());
    if (statement.column_count() == 0) {
        // The book's counter runs on from statement to statement, so only the difference belongs
        // to this one.
        const qint64 before = book.rows_changed();
        statement.run();
        return QString("Wykonano, zmienionych wierszy: %1").arg(book.rows_changed() - before);
    }

    const auto joined = [&](const auto& cell) {
        QStringList cells;
        for (int column = 0; column < statement.column_count(); ++column)
            cells << cell(column);
        return cells.join(" | ");
    };
    QStringList lines{joined([&](int column) { return statement.column_name(column); })};
    while (statement.next()) {
        // `lines` also holds the heading, so this is reached with 200 rows shown and one more
        // fetched. Exactly 200 rows end without the dots.
        if (lines.size() > most_rows_shown)
            return lines.join('\n') + "\n...";
        lines << joined([&](int column) { return statement.get<QString>(column); });
    }
    return lines.join('\n');
}

} // namespace

ConsoleProcedures::ConsoleProcedures(std::initializer_list<std::pair<QString, ConsoleProcedure>> procedures)
{
    for (const auto& [name, procedure] : procedures)
        add(name, procedure);
}

void ConsoleProcedures::add(const QString& name, ConsoleProcedure procedure)
{
    // A line is looked up by its first word in small letters, so no other name could ever be called.
    if (name.isEmpty() || name != name.toLower() || name.contains(u' '))
        throw Error(ErrorKind::internal, "Procedury konsoli \"" + name + "\" nie da się wywołać.");
    if (!by_name_.try_emplace(name, std::move(procedure)).second)
        throw Error(ErrorKind::internal, "Procedura konsoli \"" + name + "\" jest zgłoszona dwa razy.");
}

const ConsoleProcedure* ConsoleProcedures::find(const QString& name) const
{
    // The pointer handed out stays good when more procedures are added, since a `std::map` does
    // not move its elements.
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : &found->second;
}

QStringList ConsoleProcedures::names() const
{
    QStringList names;
    for (const auto& [name, procedure] : by_name_)
        names << name;
    return names;
}

bool is_console_user(const User& user, const GeneralSettings& settings)
{
    // A blank login would match whoever has not logged in.
    const QString login = settings.std_kons_id.trimmed();
    // Only the setting is trimmed; the user's login is compared as it stands.
    return !login.isEmpty() && user.logged_in() && user.has_user == login;
}

QString run_console_line(Book& book, const ConsoleProcedures& procedures, const QString& line)
{
    try {
        const QString name = line.trimmed().section(u' ', 0, 0).toLower();
        if (name == "?")
            return procedures.names().join('\n');
        // Small letters serve only the lookup. The argument is cut from the line as typed and
        // keeps its case: "Kopia  Dane" calls "kopia" with "Dane".
        if (const ConsoleProcedure* procedure = procedures.find(name))
            return (*procedure)(line.trimmed().mid(name.size()).trimmed());
        const QString result = run_sql(book, line);
        // Left open between two lines, a transaction would hold every other copy up.
        if (book.undo_stray_transaction())
            return "Błąd: każdy wiersz jest osobną transakcją.";
        return result;
    } catch (const Error& error) {
        return "Błąd: " + error.text();
    }
}

} // namespace qal
