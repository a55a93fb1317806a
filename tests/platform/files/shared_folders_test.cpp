#include "folder_test.h"

#include "platform/system/held_file.h"
#include "support/unwritable.h"

#include <QDir>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// What the folders that an office shares meet from the other users and their programs: a link put in a folder's
// place while a year is open, a FIFO or a folder under a record's name, sets and copies that a crash left behind, a
// group that a save must keep, a disk that refuses a sync.

namespace qal {
namespace {

/// Watches the syncs of the process: each one passes through here on its way to the system.
struct SyncWatch {
    /// Called for each sync with its descriptor, before it reaches the system; an `errno` to fail it with, or 0.
    std::function<int(int descriptor)> seen;

    static inline std::atomic<SyncWatch*> current = nullptr;
};

} // namespace
} // namespace qal

extern "C" int fsync(int descriptor)
{
    if (qal::SyncWatch* watch = qal::SyncWatch::current.load(); watch && watch->seen)
        if (const int failure = watch->seen(descriptor)) {
            errno = failure;
            return -1;
        }
    return int(::syscall(SYS_fsync, descriptor));
}

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Troubles that the writes pass over, as the error log hears them.
class HeardTroubles {
public:
    std::vector<Error> heard;

private:
    FileTroubleLog log_{[this](const Error& trouble) { heard.push_back(trouble); }};
};

auto Trouble(const QString& path)
{
    return testing::Property(&Error::path, path);
}

bool is_fifo(const QString& path)
{
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 && S_ISFIFO(found.st_mode);
}

