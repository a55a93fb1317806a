#pragma once

#include <QString>
#include <optional>

namespace qal {

/// A lock on one numbered slot of a side file. It never waits, it dies with its process, and two locks conflict
/// whether they belong to one process or to two.
class FileLock {
public:
    enum class Mode { shared, exclusive };

    /// Nothing when the slot is held in a conflicting way. Makes the file when it is missing; throws when it cannot.
    static std::optional<FileLock> take(const QString& path, int slot, Mode mode);
    /// Whether anybody holds the slot, without taking it.
    static bool is_held(const QString& path, int slot);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

    /// Changes the mode without letting go. False, and nothing changed, when others stand in the way.
    bool change_to(Mode mode);

private:
    FileLock(QString path, int descriptor, int slot) : path_(std::move(path)), descriptor_(descriptor), slot_(slot) {}

    QString path_;
    int descriptor_;
    int slot_;
};

} // namespace qal
