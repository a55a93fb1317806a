#pragma once

#include "platform/store/database.h"
#include "platform/system/file_lock.h"

namespace qal {

/// One year's book: the file QAL.DBC of a year folder, with the locks by which the copies of the program share it.
class Book : public Database {
public:
    enum class Use {
        shared,    ///< everyday work, beside other copies
        exclusive, ///< maintenance: no other copy may have the book open, and a missing file is made
        read_only, ///< a look into another year
    };

    /// The book's file in a year folder, whether it is there or not.
    static QString file_in(const QString& folder);
    static bool exists(const QString& folder);
    /// The lock that an open book holds, for work on the file itself. Throws `busy` when another copy is in the way.
    static FileLock lock(const QString& folder, FileLock::Mode mode);

    /// Opens the book of a real (already resolved) folder. Throws `missing`, `damaged`, or `busy` when another copy
    /// uses it in a way that conflicts.
    explicit Book(const QString& folder, Use use = Use::shared);

    const QString& folder() const { return folder_; }
    /// The real path of a file in the year folder.
    QString file(const QString& name) const;

    /// The month being posted into; not valid in a new book. It is kept in the book, so read inside a transaction it
    /// agrees with the figures, and it changes with them or not at all.
    Month active_month() const;
    void set_active_month(Month month);

    /// Holds a station for as long as the lock lives; nothing when another window, of any copy, holds it.
    std::optional<FileLock> claim_station(int station) const;
    /// Whether any window of any copy holds the station.
    bool station_is_held(int station) const;

    /// Keeps other copies out of the book for as long as it lives.
    class SoleUse {
    public:
        explicit SoleUse(FileLock* lock) : lock_(lock) {}
        SoleUse(const SoleUse&) = delete;
        ~SoleUse();

    private:
        FileLock* lock_;
    };
    /// Takes the book for this copy alone, without waiting; nothing when another copy has it open.
    std::optional<SoleUse> take_alone();

    /// A read-only connection to this book's file, for a long read beside this one on a thread of its own. It takes
    /// no lock, as this book's covers it, and so must not outlive this book. It sees what is stored, not what an open
    /// transaction of this book has written, and keeps a small cache, being meant for one pass through a table.
    Book beside() const;

private:
    Book(const QString& folder, Use use, std::optional<FileLock> lock);

    QString folder_;
    Use use_;
    std::optional<FileLock> lock_;
};

} // namespace qal
