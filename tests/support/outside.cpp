/*
 * Gives tests what lies outside their own process: tools and scripts to judge results, paths
 * around the build folder, links owned by another user, and a forked copy of the test that can be
 * killed. Paths are built from the folder of the running program, not from the current one. The
 * fork and its parent meet over a pipe, on which one byte says that the work is done.
 */
#include "support/outside.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThreadPool>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace qal {

QString run_tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool succeeded =
        process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // A failure does not stop the test here; the caller still gets what was printed.
    EXPECT_TRUE(succeeded) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString run_python(const QString& script, const QStringList& arguments)
{
    // UTF-8 mode makes the output independent of the locale, as `run_tool` decodes it as UTF-8.
    return run_tool("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

void link_of_another_user(const QString& target, const QString& link)
{
    constexpr uid_t nobody = 65534;
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
    // `lchown` changes the link itself, where `chown` would follow it to the target.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), nobody, nobody), 0) << "only root gives a link away";
}

QString built_program(const QString& name)
{
    // An empty name gives the folder itself.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + name);
}

QString test_sample(const QString& relative)
{
    return QDir(QAL_TESTS_FOLDER).filePath(relative);
}

QString artifact_path(const QString& name)
{
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../artifacts/" + name);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

OtherProcess::OtherProcess(const std::function<void(const std::function<void()>&)>& work)
{
    // No thread survives a fork, so the copy must not believe that it has idle ones to paint with.
    QThreadPool::globalInstance()->waitForDone();
    int ready[2];
    if (pipe(ready) != 0 || (pid_ = fork()) < 0)
        throw std::runtime_error("cannot start a second process");
    char byte = 0;
    if (pid_ == 0) {
        try {
            work([&] {
                // The two event loops share one wake-up signal: give back any that this one took from the other.
                QAbstractEventDispatcher::instance()->wakeUp();
                while (write(ready[1], &byte, 1) == 1)
                    pause();
            });
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
        // Leaves without the exit handlers and static destructors that belong to the parent's test
        // run.
        _exit(1);
    }
    // With the parent's writing end closed, the read below gives 0 when the child dies early,
    // instead of blocking.
    close(ready[1]);
    EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the other process ended before its work was done";
    close(ready[0]);
}

void OtherProcess::kill()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    // Clearing `pid_` makes a second call do nothing; waiting ensures that the process is gone,
    // its locks released, on return.
    waitpid(std::exchange(pid_, 0), nullptr, 0);
}

} // namespace qal
