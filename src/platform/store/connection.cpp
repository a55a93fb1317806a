#include "platform/store/connection.h"

#include "platform/files/file_failures.h"
#include "platform/values/error.h"

#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>

namespace qal {
namespace {

/// How long an action waits for another copy's transaction before it reports the book busy.
constexpr int patience_ms = 5000;

/// Many short, uneven naps: with SQLite's own growing ones, those who have waited longest would try least often.
int wait_while_busy(void*, int attempts)
{
    constexpr int mean_nap_ms = 4;
    if (attempts >= patience_ms / mean_nap_ms)
        return 0;
    unsigned char dice = 0;
    sqlite3_randomness(1, &dice);
    sqlite3_sleep(1 + dice % (2 * mean_nap_ms - 1));
    return 1;
}

/// The user reads the Polish words of the kind; SQLite's own English goes to the error log.
Error error_for(int code, const QString& detail, const QString& path)
{
    const auto error = [&](ErrorKind kind, const QString& text) { return Error(kind, text, path, detail); };
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return error(ErrorKind::busy, "Baza danych jest zajęta przez innego użytkownika.");
    case SQLITE_CORRUPT:
        return error(ErrorKind::damaged, "Baza danych jest uszkodzona.");
    case SQLITE_NOTADB:
        return error(ErrorKind::damaged, "Plik nie jest bazą danych albo jest uszkodzony.");
    case SQLITE_READONLY:
        return error(ErrorKind::read_only, "Baza danych jest tylko do odczytu.");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QFileInfo::exists(path) ? error(ErrorKind::denied, "Brak dostępu do bazy danych.")
                                       : error(ErrorKind::missing, "Brak pliku bazy danych.");
    case SQLITE_FULL:
        return error(ErrorKind::io, "Brak miejsca na dysku.");
    case SQLITE_IOERR:
        return error(ErrorKind::io, "Błąd odczytu lub zapisu na dysku.");
    case SQLITE_PROTOCOL:
        return error(ErrorKind::io, "Nie udało się zablokować pliku bazy danych - sprawdź połączenie z dyskiem.");
    case SQLITE_NOMEM:
        return error(ErrorKind::io, "Brak wolnej pamięci.");
    case SQLITE_TOOBIG:
        return error(ErrorKind::overflow, "Wartość jest za duża, by ją zapisać w bazie danych.");
    case SQLITE_CONSTRAINT:
        return error(ErrorKind::internal, "Zapis naruszyłby spójność bazy danych.");
    }
    if (detail.startsWith("no such ") || detail.contains("has no column named"))
        return error(ErrorKind::missing, "W bazie danych brakuje tabeli, pola lub indeksu.");
    if (detail == "integer overflow")
        return error(ErrorKind::overflow, "Przekroczony zakres liczby.");
    return error(ErrorKind::internal, "Błąd bazy danych.");
}

/// The files opened so far, by absolute path. Nothing is ever opened often enough to make it large.
thread_local QHash<QString, int> openings;

} // namespace

Connection::Connection(QString path, bool create) : path_(std::move(path))
{
    // Other users write the book's folder: a link put in the file's place would have this user open, or make, a file
    // of the link maker's choosing. SQLite refuses a link anywhere in the path, so the folders are given resolved.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | (create ? SQLITE_OPEN_CREATE : 0);
    const QFileInfo file(path_);
    const QString absolute = file.absoluteFilePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString opened = folder.isEmpty() ? absolute : folder + '/' + file.fileName();
    if (sqlite3_open_v2(opened.toUtf8(), &handle_, flags, nullptr) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(handle_);
        sqlite3_close(handle_);
        if (code == SQLITE_CANTOPEN_SYMLINK)
            throw link_refusal("Nie mogę otworzyć bazy danych", path_);
        throw error_for(code, sqlite3_errstr(code), path_);
    }
    ++openings[absolute];
    sqlite3_busy_handler(handle_, wait_while_busy, nullptr);
    // Otherwise the quoted name of a missing column would silently read as a text.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

Connection::~Connection()
{
    for (const auto& [sql, shelf] : shelves_)
        for (sqlite3_stmt* statement : shelf)
            sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

int Connection::times_opened(const QString& path)
{
    return openings.value(QFileInfo(path).absoluteFilePath());
}

const std::string& Connection::columns_of(const RowType& type)
{
    std::string& columns = columns_[&type];
    if (columns.empty())
        for (const RowField& field : type.fields)
            columns += (columns.empty() ? "" : ",") + quoted(field.name);
    return columns;
}

void Connection::fail(int code) const
{
    throw error_for(code, sqlite3_errmsg(handle_), path_);
}

std::string quoted(const QString& name)
{
    std::string text(1, '"');
    for (const char byte : name.toUtf8())
        text.append(byte == '"' ? 2 : 1, byte);
    return text += '"';
}

StoreMemory store_memory(bool restart_peak)
{
    return {sqlite3_memory_used(), sqlite3_memory_highwater(restart_peak ? 1 : 0)};
}

} // namespace qal
