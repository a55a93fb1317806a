#include "platform/files/file_failures.h"
#include "platform/files/files.h"
#include "platform/system/held_file.h"
#include "platform/system/no_follow.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

// A set of files is replaced in four steps. The record of the set, a hidden file in its folder, first names its files
// and is synced; then each new file is written and synced beside its old one, under the old name with the record's
// suffix; then the record is marked whole and synced; only then are the files renamed, and the record removed. Its
// maker holds the record until then, and each new file stays open, and so held, until it has its name. A record that
// nobody holds was left by a crash: marked whole, its renames are carried out (the set is new); otherwise its new
// files are discarded (the set is old).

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

/// Carries out the set's renames, or its discarding, as far as the folder lets it: a file that cannot take its place
/// now leaves the others to take theirs, and the record to finish it later. Throws the first failure then.
void finish_set(const OpenFolder& folder, const QString& suffix, HeldFile& record)
{
    const QString message = "Nie mogę dokończyć zapisu plików";
    const Record set = read_record(record.content(record_limit));
    std::optional<Error> failure;
    for (const QString& name : set.names) {
        // A new file gone already was renamed before the crash, or by another copy finishing the same set.
        const bool done =
            set.whole ? folder.rename(name + suffix, name) || errno == ENOENT : folder.remove(name + suffix);
        if (!done && !failure)
            failure = write_failure(message, folder.path_of(name), errno);
    }
    if (!failure && (!folder.sync() || !record.remove()))
        failure = write_failure(message, record.path(), errno);
    if (failure)
        throw *failure;
}

/// The record of a new set, held by this process, and the suffix of the set's new files. A failure names the set's
/// `first` file: the user knows that one, and what stands in the way of the record stands in the way of it.
std::pair<HeldFile, QString> new_record(const OpenFolder& folder, const QString& first)
{
    const QString suffix = temporary_suffix();
    std::optional<HeldFile> record = HeldFile::create(folder, record_prefix + suffix.mid(2));
    if (!record)
        throw write_failure("Nie mogę zapisać pliku", first, errno);
    return {std::move(*record), suffix};
}

/// The folder that all of the files lie in, opened for writing them.
std::shared_ptr<const OpenFolder> common_folder(const std::vector<std::pair<QString, QByteArray>>& files)
{
    const QString& first = files.front().first;
    auto folder = std::make_shared<const OpenFolder>(folder_to_write(first, "Nie mogę zapisać pliku"));
    for (const auto& [path, content] : files) {
        const QString name = QFileInfo(path).fileName();
        if (QFileInfo(path).path() != QFileInfo(first).path() || !plain_name(name))
            throw Error(ErrorKind::internal, "Pliki zapisywane razem muszą leżeć w jednym folderze.", path);
        // Found only at the rename, it would leave a set that no later write could finish.
        if (folder->entry(name) == OpenFolder::Entry::folder)
            throw write_failure("Nie mogę zapisać pliku", path, EISDIR);
    }
    return folder;
}

} // namespace

void finish_replacements(const QString& folder)
{
    // A folder that cannot be opened holds nothing to finish; a write into it is refused on its own.
    if (const std::optional<OpenFolder> open = OpenFolder::open(folder))
        finish_replacements(*open);
}

void finish_replacements(const OpenFolder& folder)
{
    const QStringList names = folder.names();
    for (const QString& name : names) {
        if (!name.startsWith(record_prefix))
            continue;
        if (folder.entry(name) != OpenFolder::Entry::file) {
            note_file_trouble(Error(ErrorKind::bad_format,
                                    "Pod nazwą zapisu zamiany plików jest coś innego niż plik; pozostawiono to "
                                    "bez zmian.",
                                    folder.path_of(name)));
            continue;
        }
        if (std::optional<HeldFile> record = HeldFile::take_over(folder, name)) {
            try {
                finish_set(folder, ".~" + name.mid(record_prefix.size()), *record);
            } catch (const Error& failure) {
                note_file_trouble(failure);
            }
        }
    }
    // The new content of a single file, which nothing but its own maker holds, left by a crash before its rename. A
    // set's record is made before its new files, so one that is named is seen here.
    for (const QString& name : names) {
        if (!has_temporary_suffix(name))
            continue;
        const QString record = record_prefix + name.mid(name.lastIndexOf(".~") + 2);
        if (folder.entry(record) == OpenFolder::Entry::none)
            (void)folder.remove_if_abandoned(name);
    }
}

void replace_files(const std::vector<std::pair<QString, QByteArray>>& files)
{
    if (files.empty())
        return;
    const std::shared_ptr<const OpenFolder> folder = common_folder(files);
    finish_replacements(*folder);
    const QString& first = files.front().first;
    auto [record, suffix] = new_record(*folder, first);
    QByteArray names;
    for (const auto& [path, content] : files)
        names += QFileInfo(path).fileName().toUtf8() + '\n';
    // Each failure before the mark leaves the old set: the new files go first, then the record.
    auto discard = qScopeGuard([&record] { (void)record.remove(); });
    if (!record.write_through(names))
        throw write_failure("Nie mogę zapisać pliku", first, errno);

    std::vector<std::unique_ptr<FileReplacement>> written;
    for (const auto& [path, content] : files) {
        const QString name = QFileInfo(path).fileName();
        written.push_back(std::unique_ptr<FileReplacement>(new FileReplacement(folder, name, name + suffix)));
        written.back()->write(content);
        written.back()->finish();
    }
    if (!folder->sync() || !record.write_through(whole_mark))
        throw write_failure("Nie mogę zapisać pliku", first, errno);

    for (const auto& file : written)
        file->hand_over();
    discard.dismiss();
    finish_set(*folder, suffix, record);
}

} // namespace qal
