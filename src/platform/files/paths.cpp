/*
 * Turns paths as users type them, with backslashes, drive letters and any letter case, into real
 * ones. `resolve` chooses the starting folder (a drive's, the file system's root or `base`) and
 * `path_in` walks the rest from there name by name, asking `existing_spelling` how each is written
 * on the disk.
 */
#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>

namespace qal {
namespace {

bool starts_with_drive(const QString& path)
{
    return path.size() >= 2 && path[1] == ':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

QString existing_spelling(const QDir& folder, const QString& name)
{
    // The exact spelling wins, so where "Dane" and "dane" both exist each stays reachable; only
    // then does the first match by name count.
    if (QFileInfo::exists(folder.filePath(name)))
        return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

Paths::Paths() : Paths(QDir::home().filePath("orvane")) {}

Paths::Paths(QString drives_root) : drives_root_(std::move(drives_root)) {}

void Paths::set_drive(QChar letter, const QString& folder)
{
    // `drive_folder` looks the letter up as given, and `resolve` gives it in lower case.
    drives_[letter.toLower()] = folder;
}

QString Paths::resolve(const QString& typed, const QString& base) const
{
    const QString path = typed.trimmed().replace('\\', '/');
    // "C:\raporty" leaves "/raporty" for the drive's folder; `path_in` skips the empty part before
    // the slash.
    if (starts_with_drive(path))
        return path_in(drive_folder(path[0].toLower()), path.mid(2));
    return path_in(path.startsWith('/') ? QDir::rootPath() : base, path);
}

QString Paths::drive_folder(QChar letter) const
{
    const auto own = drives_.find(letter);
    QString folder = own != drives_.end() ? own->second : QDir(drives_root_).filePath(letter);
    // A drive is taken to be always there. Should this fail, whoever uses the path reports it with the full name.
    QDir().mkpath(folder);
    return folder;
}

QString path_in(const QString& folder, const QString& relative)
{
    QString path = QDir::cleanPath(folder);
    for (const QString& name : QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        const QDir parent(path);
        // Cleaning at each step lets ".." climb before the next name is looked up: "../dane" from
        // "/a/b" gives "/a", then "/a/dane".
        path = QDir::cleanPath(parent.filePath(existing_spelling(parent, name)));
    }
    return path;
}

QString plain_file_name(QString text)
{
    text.removeIf([](QChar c) { return c < ' ' || QStringView(u"\\/:*?\"<>|").contains(c); });
    // Both consist of allowed characters but name folders; callers must expect an empty result.
    return text == "." || text == ".." ? QString() : text;
}

} // namespace qal
