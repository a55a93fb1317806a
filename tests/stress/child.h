#pragma once

#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>
#include <functional>

namespace qal::stress {

/// A real process that runs a piece of the test beside it. No book may be open when it starts: it would inherit the
/// locks, and SQLite's belief that it holds them.
class Child {
public:
    /// Leaves a line for the test, which outlives the child however that ends.
    using Report = std::function<void(const QString& line)>;

    enum class End { finished, killed, failed };

    explicit Child(const std::function<void(const Report&)>& work);
    Child(const Child&) = delete;
    ~Child();

    /// Waits for the process to end.
    End wait();
    /// What it has reported.
    QStringList reports() const;

private:
    QTemporaryFile log_;
    int pid_ = 0;
};

/// Has the kernel send this process SIGKILL after so long.
void die_after(qint64 microseconds);

} // namespace qal::stress
