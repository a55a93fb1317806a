#pragma once

#include "platform/system/no_follow.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qal {

/// A small file that its maker holds by a lock of the operating system for as long as it works, and that another
/// process takes over only once the maker has let go or died: the record of work that must be finished after a crash.
/// Neither making nor taking over waits, and neither follows a symbolic link. The file lies in a folder held open, and
/// stays in that one whatever is put at the folder's path meanwhile.
class HeldFile {
public:
    /// Makes the file `name` of `folder`, which must not exist yet, and holds it. Nothing when it cannot be made or
    /// held.
    static std::optional<HeldFile> create(const OpenFolder& folder, const QString& name);
    /// Holds a plain file that nobody holds; nothing when somebody does, or it is gone, cannot be opened, or is
    /// anything but a plain file (a FIFO would keep the opening waiting for another program).
    static std::optional<HeldFile> take_over(const OpenFolder& folder, const QString& name);
    /// The same by the file's path.
    static std::optional<HeldFile> create(const QString& path);

    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&&) = delete;
    ~HeldFile();

    const QString& path() const { return path_; }

    /// Adds to the end of the file and writes it through to the disk.
    [[nodiscard]] bool write_through(QByteArrayView bytes);
    /// What the file holds, up to `limit` bytes; what could be read when it cannot be read whole.
    QByteArray content(qsizetype limit) const;
    /// Removes the file while still holding it, so that nobody takes over work that is done.
    [[nodiscard]] bool remove();

private:
    HeldFile(const OpenFolder& folder, const QString& name, int descriptor);

    QString path_;
    QString name_;
    int folder_;
    int descriptor_;
};

} // namespace qal
