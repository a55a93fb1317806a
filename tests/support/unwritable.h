#pragma once

#include <QString>

#include <functional>

namespace qal {

/// Undoes what it stands for when it goes out of scope.
class Restored {
public:
    explicit Restored(std::function<void()> undo) : undo_(std::move(undo)) {}
    Restored(const Restored&) = delete;
    ~Restored() { undo_(); }

private:
    std::function<void()> undo_;
};

/// Until the result goes out of scope, no file of this process can grow beyond so many bytes, as on a full disk.
[[nodiscard]] Restored disk_of(qint64 bytes);

/// Until the result goes out of scope, nothing under `root` can be written. Root ignores modes, so the process steps
/// down to an unprivileged user meanwhile.
[[nodiscard]] Restored read_only(const QString& root);

} // namespace qal
