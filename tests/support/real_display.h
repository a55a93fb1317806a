#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace qal {

/// A process that is asked to end with its owner, so that an X server takes its socket away, even if the test dies.
class Child : public QProcess {
public:
    Child();
    ~Child() override;
};

/// An X server of 1366x768 on a free display, managed by openbox, with a home folder that is not the user's. Both
/// run as the user of the test and end with it; when either cannot start, `error` says why.
class RealDisplay {
public:
    RealDisplay();
    RealDisplay(const RealDisplay&) = delete;

    /// Empty once both run.
    const QString& error() const { return error_; }
    /// ":N".
    const QString& name() const { return name_; }
    /// For a program on this display: its PATH, LANG, HOME, XDG_RUNTIME_DIR and DISPLAY.
    const QProcessEnvironment& environment() const { return environment_; }
    /// The home folder.
    const QTemporaryDir& home() const { return home_; }

    /// Starts a program in the home folder with that environment; false when it does not start.
    bool start(QProcess& process, const QString& program, const QStringList& arguments = {}) const;

private:
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    QString name_;
    QString error_;
    Child server_;
    Child window_manager_;
};

} // namespace qal
