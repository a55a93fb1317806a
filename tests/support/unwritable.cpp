/*
 * Makes writes fail for real, through a file size limit or file modes, and returns a guard that
 * restores them.
 */
#include "support/unwritable.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace qal {
namespace {

void set_modes(const QString& root, bool writable)
{
    using std::filesystem::perms;
    // The owner's 0200 stays only when writable: 0755, else 0555.
    const perms mode = perms::all & ~(perms::group_write | perms::others_write) & ~perms(writable ? 0 : 0200);
    std::filesystem::permissions(root.toStdString(), mode);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.toStdString()))
        std::filesystem::permissions(entry, mode);
}

} // namespace

Restored disk_of(qint64 bytes)
{
    // By default this signal would end the process; ignored, it lets the write fail with an error.
    signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays, so the soft one can be raised again.
    const rlimit tight{rlim_t(bytes), usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    return Restored([usual] { setrlimit(RLIMIT_FSIZE, &usual); });
}

Restored read_only(const QString& root)
{
    constexpr uid_t nobody = 65534;
    const bool is_root = getuid() == 0;
    set_modes(root, false);
    // Modes change first, while still root; the saved user id 0 allows the way back.
    EXPECT_TRUE(!is_root || setresuid(nobody, nobody, 0) == 0);
    return Restored([=] {
        EXPECT_TRUE(!is_root || setresuid(0, 0, 0) == 0);
        set_modes(root, true);
    });
}

} // namespace qal
