#pragma once

#include "platform/values/date.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QFile;
class QIODevice;

// Whole files and folders by their real paths (see paths.h). Every failure throws an Error that names the path.
//
// Other users write the same folders, so a write never follows a symbolic link at the name it writes: a replacement
// puts its file in the link's place, and an addition refuses the link. Nor does it follow another user's link in the
// place of the folder that it writes into, which it opens at the moment of the write and works in: a link put there
// after the folder was made or checked is refused, naming the folder, unless the user or the administrator made it.
// Each replacement in a folder first finishes the sets of files that a crash left half replaced there (see
// `replace_files`).

namespace qal {

class Error;
class OpenFolder;

/// One file of a folder listing.
struct FileEntry {
    QString name;
    QString path;
    qint64 size = 0;
    DateTime modified;
};

/// Whether `path` is an existing file.
bool file_exists(const QString& path);

/// Whether `path` is an existing folder.
bool folder_exists(const QString& path);

/// The whole content of a file.
QByteArray read_file(const QString& path);

/// Creates or replaces a file in an existing folder; after a failure or a crash the old content is still whole.
void replace_file(const QString& path, const QByteArray& content);

/// The same for files of one folder that belong together: after a failure or a crash all are old or all are new. A
/// full disk leaves each old one whole beside its old partners; a crash during the renames leaves a record of them
/// in the folder, which `finish_replacements` carries out.
void replace_files(const std::vector<std::pair<QString, QByteArray>>& files);

/// Finishes the sets of files that a crash left half replaced in `folder`, and discards those that it left before
/// they were whole, and the new content of a single file that a crash left beside the old one. Each replacement in
/// the folder does so first; opening a folder's data should too. A set that cannot be finished yet, or anything but a
/// file under the name of a set's record, is left as it is and told to the error log (see `FileTroubleLog`): it
/// belongs to another's save, and must not stand in the way of this one.
void finish_replacements(const QString& folder);
void finish_replacements(const OpenFolder& folder);

/// While it lives, the troubles that writes pass over so that the user's own write goes on are told to `log`, the
/// program's error log: a set of files that cannot be finished, something else than a file under a record's name, a
/// group that a replaced file could not keep. Without one they go nowhere; the latest made is the one that hears.
class FileTroubleLog {
public:
    explicit FileTroubleLog(std::function<void(const Error&)> log);
    FileTroubleLog(const FileTroubleLog&) = delete;
    ~FileTroubleLog();

private:
    friend void note_file_trouble(const Error& trouble);

    std::function<void(const Error&)> log_;
    const FileTroubleLog* previous_ = nullptr;
};

/// Adds to the end of a file, which is made when missing: for a log, whose earlier lines must survive any crash.
void append_to_file(const QString& path, const QByteArray& content);

/// The same for a file too long to be held whole: it is written piece by piece beside the old one, which it
/// replaces only on `commit`. Dropped before that, it leaves the old file as it was.
///
///     FileReplacement file(path);
///     for (const QByteArray& piece : pieces)
///         file.write(piece);
///     file.commit();
class FileReplacement {
public:
    explicit FileReplacement(const QString& path);
    FileReplacement(const FileReplacement&) = delete;
    ~FileReplacement();

    void write(QByteArrayView bytes);
    /// Writes over bytes written already, from `offset`, and goes on at the end: for a header whose counts are known
    /// only once the rest has been written.
    void write_at(qint64 offset, QByteArrayView bytes);
    /// Writes out what is still held back, so that a full disk shows before `commit`.
    void flush();
    /// The new file, for a writer of Qt's that writes to a device; `commit` reports any failure of its writes.
    QIODevice& device();
    void commit();

private:
    friend void replace_files(const std::vector<std::pair<QString, QByteArray>>& files);

    /// Written in `folder` beside `name` under the name `temporary`, which must be free; the sets of files left
    /// half replaced in the folder are not finished first.
    FileReplacement(std::shared_ptr<const OpenFolder> folder, const QString& name, const QString& temporary);

    /// Sets the disk to work on what has gathered, so that the sync of `commit` waits for little of a long file.
    void send_ahead();
    /// Has the new content on the disk, ready to take the old one's place. The file stays open, and so held, until
    /// it is in place, so that nobody takes it for one that a crash left behind.
    void finish();
    /// Puts the new content in the old one's place; after it the file is no longer dropped.
    void put_in_place();
    /// Leaves the new content where it is for another to put in place, when the file is dropped.
    void hand_over() { placed_ = true; }
    /// Throws the failure, whose cause the system gave as `reason`.
    [[noreturn]] void fail(int reason) const;

    std::shared_ptr<const OpenFolder> folder_;
    QString path_;
    QString name_;
    QString temporary_;
    std::unique_ptr<QFile> file_;
    bool placed_ = false;
    qint64 sent_ = 0;   ///< bytes handed to the disk already
    qint64 unsent_ = 0; ///< bytes written since
};

/// A file read a piece at a time, for one too long to be held whole. Like `read_file`, it throws when the file
/// cannot be opened or read.
class FileReader {
public:
    explicit FileReader(const QString& path);
    FileReader(const FileReader&) = delete;
    ~FileReader();

    qint64 size() const;
    /// Up to `length` bytes from `offset`: fewer where the file ends before them.
    QByteArray read_at(qint64 offset, qint64 length);

private:
    QString path_;
    std::unique_ptr<QFile> file_;
};

/// Creates or replaces `to` with the content of `from`.
void copy_file(const QString& from, const QString& to);

/// Renames a file within its drive in one step, replacing any at `to`.
void move_file(const QString& from, const QString& to);

/// Removes a file, or the link in its place; one that is already gone is no failure.
void remove_file(const QString& path);

/// Removes the files of `folder` whose names match `wildcard` in any letter case, passing over any that cannot go
/// yet. Throws when the folder is a symbolic link, even the user's own: the files there belong to whoever made it, and
/// a clearing by pattern would empty whatever folder it leads to.
void remove_files(const QString& folder, const QString& wildcard);

/// Creates a folder with its missing parents.
void make_folder(const QString& path);
/// The same for a caller that words the failure itself: false when the folder is still not there.
[[nodiscard]] bool try_make_folder(const QString& path);

/// Whether both paths lead to one existing file or folder.
bool same_file(const QString& a, const QString& b);

/// The files of `folder` whose names match `wildcard` in any letter case, by name; none when there is no such folder.
std::vector<FileEntry> list_files(const QString& folder, const QString& wildcard = "*");

/// The names of the sub-folders of `folder`, in order; none when there is no such folder.
QStringList list_folders(const QString& folder);

} // namespace qal
