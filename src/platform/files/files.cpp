/*
 * Reads, replaces, appends to, moves, removes and lists files, turning failures into thrown
 * `Error`s. New content goes through `FileReplacement`: it is written under a temporary name
 * beside the old file, synced, and only then renamed over it, so that a failure before the rename
 * leaves the old file as it was. Writes and removals work through an `OpenFolder`, which keeps
 * hold of one folder for all their steps. Appending is the exception that changes a file in place.
 */
#include "platform/files/files.h"

#include "platform/files/file_failures.h"
#include "platform/system/no_follow.h"
#include "platform/values/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#endif

namespace qal {
namespace {

// Fractions of a second are dropped.
DateTime local_time(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return DateTime(Date(date.year(), date.month(), date.day()), time.hour(), time.minute(), time.second());
}

QString name_of(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Follows links, and is false for a folder of that name.
bool file_exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool folder_exists(const QString& path)
{
    return QFileInfo(path).isDir();
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw read_failure(path);
    QByteArray content = file.readAll();
    // `readAll` returns whatever it got before an error, so without this check a partial read
    // would pass for the whole file.
    if (file.error() != QFile::NoError)
        throw read_failure(path);
    return content;
}

// If a step throws, the destructor of `file` removes the temporary file.
void replace_file(const QString& path, const QByteArray& content)
{
    FileReplacement file(path);
    file.write(content);
    file.commit();
}

FileReader::FileReader(const QString& path) : path_(path), file_(std::make_unique<QFile>(path))
{
    if (!file_->open(QIODevice::ReadOnly))
        throw read_failure(path);
}

FileReader::~FileReader() = default;

qint64 FileReader::size() const
{
    return file_->size();
}

// Reading past the end is no error: the result is then shorter than `length`, and the caller must
// check its size.
QByteArray FileReader::read_at(qint64 offset, qint64 length)
{
    if (!file_->seek(offset))
        throw read_failure(path_);
    QByteArray bytes = file_->read(length);
    if (file_->error() != QFile::NoError)
        throw read_failure(path_);
    return bytes;
}

FileReplacement::FileReplacement(const QString& path)
    : folder_(std::make_shared<const OpenFolder>(folder_to_write(path, "Nie mogę zapisać pliku"))), path_(path),
      name_(name_of(path))
{
    // Finished first, so that none of those sets overwrites this file later.
    finish_replacements(*folder_);
    // Losing the group of the old file is only reported, once the new file exists; it does not
    // stop the write.
    bool group_lost = false;
    // Another copy finishing the folder may take a file for one left behind in the instant between its making and
    // its lock; a new name is then as good.
    for (int attempt = 0; !file_ && attempt < 8; ++attempt) {
        temporary_ = name_ + temporary_suffix();
        file_ = folder_->create_new(temporary_, name_, &group_lost);
        // Only these two reasons are worth another name; any other would repeat itself, so it ends
        // the loop at once.
        if (!file_ && errno != EAGAIN && errno != ENOENT)
            break;
    }
    if (!file_)
        fail(errno);
    if (group_lost)
        note_file_trouble(Error(ErrorKind::denied, "Zapisany plik nie zachował grupy poprzedniego.", path));
}

// Used for a file of a set, whose temporary name must carry the suffix of the set's record. Older
// sets are not finished here and no other name is tried: `replace_files` has done the first
// already, and the record depends on the name.
FileReplacement::FileReplacement(std::shared_ptr<const OpenFolder> folder, const QString& name,
                                 const QString& temporary)
    : folder_(std::move(folder)), path_(folder_->path_of(name)), name_(name), temporary_(temporary)
{
    bool group_lost = false;
    file_ = folder_->create_new(temporary_, name_, &group_lost);
    if (!file_)
        fail(errno);
    if (group_lost)
        note_file_trouble(Error(ErrorKind::denied, "Zapisany plik nie zachował grupy poprzedniego.", path_));
}

// Until the rename succeeds the temporary file is ours to remove. The constructors throw when
// there is no file, so `file_` is set here.
FileReplacement::~FileReplacement()
{
    if (placed_)
        return;
    file_->close();
    (void)folder_->remove(temporary_);
}

// The bytes may still sit in the buffer of `QFile`, so a full disk can show only at a later flush
// or sync. After every 8 MiB or so the system is told to start writing, which leaves less for the
// final sync to wait for.
void FileReplacement::write(QByteArrayView bytes)
{
    constexpr qint64 piece_for_the_disk = 8 << 20;
    if (file_->write(bytes.data(), bytes.size()) != bytes.size())
        fail(errno);
    unsent_ += bytes.size();
    if (unsent_ >= piece_for_the_disk)
        send_ahead();
}

// Corrects bytes already written, such as a count known only at the end, and cannot lengthen the
// file: after 100 bytes, 4 bytes at offset 96 are accepted and at 97 refused. The position returns
// to the end, so that the next `write` goes on from there.
void FileReplacement::write_at(qint64 offset, QByteArrayView bytes)
{
    const qint64 end = file_->pos();
    if (offset < 0 || offset + bytes.size() > end)
        throw Error(ErrorKind::internal, "Zapis poza tym, co już zapisano.", path_);
    if (!file_->seek(offset) || file_->write(bytes.data(), bytes.size()) != bytes.size() || !file_->seek(end))
        fail(errno);
}

void FileReplacement::send_ahead()
{
#if defined(Q_OS_LINUX)
    // The bytes must leave the buffer of `QFile` first, or the system would have nothing in that
    // range to write.
    if (!file_->flush())
        fail(errno);
    // Only starts the writing and waits for none of it: durability is still the sync's at the commit, which reports
    // any failure, so one here is left to it.
    ::sync_file_range(file_->handle(), sent_, unsent_, SYNC_FILE_RANGE_WRITE);
#endif
    // The next range starts where this one ended. Elsewhere than on Linux only the counts move on.
    sent_ += std::exchange(unsent_, 0);
}

void FileReplacement::flush()
{
    if (!file_->flush())
        fail(errno);
}

// Bytes written through the device are not counted in `unsent_`, so they do not bring on an early
// sending.
QIODevice& FileReplacement::device()
{
    return *file_;
}

// Must come before the rename: otherwise a power cut could leave the file's name on content that
// never reached the disk.
void FileReplacement::finish()
{
    if (!sync_to_disk(*file_))
        fail(errno);
}

void FileReplacement::put_in_place()
{
    // The name itself is replaced, whatever it was: a link there is gone, and the file that it led to untouched.
    if (!folder_->rename(temporary_, name_))
        fail(errno);
    // Set right after the rename, before anything else can fail: the temporary name is gone, and
    // the destructor has nothing to undo even if the folder's sync throws.
    placed_ = true;
    // Closed only now, because the open file is what shows other copies of the program that it is
    // not abandoned.
    file_->close();
    // Without it, a power cut could bring back the old file after the new one was reported saved.
    if (!folder_->sync())
        fail(errno);
}

void FileReplacement::commit()
{
    finish();
    put_in_place();
}

// Throws in every case, so callers need no return after it. They pass `errno` directly, before
// another call can change it.
void FileReplacement::fail(int reason) const
{
    throw write_failure("Nie mogę zapisać pliku", path_, reason);
}

// Unlike a replacement, this can leave part of the content behind when it fails, and it does not
// sync.
void append_to_file(const QString& path, const QByteArray& content)
{
    const QString message = "Nie mogę dopisać do pliku";
    const OpenFolder folder = folder_to_write(path, message);
    const std::unique_ptr<QFile> file = folder.open_to_append(name_of(path));
    if (!file && is_link(path))
        throw link_refusal(message, path);
    // Without the flush, a failure to write out the buffer would surface only as the file closes,
    // where nobody would hear of it.
    if (!file || file->write(content) != content.size() || !file->flush())
        throw write_failure(message, path, errno);
}

// The source is read whole into memory before the target is touched, so an unreadable source
// leaves the target alone.
void copy_file(const QString& from, const QString& to)
{
    replace_file(to, read_file(from));
}

void move_file(const QString& from, const QString& to)
{
    const QString message = "Nie mogę zastąpić pliku";
    const OpenFolder source = folder_to_write(from, message);
    const OpenFolder target = folder_to_write(to, message);
    // The target folder is synced first, so that the new name is on disk before the loss of the
    // old one is.
    if (!source.rename(name_of(from), target, name_of(to)) || !target.sync() || !source.sync())
        throw write_failure(message, to, errno);
}

void remove_file(const QString& path)
{
    const QString message = "Nie mogę usunąć pliku";
    const std::optional<OpenFolder> folder = OpenFolder::open(QFileInfo(path).path());
    if (!folder && errno == ELOOP)
        throw link_refusal(message, QFileInfo(path).path());
    if (!folder) {
        // When the folder cannot be opened, a file that is not there counts as removed; one that
        // still exists is an error.
        if (QFileInfo::exists(path))
            throw write_failure(message, path, errno);
        return;
    }
    if (!folder->remove(name_of(path)))
        throw write_failure(message, path, errno);
}

void remove_files(const QString& folder, const QString& wildcard)
{
    // Even the user's own link: a clearing by pattern would empty whatever folder of his it leads to.
    if (is_link(folder))
        throw link_refusal("Nie mogę usunąć plików z foldera", folder);
    const std::optional<OpenFolder> open = OpenFolder::open(folder);
    if (!open && errno == ELOOP)
        throw link_refusal("Nie mogę usunąć plików z foldera", folder);
    if (!open)
        return;
    // The pattern must match the whole name, in either case: "*.dbf" takes "A.DBF" but not
    // "A.DBF.bak".
    const QRegularExpression matching = QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive);
    // As a listing shows them, not the hidden ones; a link goes itself, and the file that it leads to stays.
    for (const QString& name : open->names())
        if (!name.startsWith(u'.') && matching.match(name).hasMatch() && open->entry(name) != OpenFolder::Entry::folder)
            (void)open->remove(name);
}

// Makes missing parent folders too, and succeeds when the folder already exists.
bool try_make_folder(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

void make_folder(const QString& path)
{
    if (!try_make_folder(path))
        throw Error(ErrorKind::bad_path, "Nie mogę utworzyć foldera.", path);
}

bool same_file(const QString& a, const QString& b)
{
    const QString real = QFileInfo(a).canonicalFilePath();
    // The canonical path of a missing file is empty, so without the first test two missing files
    // would count as the same. Links are resolved, but two hard links to one file still differ.
    return !real.isEmpty() && real == QFileInfo(b).canonicalFilePath();
}

std::vector<FileEntry> list_files(const QString& folder, const QString& wildcard)
{
    std::vector<FileEntry> entries;
    if (!folder_exists(folder))
        return entries;
    // Qt lists an unreadable folder as empty, which would look like a folder without files.
    if (!QFileInfo(folder).isReadable())
        throw Error(ErrorKind::denied, "Nie mogę odczytać foldera.", folder);
    for (const QFileInfo& file : QDir(folder).entryInfoList({wildcard}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        entries.push_back({file.fileName(), file.filePath(), file.size(), local_time(file.lastModified())});
    return entries;
}

// Gives an empty list for an unreadable folder as well as for a missing one, where `list_files`
// throws for the former.
QStringList list_folders(const QString& folder)
{
    if (!folder_exists(folder))
        return {};
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace qal
