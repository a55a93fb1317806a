#pragma once

#include <QFile>
#include <QString>

#include <memory>

// Files of a folder that other users write too, opened so that a symbolic link put in a name's place is never
// followed: it would make the writer change a file of the link maker's choosing, with the writer's rights.

namespace qal {

/// A file made anew for writing. Nothing when the name is taken, even by a link, or the file cannot be made; `errno`
/// tells why. It gets the permissions of the plain file at `like`, which it is to replace, when there is one.
std::unique_ptr<QFile> create_new_file(const QString& path, const QString& like);

/// A file opened to add to its end, made when missing. Nothing when the name is a link or the file cannot be opened.
std::unique_ptr<QFile> open_to_append(const QString& path);

/// Whether `path` is itself a symbolic link, wherever it leads.
bool is_link(const QString& path);

/// Gives `from` the name `to`, in one step: whatever stood at `to`, a link too, is replaced, and a file that a link
/// there led to is left alone.
bool put_in_place(const QString& from, const QString& to);

/// Writes what the open file holds through to the disk.
bool sync_to_disk(QFile& file);

/// Writes the folder's names through to the disk, so that a file made or renamed in it survives a power cut.
bool sync_folder(const QString& folder);

} // namespace qal
