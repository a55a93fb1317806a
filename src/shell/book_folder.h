#pragma once

#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "shell/book.h"

namespace qal {

/// The open book with the paths that reach its folder: what the windows of a page build on when they take typed
/// folders as seen from the book's, and keep settings families in it.
struct BookFolder {
    Book& book;
    const Paths& paths;

    /// The real path of a typed one, seen from the book's folder.
    QString resolve(const QString& typed) const { return paths.resolve(typed, book.folder()); }
    /// Reads a family's file in the book's folder over its values, as an editor does before it changes any.
    template <class Family>
    Family& restore(Family& family) const
    {
        return restore_settings(book.folder(), family);
    }
    /// Writes a whole family to its file in the book's folder.
    template <class Family>
    void save(const Family& family) const
    {
        save_settings(book.folder(), family);
    }
};

} // namespace qal
