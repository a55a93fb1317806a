/*
 * Opens a year's database under a lock file shared by the copies of the program, so that
 * maintenance, daily work and looks into other years keep out of each other's way. The use chosen
 * at opening decides both the lock and the database mode. Stations are claimed in their own slots
 * of the same file, apart from the slot for the book.
 */
#include "shell/book.h"

#include "platform/files/paths.h"
#include "platform/values/error.h"

#include <QFileInfo>

namespace qal {
namespace {

/// Slot 0 of the lock file stands for the whole book, slots 1 to 20 for the stations.
constexpr int book_slot = 0;

QString lock_file(const QString& folder)
{
    return folder + "/QAL.LCK";
}

std::optional<FileLock> lock_for(const QString& folder, Book::Use use)
{
    // Exclusive use skips the test for the file, since its database mode creates a missing one.
    if (use == Book::Use::exclusive)
        return Book::lock(folder, FileLock::Mode::exclusive);
    if (!Book::exists(folder))
        throw Error(ErrorKind::missing, "Brak pliku księgi.", Book::file_in(folder));
    // An archived year may lie where nothing can be written, and then nobody can be changing it either.
    if (use == Book::Use::read_only && !QFileInfo::exists(lock_file(folder)))
        return std::nullopt;
    return Book::lock(folder, FileLock::Mode::shared);
}

Database::Mode mode_for(Book::Use use)
{
    if (use == Book::Use::shared)
        return Database::Mode::read_write;
    return use == Book::Use::exclusive ? Database::Mode::create : Database::Mode::read_only;
}

} // namespace

QString Book::file_in(const QString& folder)
{
    return path_in(folder, "QAL.DBC");
}

bool Book::exists(const QString& folder)
{
    return QFileInfo(file_in(folder)).isFile();
}

FileLock Book::lock(const QString& folder, FileLock::Mode mode)
{
    auto lock = FileLock::take(lock_file(folder), book_slot, mode);
    if (!lock)
        throw Error(ErrorKind::busy, "Księga jest używana przez inną kopię programu.", file_in(folder));
    return std::move(*lock);
}

// The lock is taken as an argument of the private constructor, hence before the `Database` base
// opens the file. Taken in the initialiser of `lock_`, it would come only after the opening.
Book::Book(const QString& folder, Use use) : Book(folder, use, lock_for(folder, use)) {}

Book::Book(const QString& folder, Use use, std::optional<FileLock> lock)
    : Database(file_in(folder), mode_for(use)), folder_(folder), use_(use), lock_(std::move(lock))
{
}

QString Book::file(const QString& name) const
{
    return path_in(folder_, name);
}

Month Book::active_month() const
{
    // March 2024 is kept as 202403, which splits into 2024 and 3; `set_active_month` must pack it
    // the same way.
    const int digits = header_number();
    return {digits / 100, digits % 100};
}

void Book::set_active_month(Month month)
{
    set_header_number(month.year * 100 + month.month);
}

std::optional<FileLock> Book::claim_station(int station) const
{
    return FileLock::take(lock_file(folder_), station, FileLock::Mode::exclusive);
}

bool Book::station_is_held(int station) const
{
    return FileLock::is_held(lock_file(folder_), station);
}

Book::SoleUse::~SoleUse()
{
    // An exception that left a destructor would end the program, so a failed change of the lock is
    // caught here.
    try {
        if (lock_)
            lock_->change_to(FileLock::Mode::shared);
    } catch (const Error&) {
        // The book then stays ours alone until it is closed, which harms no data.
    }
}

Book Book::beside() const
{
    Book book(folder_, Use::read_only, std::nullopt);
    book.keep_cache_small();
    return book;
}

std::optional<Book::SoleUse> Book::take_alone()
{
    // The book is already held alone, so the null pointer tells `SoleUse` to leave the lock as it
    // is at its end.
    if (use_ == Use::exclusive)
        return std::optional<SoleUse>(std::in_place, nullptr);
    // A book opened without a lock, such as one from `beside`, cannot be taken alone.
    if (!lock_ || !lock_->change_to(FileLock::Mode::exclusive))
        return std::nullopt;
    // `SoleUse` points at this book's own `lock_`, so it must end before the book does, and the
    // book must not be moved meanwhile.
    return std::optional<SoleUse>(std::in_place, &*lock_);
}

} // namespace qal
