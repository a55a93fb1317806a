#include "platform/files/file_failures.h"
#include "platform/files/files.h"
#include "platform/system/held_file.h"
#include "platform/system/no_follow.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <filesystem>
#include <memory>
#include <vector>

// A set of files is replaced in four steps. The record of the set, a hidden file in its folder, first names its files
// and is synced; then each new file is written and synced beside its old one, under the old name with the record's
// suffix; then the record is marked whole and synced; only then are the files renamed, and the record removed. Its
// maker holds the record until then. A record that nobody holds was left by a crash: marked whole, its renames are
// carried out (the set is new); otherwise its new files are discarded (the set is old).

namespace qal {
namespace {

constexpr QLatin1StringView record_prefix(".ZAMIANA.");
constexpr QByteArrayView whole_mark = "*\n";
/// Far more than the names of any set; a longer record was never ours.
constexpr qsizetype record_limit = 64 << 10;

struct Record {
    QStringList names;
    bool whole = false;
};

QString folder_of(const QString& path)
{
    return QFileInfo(path).path();
}

/// A name that the record may hold: one of the folder's own files, so that no record leads a rename elsewhere.
bool plain_name(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && name != "*" && !name.contains(u'/') &&
           !name.contains(u'\n');
}

Record read_record(const QByteArray& content)
{
    Record record{.whole = content.endsWith("\n" + whole_mark.toByteArray()) || content == whole_mark};
    for (const QByteArray& line : content.split('\n'))
        if (const QString name = QString::fromUtf8(line); plain_name(name))
            record.names << name;
    return record;
}

void rename_if_there(const QString& from, const QString& to)
{
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), failure);
    // Gone already: this rename was done before the crash, or by another copy finishing the same set.
    if (failure && failure != std::errc::no_such_file_or_directory)
        throw write_failure("Nie mogę zapisać pliku", to);
}

void finish_set(const QString& folder, const QString& suffix, HeldFile& record)
{
    const Record set = read_record(record.content(record_limit));
    for (const QString& name : set.names) {
        const QString path = folder + '/' + name;
        if (set.whole)
            rename_if_there(path + suffix, path);
        else
            remove_file(path + suffix);
    }
    if (!sync_folder(folder) || !record.remove())
        throw write_failure("Nie mogę dokończyć zapisu plików", record.path());
}

/// The record of a new set, held by this process, and the suffix of the set's new files. A failure names the set's
/// `first` file: the user knows that one, and what stands in the way of the record stands in the way of it.
std::pair<HeldFile, QString> new_record(const QString& folder, const QString& first)
{
    const QString suffix = ".~" + QString::number(QRandomGenerator::system()->generate64(), 36);
    std::optional<HeldFile> record = HeldFile::create(folder + '/' + record_prefix + suffix.mid(2));
    if (!record)
        throw write_failure("Nie mogę zapisać pliku", first);
    return {std::move(*record), suffix};
}

QString common_folder(const std::vector<std::pair<QString, QByteArray>>& files)
{
    const QString folder = folder_of(files.front().first);
    for (const auto& [path, content] : files) {
        if (folder_of(path) != folder || !plain_name(QFileInfo(path).fileName()))
            throw Error(ErrorKind::internal, "Pliki zapisywane razem muszą leżeć w jednym folderze.", path);
        // Found only at the rename, it would leave a set that no later write could finish.
        if (QFileInfo(path).isDir() && !is_link(path))
            throw write_failure("Nie mogę zapisać pliku", path);
    }
    return folder;
}

} // namespace

void finish_replacements(const QString& folder)
{
    const QStringList records =
        QDir(folder).entryList({QString(record_prefix) + '*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : records)
        if (std::optional<HeldFile> record = HeldFile::take_over(folder + '/' + name))
            finish_set(folder, ".~" + name.mid(record_prefix.size()), *record);
}

void replace_files(const std::vector<std::pair<QString, QByteArray>>& files)
{
    if (files.empty())
        return;
    const QString folder = common_folder(files);
    finish_replacements(folder);
    const QString& first = files.front().first;
    auto [record, suffix] = new_record(folder, first);
    QByteArray names;
    for (const auto& [path, content] : files)
        names += QFileInfo(path).fileName().toUtf8() + '\n';
    // Each failure before the mark leaves the old set: the new files go first, then the record.
    auto discard = qScopeGuard([&record] { (void)record.remove(); });
    if (!record.write_through(names))
        throw write_failure("Nie mogę zapisać pliku", first);

    std::vector<std::unique_ptr<FileReplacement>> written;
    for (const auto& [path, content] : files) {
        written.push_back(std::unique_ptr<FileReplacement>(new FileReplacement(path, path + suffix)));
        written.back()->write(content);
        written.back()->finish();
    }
    if (!sync_folder(folder) || !record.write_through(whole_mark))
        throw write_failure("Nie mogę zapisać pliku", first);

    for (const auto& file : written)
        file->hand_over();
    discard.dismiss();
    finish_set(folder, suffix, record);
}

} // namespace qal
