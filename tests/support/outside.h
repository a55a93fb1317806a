#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace qal {

/// Runs an outside judge such as pdftotext and returns what it printed. A failure fails the test.
QString run_tool(const QString& program, const QStringList& arguments);
/// Runs a script with Debian's Python, which has the outside readers, and returns what it printed.
QString run_python(const QString& script, const QStringList& arguments = {});

/// The path of one of our programs in build/bin.
QString built_program(const QString& name);
/// The path of a file that the tests keep beside their sources: "exchange/samples/wyciag.txt".
QString test_sample(const QString& relative);
/// A path in build/artifacts, its folder made.
QString artifact_path(const QString& name);

/// Puts at `link` a symbolic link to `target` as another user of a shared folder makes one. Only root gives a link
/// away, so the tests run as root.
void link_of_another_user(const QString& target, const QString& link);

/// A second real process that runs a piece of the test and then stands still until it is killed.
class OtherProcess {
public:
    /// Returns once `work` has called the function that it is given, which never returns.
    explicit OtherProcess(const std::function<void(const std::function<void()>& stand_still)>& work);
    OtherProcess(const OtherProcess&) = delete;
    ~OtherProcess() { kill(); }

    /// kill -9: the process gets no chance to tidy up.
    void kill();

private:
    int pid_ = 0;
};

} // namespace qal
