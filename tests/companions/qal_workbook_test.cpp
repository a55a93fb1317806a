#include "companions/qal_workbook/workbook_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qal::workbook {
namespace {

constexpr quint32 end_of_chain = 0xFFFFFFFE;

void put_u32(QByteArray& file, qint64 at, quint32 value)
{
    qToLittleEndian(value, file.data() + at);
}

/// Whether `work` returns true in a process of its own that may take no more than `more` bytes of memory beyond what
/// this one holds: a fault that would fill the machine fails the test in a moment instead.
bool holds_within(qint64 more, const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        qint64 pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t bytes = rlim_t(pages * sysconf(_SC_PAGESIZE) + more);
        const rlimit limit{bytes, bytes};
        _exit(setrlimit(RLIMIT_AS, &limit) == 0 && work() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A compound file of 64 KB sectors, 1.1 MB, that lists sector 0 as a sector of its allocation table in every place
/// that it has: the 109 of its header and those of sixteen further sectors of lists. Sector 0 is empty, so that its
/// every link leads back to itself.
QByteArray listing_sector_zero_again_and_again()
{
    constexpr qint64 sector = 65536;
    constexpr int lists = 16;
    QByteArray file(sector * (2 + lists), '\0');
    file.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    qToLittleEndian(quint16(0xFFFE), file.data() + 0x1C);
    qToLittleEndian(quint16(16), file.data() + 0x1E);
    qToLittleEndian(quint16(6), file.data() + 0x20);
    put_u32(file, 0x2C, 109 + lists * (sector / 4 - 1));
    put_u32(file, 0x30, 0);
    put_u32(file, 0x38, 4096);
    put_u32(file, 0x3C, end_of_chain);
    put_u32(file, 0x44, 1);
    put_u32(file, 0x48, lists);
    for (int list = 1; list <= lists; ++list)
        put_u32(file, sector * (list + 1) + sector - 4, list < lists ? quint32(list + 1) : end_of_chain);
    return file;
}

/// The allocation table has a link for each sector of the file, once: a sector listed twice would let a small file
/// claim a table of gigabytes and chains as long.
TEST(CompoundFiles, ThatListASectorOfTheirTableTwiceAreRefusedWithinTheMemoryOfTheirSize)
{
    const QByteArray file = listing_sector_zero_again_and_again();
    ASSERT_EQ(file.size(), 18 * 65536);
    EXPECT_TRUE(holds_within(qint64(64) << 20, [&] { return !workbook_stream(Bytes(file)); }));
}

} // namespace
} // namespace qal::workbook
