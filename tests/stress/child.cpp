/*
 * Forks the test process, runs the given work in the copy, and lets the parent learn of it through
 * a temporary file and the exit status. The file is created before the fork, so both sides know
 * its name.
 */
#include "stress/child.h"

#include "platform/files/files.h"

#include <csignal>
#include <ctime>
#include <iostream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qal::stress {

Child::Child(const std::function<void(const Report&)>& work)
{
    if (!log_.open() || (pid_ = fork()) < 0)
        throw std::runtime_error("cannot start a child process");
    if (pid_ > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work([this](const QString& line) {
            log_.write(line.toUtf8() + '\n');
            // A line still in this process's buffer would be lost when SIGKILL comes.
            log_.flush();
        });
        // Skips the destructors of everything copied by the fork, which would otherwise remove the
        // files that the parent still uses.
        _exit(0);
    } catch (const std::exception& failure) {
        std::cerr << "a child process failed: " << failure.what() << '\n';
    }
    _exit(1);
}

Child::~Child()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        wait();
    }
}

Child::End Child::wait()
{
    int status = 0;
    // Clearing the pid keeps the destructor from killing and waiting again.
    waitpid(std::exchange(pid_, 0), &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return End::killed;
    return status == 0 ? End::finished : End::failed;
}

QStringList Child::reports() const
{
    return QString::fromUtf8(read_file(log_.fileName())).split(u'\n', Qt::SkipEmptyParts);
}

void die_after(qint64 microseconds)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // The extra nanosecond matters for 0, as an all-zero time would disarm the timer; 1'500'000
    // becomes {1, 500'000'001}.
    const itimerspec moment{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &moment, nullptr) != 0)
        throw std::runtime_error("cannot set a timer");
}

} // namespace qal::stress
