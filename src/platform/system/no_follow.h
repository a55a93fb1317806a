#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Files of a folder that other users write too, opened so that a symbolic link put in a name's place is never
// followed: it would make the writer change a file of the link maker's choosing, with the writer's rights. Where a
// function fails, `errno` tells why.

namespace qal {

/// A folder held open, so that each file made, renamed or removed in it is made, renamed or removed in that very
/// folder, whatever has been put at its path since: a copy of the program keeps a year open for hours, and another
/// user may meanwhile put a link in the place of one of its folders.
class OpenFolder {
public:
    /// What a name of the folder stands for, the name itself and not where a link leads.
    enum class Entry { none, file, folder, other };

    /// The folder at `path`, which must be a folder itself or a link that the user or the administrator made: one
    /// that another user put in its place is refused (`ELOOP`), while links among the folders above it are the user's
    /// own way to it. Nothing when it cannot be opened.
    static std::optional<OpenFolder> open(const QString& path);

    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&&) = delete;
    ~OpenFolder();

    const QString& path() const { return path_; }
    int descriptor() const { return descriptor_; }
    QString path_of(const QString& name) const { return path_ + '/' + name; }

    /// A file made anew for writing and held by a lock for as long as it is open, so that nobody takes it for one
    /// that a crash left behind (see `remove_if_abandoned`). Nothing when the name is taken, even by a link. It gets
    /// the permissions and the group of the plain file `like`, which it is to replace, when there is one: in a folder
    /// shared by an office's group, the replacement must stay open to the others as the old file was. A group that
    /// cannot be kept is no failure; `group_lost` tells of it then. `EAGAIN` or `ENOENT` tell of a file that another
    /// copy took for one left behind before it was held: a new name will do.
    std::unique_ptr<QFile> create_new(const QString& name, const QString& like, bool* group_lost = nullptr) const;
    /// A file opened to add to its end, made when missing. Nothing when the name is a link.
    std::unique_ptr<QFile> open_to_append(const QString& name) const;
    /// Gives the folder's `from` the name `to` in `target`, in one step: whatever stood at `to`, a link too, is
    /// replaced, and a file that a link there led to is left alone.
    bool rename(const QString& from, const OpenFolder& target, const QString& to) const;
    bool rename(const QString& from, const QString& to) const { return rename(from, *this, to); }
    /// Removes the name, a link too, never a folder; one that is already gone is no failure.
    bool remove(const QString& name) const;
    /// Writes the folder's names through to the disk, so that a file made or renamed in it survives a power cut.
    bool sync() const;

    Entry entry(const QString& name) const;
    /// The names in the folder, of every kind, without "." and "..".
    QStringList names() const;
    /// A plain file of the folder opened for reading without waiting: a FIFO or a device under the name would keep
    /// a reader waiting for another program. Nothing when the name is anything but a plain file.
    int open_plain_file(const QString& name, int flags) const;
    /// Removes a plain file made by `create_new` that nobody holds open any more, in this process or another: what a
    /// crash left behind. False when it is held, gone, or anything but a plain file.
    bool remove_if_abandoned(const QString& name) const;

private:
    OpenFolder(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    QString path_;
    int descriptor_;
};

/// The suffix that makes a name beside another one that nobody else picks: ".~" and a random number of 13 letters and
/// digits.
QString temporary_suffix();

/// Whether `name` ends with a suffix that `temporary_suffix` makes.
bool has_temporary_suffix(const QString& name);

/// A file made anew for writing, as `OpenFolder::create_new` makes it in the folder of `path`.
std::unique_ptr<QFile> create_new_file(const QString& path, const QString& like);

/// Whether `path` is itself a symbolic link, wherever it leads.
bool is_link(const QString& path);

/// Gives `from` the name `to` within one folder, as `OpenFolder::rename` does.
bool put_in_place(const QString& from, const QString& to);

/// Writes what the open file holds through to the disk.
bool sync_to_disk(QFile& file);

} // namespace qal