/// Runs `write`; one that a FIFO holds up is set free by opening the FIFO's other end, and fails the test.
void without_waiting_on(const QString& fifo, const std::function<void()>& write)
{
    std::future<void> done = std::async(std::launch::async, write);
    if (done.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
        return done.get();
    ADD_FAILURE() << "the write waits on the FIFO " << fifo.toStdString();
    // Both ends at once, which never waits: a reader held up gets its byte, and a writer a reader.
    const int other_end = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    (void)!::write(other_end, "", 1);
    done.wait();
    ::close(other_end);
    done.get();
}

using SharedFolders = FolderTest;

TEST_F(SharedFolders, AFolderSwappedForALinkAfterItWasMadeIsRefusedAtEachWriteNamingIt)
{
    make_folder(at("doks"));
    make_folder(at("theirs"));
    replace_file(at("theirs/PLIK.DBF"), "their content");
    replace_file(at("theirs/a.xls"), "their sheet");
    replace_file(at("ours"), "our content");
    // Begun before the swap: it goes on in the folder that it opened, wherever that folder has gone.
    FileReplacement begun(at("doks/BEGUN.DBF"));
    begun.write("begun");
    ASSERT_TRUE(QDir().rename(at("doks"), at("moved")));
    link_of_another_user(at("theirs"), at("doks"));

    const QString file = at("doks/PLIK.DBF");
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"replace_file", [&] { replace_file(file, "ours"); }},
        {"replace_files",
         [&] {
             replace_files({{file, "ours"}, {at("doks/a.xls"), "ours"}});
         }},
        {"FileReplacement", [&] { FileReplacement{file}; }},
        {"copy_file", [&] { copy_file(at("ours"), file); }},
        {"append_to_file", [&] { append_to_file(file, "ours"); }},
        {"move_file", [&] { move_file(at("ours"), file); }},
        {"remove_file", [&] { remove_file(file); }},
        {"remove_files", [&] { remove_files(at("doks"), "*.xls"); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        EXPECT_THAT(write, FailsWith(ErrorKind::denied, at("doks")));
    }
    EXPECT_EQ(read_file(at("theirs/PLIK.DBF")), "their content");
    EXPECT_EQ(read_file(at("theirs/a.xls")), "their sheet");
    EXPECT_EQ(read_file(at("ours")), "our content");
    EXPECT_THAT(QDir(at("theirs")).entryList(QDir::Files | QDir::Hidden), ElementsAre("a.xls", "PLIK.DBF"));

    begun.commit();
    EXPECT_EQ(read_file(at("moved/BEGUN.DBF")), "begun");
}

TEST_F(SharedFolders, AFolderThatIsTheUsersOwnLinkIsWrittenThroughAsHisWayToHisFiles)
{
    // A working root in the user's home, or a drive's folder, that leads to the office's network drive.
    make_folder(at("drive/root"));
    ASSERT_TRUE(QFile::link(at("drive/root"), at("root")));
    replace_file(at("ours"), "moved");
    replace_file(at("drive/root/OLD.xls"), "old sheet");

    replace_file(at("root/STD.MEM"), "saved");
    replace_files({{at("root/A"), "a"}, {at("root/B"), "b"}});
    append_to_file(at("root/BLEDY.LOG"), "a line\n");
    copy_file(at("root/A"), at("root/C"));
    move_file(at("ours"), at("root/MOVED"));
    remove_file(at("root/C"));
    EXPECT_THAT(QDir(at("drive/root")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("A", "B", "BLEDY.LOG", "MOVED", "OLD.xls", "STD.MEM"));
    EXPECT_EQ(read_file(at("drive/root/STD.MEM")), "saved");
    EXPECT_EQ(read_file(at("drive/root/MOVED")), "moved");
    EXPECT_TRUE(QFileInfo(at("root")).isSymLink());
    // A clearing by pattern would empty whatever folder of his the link leads to.
    EXPECT_THAT([&] { remove_files(at("root"), "*.xls"); }, FailsWith(ErrorKind::denied, at("root")));
    EXPECT_EQ(read_file(at("drive/root/OLD.xls")), "old sheet");
}

TEST_F(SharedFolders, AnythingButAFileUnderARecordsNameIsLeftAloneAndTold)
{
    make_folder(at("year"));
    replace_file(at("outside"), "theirs");
    const QString fifo = at("year/.ZAMIANA.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(at("outside"), at("year/.ZAMIANA.link")));
    make_folder(at("year/.ZAMIANA.folder"));

    const HeardTroubles troubles;
    without_waiting_on(fifo, [&] { finish_replacements(at("year")); });
    without_waiting_on(fifo, [&] { replace_file(at("year/STD.MEM"), "saved"); });
    EXPECT_EQ(read_file(at("year/STD.MEM")), "saved");
    EXPECT_TRUE(is_fifo(fifo));
    EXPECT_TRUE(QFileInfo(at("year/.ZAMIANA.link")).isSymLink());
    EXPECT_TRUE(folder_exists(at("year/.ZAMIANA.folder")));
    EXPECT_EQ(read_file(at("outside")), "theirs");
    for (const char* name : {".ZAMIANA.fifo", ".ZAMIANA.link", ".ZAMIANA.folder"})
        EXPECT_THAT(troubles.heard, testing::Contains(Trouble(at(QString("year/") + name)))) << name;
}

TEST_F(SharedFolders, ASetThatCannotBeFinishedIsToldAndTheUsersOwnWriteGoesOn)
{
    make_folder(at("year"));
    replace_file(at("year/B.~x"), "new B");
    replace_file(at("year/A.~x"), "new A");
    // Another user's program made a folder where the set's first file was to go.
    make_folder(at("year/A"));
    {
        auto left = HeldFile::create(at("year/.ZAMIANA.x"));
        ASSERT_TRUE(left && left->write_through("A\nB\n*\n"));
    }

    const HeardTroubles troubles;
    replace_file(at("year/STD.MEM"), "saved");
    replace_files({{at("year/C"), "c"}, {at("year/D"), "d"}});
    EXPECT_EQ(read_file(at("year/STD.MEM")), "saved");
    EXPECT_EQ(read_file(at("year/D")), "d");
    // As far as the folder let it: B in its place, A still waiting, and the record kept for a later write.
    EXPECT_EQ(read_file(at("year/B")), "new B");
    EXPECT_TRUE(file_exists(at("year/.ZAMIANA.x")));
    ASSERT_THAT(troubles.heard, testing::SizeIs(2));
    EXPECT_THAT(troubles.heard, testing::Each(Trouble(at("year/A"))));

    ASSERT_TRUE(QDir(at("year/A")).removeRecursively());
    replace_file(at("year/STD.MEM"), "saved again");
    EXPECT_EQ(read_file(at("year/A")), "new A");
    EXPECT_FALSE(file_exists(at("year/.ZAMIANA.x")));
}

TEST_F(SharedFolders, TheNewContentThatACrashLeftBesideAFileIsClearedAndNoneThatIsStillWritten)
{
    make_folder(at("year"));
    replace_file(at("year/EXPORT.XLS.~3k9zq0b7m1x2a"), QByteArray(1000, 'x'));
    replace_file(at("year/RAPORT.~TMP"), "not ours");
    replace_file(at("year/KOPIA.~1"), "not ours either");
    replace_file(at("year/SET.~0000000000abc"), "new of a set still written");
    auto writing_set = HeldFile::create(at("year/.ZAMIANA.0000000000abc"));
    ASSERT_TRUE(writing_set && writing_set->write_through("SET\n"));
    FileReplacement writing(at("year/LONG.DBF"));
    writing.write("long");

    replace_file(at("year/STD.MEM"), "saved");
    QStringList names = QDir(at("year")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeIf([](const QString& name) { return name.startsWith("LONG.DBF.~"); });
    EXPECT_THAT(names,
                ElementsAre(".ZAMIANA.0000000000abc", "KOPIA.~1", "RAPORT.~TMP", "SET.~0000000000abc", "STD.MEM"));
    writing.commit();
    EXPECT_EQ(read_file(at("year/LONG.DBF")), "long");
}

TEST_F(SharedFolders, ASingleFileSaveSyncsItsFolderOnceTheNewFileHasItsName)
{
    replace_file(at("STD.MEM"), "old");
    bool synced_after_rename = false;
    SyncWatch watch{[&](int descriptor) {
        struct stat synced {};
        if (::fstat(descriptor, &synced) == 0 && S_ISDIR(synced.st_mode))
            synced_after_rename = read_file(at("STD.MEM")) == "new";
        return 0;
    }};
    SyncWatch::current = &watch;
    replace_file(at("STD.MEM"), "new");
    SyncWatch::current = nullptr;
    EXPECT_TRUE(synced_after_rename);
}

TEST_F(SharedFolders, AFailedWriteSaysWhyInPolishAndLeavesTheSystemsWordsForTheLog)
{
    replace_file(at("STD.MEM"), "old");
    SyncWatch full_disk{[](int descriptor) {
        struct stat synced {};
        return ::fstat(descriptor, &synced) == 0 && S_ISREG(synced.st_mode) ? ENOSPC : 0;
    }};
    SyncWatch::current = &full_disk;
    try {
        replace_file(at("STD.MEM"), "new");
        ADD_FAILURE() << "saved on a full disk";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::io);
        EXPECT_EQ(error.message(), "Nie mogę zapisać pliku. Brak miejsca na dysku.");
        EXPECT_EQ(error.path(), at("STD.MEM"));
        EXPECT_EQ(error.detail(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
    SyncWatch::current = nullptr;
    EXPECT_EQ(read_file(at("STD.MEM")), "old");

    const auto limited = disk_of(100);
    EXPECT_THAT(
        [&] { replace_file(at("STD.MEM"), QByteArray(500, 'x')); },
        testing::Throws<Error>(testing::Property(&Error::message, "Nie mogę zapisać pliku. Plik jest za duży.")));
}

/// As a second user of an office saves a file that the first made, in a folder without the set-group bit.
class SecondUser : public FolderTest {
protected:
    static constexpr gid_t office = 4242;
    static constexpr gid_t strangers = 4343;
    static constexpr uid_t first = 4001;
    static constexpr uid_t second = 65534;

    void SetUp() override
    {
        ASSERT_EQ(geteuid(), 0u) << "only root gives files to other users";
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
        made(at("STD.MEM"), office, 0660);
        made(at("ODS.MEM"), strangers, 0666);
    }

    void made(const QString& path, gid_t group, mode_t mode) const
    {
        replace_file(path, "first");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), first, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    /// Runs `save` as the second user, whose own group is not the office's but who belongs to it.
    void as_second_user(const std::function<void()>& save) const
    {
        std::vector<gid_t> groups(size_t(::getgroups(0, nullptr)));
        ::getgroups(int(groups.size()), groups.data());
        ASSERT_EQ(::setgroups(1, &office), 0);
        ASSERT_EQ(::setresgid(second, second, 0), 0);
        ASSERT_EQ(::setresuid(second, second, 0), 0);
        save();
        EXPECT_EQ(::setresuid(0, 0, 0), 0);
        EXPECT_EQ(::setresgid(0, 0, 0), 0);
        EXPECT_EQ(::setgroups(groups.size(), groups.data()), 0);
    }

    static struct stat status(const QString& path)
    {
        struct stat found {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &found), 0);
        return found;
    }
};

TEST_F(SecondUser, KeepsTheGroupOfTheFileHeReplacesOrTheLogSaysItCouldNot)
{
    const HeardTroubles troubles;
    as_second_user([&] {
        replace_file(at("STD.MEM"), "second");
        replace_file(at("ODS.MEM"), "second");
    });
    EXPECT_EQ(read_file(at("STD.MEM")), "second");
    EXPECT_EQ(status(at("STD.MEM")).st_gid, office);
    EXPECT_EQ(status(at("STD.MEM")).st_mode & 07777, 0660u);
    // Not one of his groups: the save goes on with his own.
    EXPECT_EQ(read_file(at("ODS.MEM")), "second");
    EXPECT_THAT(troubles.heard, ElementsAre(Trouble(at("ODS.MEM"))));
}

TEST_F(SharedFolders, AnAdditionWaitsOnNoFifoInTheLogsPlace)
{
    const QString log = at("BLEDY.LOG");
    ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0666), 0);
    without_waiting_on(log, [&] { EXPECT_THROW(append_to_file(log, "a line\n"), Error); });
    EXPECT_TRUE(is_fifo(log));
}

} // namespace
} // namespace qal
