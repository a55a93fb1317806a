#include "platform/files/files.h"

#include "platform/files/file_failures.h"
#include "platform/system/no_follow.h"
#include "platform/values/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#endif

namespace qal {
namespace {

DateTime local_time(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return DateTime(Date(date.year(), date.month(), date.day()), time.hour(), time.minute(), time.second());
}

/// A name beside `path` that nobody else picks, for the new content until it takes the old one's place.
QString temporary_beside(const QString& path)
{
    return path + ".~" + QString::number(QRandomGenerator::system()->generate64(), 36);
}

/// The path, once the sets of files half replaced in its folder are finished, so that none overwrites it later.
const QString& in_finished_folder(const QString& path)
{
    finish_replacements(QFileInfo(path).path());
    return path;
}

} // namespace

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
    if (file.error() != QFile::NoError)
        throw read_failure(path);
    return content;
}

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
    : FileReplacement(in_finished_folder(path), temporary_beside(path))
{
}

FileReplacement::FileReplacement(const QString& path, const QString& temporary)
    : path_(path), temporary_(temporary), file_(create_new_file(temporary, path))
{
    if (!file_)
        fail();
}

FileReplacement::~FileReplacement()
{
    if (placed_)
        return;
    file_->close();
    QFile::remove(temporary_);
}

void FileReplacement::write(QByteArrayView bytes)
{
    constexpr qint64 piece_for_the_disk = 8 << 20;
    if (file_->write(bytes.data(), bytes.size()) != bytes.size())
        fail();
    unsent_ += bytes.size();
    if (unsent_ >= piece_for_the_disk)
        send_ahead();
}

void FileReplacement::write_at(qint64 offset, QByteArrayView bytes)
{
    const qint64 end = file_->pos();
    if (offset < 0 || offset + bytes.size() > end)
        throw Error(ErrorKind::internal, "Zapis poza tym, co już zapisano.", path_);
    if (!file_->seek(offset) || file_->write(bytes.data(), bytes.size()) != bytes.size() || !file_->seek(end))
        fail();
}

void FileReplacement::send_ahead()
{
#if defined(Q_OS_LINUX)
    if (!file_->flush())
        fail();
    // Only starts the writing and waits for none of it: durability is still the sync's at the commit, which reports
    // any failure, so one here is left to it.
    ::sync_file_range(file_->handle(), sent_, unsent_, SYNC_FILE_RANGE_WRITE);
#endif
    sent_ += std::exchange(unsent_, 0);
}

void FileReplacement::flush()
{
    if (!file_->flush())
        fail();
}

QIODevice& FileReplacement::device()
{
    return *file_;
}

void FileReplacement::finish()
{
    if (!sync_to_disk(*file_))
        fail();
    file_->close();
}

void FileReplacement::put_in_place()
{
    // The name itself is replaced, whatever it was: a link there is gone, and the file that it led to untouched.
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(temporary_).toStdString(), QFile::encodeName(path_).toStdString(),
                            failure);
    if (failure)
        fail();
    placed_ = true;
}

void FileReplacement::commit()
{
    finish();
    put_in_place();
}

void FileReplacement::fail() const
{
    throw write_failure("Nie mogę zapisać pliku", path_);
}

void append_to_file(const QString& path, const QByteArray& content)
{
    const std::unique_ptr<QFile> file = open_to_append(path);
    if (!file && is_link(path))
        throw link_refusal("Nie mogę dopisać do pliku", path);
    if (!file || file->write(content) != content.size() || !file->flush())
        throw write_failure("Nie mogę dopisać do pliku", path);
}
void copy_file(const QString& from, const QString& to)
{
    replace_file(to, read_file(from));
}

void move_file(const QString& from, const QString& to)
{
    std::error_code failure;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), failure);
    if (failure)
        throw Error(ErrorKind::io, "Nie mogę zastąpić pliku.", to);
}

void remove_file(const QString& path)
{
    if (!QFile::remove(path) && QFileInfo::exists(path))
        throw write_failure("Nie mogę usunąć pliku", path);
}

void remove_files(const QString& folder, const QString& wildcard)
{
    if (is_link(folder))
        throw link_refusal("Nie mogę usunąć plików z foldera", folder);
    for (const FileEntry& file : list_files(folder, wildcard))
        QFile::remove(file.path);
}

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
    return !real.isEmpty() && real == QFileInfo(b).canonicalFilePath();
}

std::vector<FileEntry> list_files(const QString& folder, const QString& wildcard)
{
    std::vector<FileEntry> entries;
    if (!folder_exists(folder))
        return entries;
    if (!QFileInfo(folder).isReadable())
        throw Error(ErrorKind::denied, "Nie mogę odczytać foldera.", folder);
    for (const QFileInfo& file : QDir(folder).entryInfoList({wildcard}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        entries.push_back({file.fileName(), file.filePath(), file.size(), local_time(file.lastModified())});
    return entries;
}

QStringList list_folders(const QString& folder)
{
    if (!folder_exists(folder))
        return {};
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace qal
