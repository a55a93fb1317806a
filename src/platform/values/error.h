#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <source_location>

namespace qal {

/// What went wrong, as far as the error handler tells failures apart.
enum class ErrorKind {
    busy,       ///< another copy of the program holds the file
    damaged,    ///< the book is corrupt
    missing,    ///< no such file, table or column
    read_only,  ///< the file or its folder may not be written
    denied,     ///< the file may not be opened
    bad_path,   ///< the path cannot name a file
    bad_format, ///< the file is truncated or of another kind
    overflow,   ///< a number does not fit its field
    io,         ///< the disk is full or a transfer failed
    internal,   ///< a fault of the program itself
};

/// A failure of the store, a file or the system. Thrown, so that the open transaction rolls back on the way out.
class Error : public std::exception {
public:
    Error(ErrorKind kind, QString message, QString path = {}, QString detail = {},
          std::source_location place = std::source_location::current());

    ErrorKind kind() const { return kind_; }
    /// The reason, in Polish.
    const QString& message() const { return message_; }
    /// The file concerned, or nothing.
    const QString& path() const { return path_; }
    /// What a library said, in its own words: for the error log, never for the user.
    const QString& detail() const { return detail_; }
    /// The reason and the file together, fit to be shown.
    QString text() const;
    /// Where it was thrown.
    const std::source_location& place() const { return place_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    ErrorKind kind_;
    QString message_;
    QString path_;
    QString detail_;
    std::source_location place_;
    QByteArray what_;
};

} // namespace qal
