/*
 * Runs the FTP client against a test server held by the test class, and the listing parser and
 * pattern matcher on plain text with no server at all. A client test puts files straight into the
 * server's shared folder or into a temporary local one, calls the routines and then looks at the
 * files on the other side, so a returned true is not the only proof. Refusals and progress notes
 * arrive through callbacks that fill two lists, and these grow through the whole test unless it
 * clears them. Every client test first asserts that the server runs, since without it the calls
 * that must fail would fail for the wrong reason.
 */
#include "dormant/ftp/ftp_client.h"
#include "platform/files/files.h"
#include "support/ftp_server.h"
#include "support/unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// What the routines told the user.
struct Told {
    QStringList messages;
    QStringList notes;
    // Both callbacks hold the address of this object, so a copied Told would go on filling the
    // lists of the one it came from. The number that comes with a note is dropped.
    FtpNotices notices{[this](const Refusal& refusal) { messages << refusal.text; },
                       [this](const QString& text, int) { notes << text; }};
};

// Server, folder and lists are built anew for each test, so no file or message passes from one
// test to the next.
class FtpClient : public testing::Test {
protected:
    FtpServer server() const { return FtpServer::at(ftp.address(), FtpTestServer::user, FtpTestServer::password); }
    // Only the password differs from server(), so a refusal comes from the login and not from the
    // address or the user.
    FtpServer wrong_password() const { return FtpServer::at(ftp.address(), FtpTestServer::user, "zgadnięte"); }
    // Gives a path in the temporary folder whether or not a file is there yet; the folder goes
    // with its contents when the test ends.
    QString local(const QString& name) const { return folder.filePath(name); }

    FtpTestServer ftp;
    QTemporaryDir folder;
    Told told;
};

TEST_F(FtpClient, UploadsListsDownloadsAndDeletesAFile)
{
    ASSERT_TRUE(ftp.running());
    replace_file(local("faktury.txt"), "FV 1/2026\r\nFV 2/2026\r\n");
    // The blanks around both names are deliberate: the file must be found, and stored on the
    // server, under the trimmed names.
    EXPECT_TRUE(FtpPut(server(), " " + local("faktury.txt"), " faktury.txt ", FtpTransfer::binary, told.notices));
    EXPECT_EQ(read_file(ftp.shared("faktury.txt")), "FV 1/2026\r\nFV 2/2026\r\n");
    EXPECT_TRUE(FtpCreateDir(server(), "archiwum", told.notices));
    // Placed one level down, this file must neither appear in the listing of the root nor raise
    // its file count above 1.
    ftp.place("archiwum/stary plik.txt", "abc");

    auto listed = TftpDir::create(server(), "", "*.*");
    ASSERT_TRUE(listed);
    listed->ScanFiles();
    // Each row carries the counts of the whole pass, here one folder and one file, beside its own
    // data. The size is two lines of 9 characters, each with its CR LF: 2 * 11 = 22.
    EXPECT_THAT(listed->csResult(),
                ElementsAre(testing::AllOf(Field(&FtpEntry::fpath, "archiwum"), Field(&FtpEntry::fileattr, 16u),
                                           Field(&FtpEntry::isfile, false), Field(&FtpEntry::dircount, 1),
                                           Field(&FtpEntry::filecount, 1)),
                            testing::AllOf(Field(&FtpEntry::fpath, "faktury.txt"), Field(&FtpEntry::filesize, 22u),
                                           Field(&FtpEntry::isfile, true), Field(&FtpEntry::processed, true))));

    // An existing local file is replaced; a plain transfer keeps the bytes.
    replace_file(local("kopia.txt"), "stara treść");
    EXPECT_TRUE(FtpGet(server(), "faktury.txt", local("kopia.txt"), FtpTransfer::binary, told.notices));
    EXPECT_EQ(read_file(local("kopia.txt")), "FV 1/2026\r\nFV 2/2026\r\n");
    EXPECT_THAT(told.notes, testing::Contains("Gotowe..."));

    // The delete takes no notices, so its result and the file missing from the shared folder are
    // all there is to check.
    EXPECT_TRUE(FptDelete(server(), "faktury.txt"));
    EXPECT_FALSE(file_exists(ftp.shared("faktury.txt")));
    EXPECT_THAT(told.messages, IsEmpty());
}

// Goes through the failures of each routine, first with a refused login and then with a good one,
// and counts the messages so that no failure is told twice.
TEST_F(FtpClient, ReportsEachFailureAsOne)
{
    ASSERT_TRUE(ftp.running());
    replace_file(local("plik.txt"), "treść");

    EXPECT_FALSE(FtpGet(wrong_password(), "plik.txt", local("x.txt"), FtpTransfer::binary, told.notices));
    EXPECT_FALSE(FtpPut(wrong_password(), local("plik.txt"), "plik.txt", FtpTransfer::binary, told.notices));
    EXPECT_FALSE(FtpCreateDir(wrong_password(), "nowy", told.notices));
    EXPECT_FALSE(FptDelete(wrong_password(), "plik.txt"));
    EXPECT_FALSE(TftpDir::create(wrong_password(), "", "*.*"));
    // Five refused calls give three messages, in the order of the calls. The delete and the
    // listing take no notices, so a false value is all their caller gets. The matcher compares the
    // whole list, so one more message would fail here.
    EXPECT_THAT(told.messages, ElementsAre("Brak połączenia z serwerem: 127.0.0.1",
                                           "Brak dostępu do serwera: 127.0.0.1", "Brak dostępu do serwera FTP..."));

    // Cleared so that the next whole-list match sees only what is said after a good login.
    told.messages.clear();
    EXPECT_FALSE(FtpGet(server(), "brak.txt", local("x.txt"), FtpTransfer::binary, told.notices));
    EXPECT_THAT(told.notes, testing::Contains("Nie można pobrać wskazanego pliku..."));
    // A download that finds nothing on the server must not leave even an empty file under the
    // local name.
    EXPECT_FALSE(file_exists(local("x.txt")));
    EXPECT_FALSE(FtpPut(server(), local("plik.txt"), "brak/plik.txt", FtpTransfer::binary, told.notices));
    EXPECT_FALSE(FtpPut(server(), local("nie ma.txt"), "plik.txt", FtpTransfer::binary, told.notices));
    // Three transfers failed since the clearing, yet only the unreadable local file gives a
    // message: the missing remote file is told as a note, and the upload into a missing remote
    // folder adds no message either.
    EXPECT_THAT(told.messages, ElementsAre("Nie można odczytać pliku: " + local("nie ma.txt")));
    // The first call has to succeed, or the second would not show that an existing folder is
    // refused.
    ASSERT_TRUE(FtpCreateDir(server(), "nowy", told.notices));
    EXPECT_FALSE(FtpCreateDir(server(), "nowy", told.notices));
    EXPECT_FALSE(FptDelete(server(), "brak.txt"));
}

TEST_F(FtpClient, ADownloadThatCannotBeWrittenNamesTheFile)
{
    ASSERT_TRUE(ftp.running());
    ftp.place("plik.txt", "nowa");
    // A folder where the file should go refuses the write even to root.
    make_folder(local("plik.txt"));
    // The server does hold the file, so the write is what fails. The message has to name the local
    // path, and the closing note must not follow it.
    EXPECT_FALSE(FtpGet(server(), "plik.txt", local("plik.txt"), FtpTransfer::binary, told.notices));
    EXPECT_THAT(told.messages, ElementsAre("Nie można zapisać pliku: " + local("plik.txt")));
    EXPECT_THAT(told.notes, testing::Not(testing::Contains("Gotowe...")));
}

TEST_F(FtpClient, ADownloadOntoAFullDiskNamesTheFileAndKeepsTheOldOne)
{
    ASSERT_TRUE(ftp.running());
    ftp.place("plik.txt", "nowa treść");
    replace_file(local("plik.txt"), "stara");
    {
        // Too short to fill the write buffer: only the last flush meets the full disk.
        const auto full = disk_of(0);
        // The inner block keeps the full disk to this one download, so that the checks below run
        // without it.
        EXPECT_FALSE(FtpGet(server(), "plik.txt", local("plik.txt"), FtpTransfer::binary, told.notices));
    }
    EXPECT_THAT(told.messages, ElementsAre("Nie można zapisać pliku: " + local("plik.txt")));
    EXPECT_THAT(told.notes, testing::Not(testing::Contains("Gotowe...")));
    // The old text can survive only if the new one is not written straight over it but takes the
    // name once it is complete.
    EXPECT_EQ(read_file(local("plik.txt")), "stara");
}

TEST_F(FtpClient, ADownloadPutInPlaceOfALinkLeavesTheFileThatItLedToAlone)
{
    ASSERT_TRUE(ftp.running());
    ftp.place("plik.txt", "nowa treść");
    replace_file(local("cudzy.txt"), "cudzy plik");
    ASSERT_TRUE(QFile::link(local("cudzy.txt"), local("plik.txt")));
    // The link itself gives way to a plain file. Written through the link, the new text would land
    // in cudzy.txt.
    EXPECT_TRUE(FtpGet(server(), "plik.txt", local("plik.txt"), FtpTransfer::binary, told.notices));
    EXPECT_EQ(read_file(local("cudzy.txt")), "cudzy plik");
    EXPECT_FALSE(QFileInfo(local("plik.txt")).isSymLink());
    EXPECT_EQ(read_file(local("plik.txt")), "nowa treść");
    // The exact list also shows that no further visible file is left beside the two.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("cudzy.txt", "plik.txt"));
}

TEST_F(FtpClient, NamesCannotLeaveTheFolderNorCarryAnotherCommand)
{
    ASSERT_TRUE(ftp.running());
    ftp.place("plik.txt", "a\nb\n");
    // The rows are not scanned first: downloads needs the connected object only, not a filled
    // list.
    auto listed = TftpDir::create(server(), "", "*.txt");
    ASSERT_TRUE(listed);
    make_folder(local("pobrane"));
    // A path in a name could lead out of the target folder, with either kind of slash. A line
    // break ends a command in FTP, so what follows it would reach the server as a command of its
    // own, here a delete.
    for (const char* name : {"../plik.txt", "..", "a/plik.txt", "a\\plik.txt", "plik.txt\r\nDELE plik.txt"})
        EXPECT_FALSE(downloads(*listed, name, local("pobrane/"))) << name;
    EXPECT_FALSE(FptDelete(server(), "x\r\nDELE plik.txt"));
    EXPECT_FALSE(FtpCreateDir(server(), "nowy\nRMD archiwum", told.notices));
    // The file is still there, so none of the deletes carried inside the names above was carried
    // out.
    EXPECT_TRUE(file_exists(ftp.shared("plik.txt")));

    // The folder and the name are joined as they stand; the file travels as lines.
    EXPECT_TRUE(downloads(*listed, "plik.txt", local("pobrane/")));
    EXPECT_TRUE(file_exists(local("pobrane/plik.txt")));
    // Without the closing slash the name sticks to the folder's, and the file lands beside the
    // folder as pobraneplik.txt. Callers have to pass the separator themselves.
    EXPECT_TRUE(downloads(*listed, "plik.txt", local("pobrane")));
    EXPECT_TRUE(file_exists(local("pobraneplik.txt")));
}

TEST_F(FtpClient, ASecondListingAddsItsRowsAndEveryRowTakesItsCounts)
{
    ASSERT_TRUE(ftp.running());
    ftp.place("pub/a.txt", "1");
    ftp.place("pub/bb.txt", "22");
    ftp.place("inne/c.dat", "333");
    auto first = TftpDir::create(server(), "pub/", "*.txt");
    ASSERT_TRUE(first);
    first->ScanFiles();
    // The sizes tell the rows apart: 1 byte is a.txt and 2 bytes are bb.txt. The file of 3 bytes
    // lies in another folder and must not show up.
    EXPECT_THAT(first->csResult(), ElementsAre(Field(&FtpEntry::filesize, 1u), Field(&FtpEntry::filesize, 2u)));
    // Having listed pub/, the object still reports the root as its current folder.
    EXPECT_EQ(first->GetCurrentDir(), "/");

    // Another pass over the same folder adds its rows, and all of them carry its counts; one that finds nothing
    // adds none.
    first->EnumFiles();
    // Rows are not merged by name: two files listed twice make 2 + 2 = 4 rows.
    EXPECT_EQ(first->csResult().size(), 4u);
    // The older rows are updated as well, and the count is that of one pass, 2, not the 4 rows
    // held.
    EXPECT_THAT(first->csResult(), testing::Each(Field(&FtpEntry::filecount, 2)));
    // A new object is needed here, because the first one would still hold its four rows.
    auto none = TftpDir::create(server(), "pub/", "*.xls");
    ASSERT_TRUE(none);
    none->ScanFiles();
    EXPECT_THAT(none->csResult(), IsEmpty());
}

TEST_F(FtpClient, GivesUpAListingLongerThanEightMegabytes)
{
    ASSERT_TRUE(ftp.running());
    // Some 300 bytes a line: 30,000 entries make a listing of 9 MB.
    make_folder(ftp.shared("pelny"));
    // Six digits and 230 letters make a name of 236 characters, within the 255 that common file
    // systems allow. The names alone come to 7,080,000 bytes, so it is the rest of each line that
    // carries the listing past the limit. Each file closes at once, so the loop does not pile up
    // open handles.
    for (int file = 0; file < 30'000; ++file)
        ASSERT_TRUE(QFile(ftp.shared(QString("pelny/%1%2").arg(file, 6, 10, QChar('0')).arg(QString(230, 'a'))))
                        .open(QIODevice::WriteOnly));
    auto listed = TftpDir::create(server(), "pelny/", "*.*");
    ASSERT_TRUE(listed);
    listed->ScanFiles();
    // Nothing of the part already received is kept, since a cut list would look like a complete
    // one.
    EXPECT_THAT(listed->csResult(), IsEmpty());
    // The reason is kept in the object after ScanFiles. This has to be an assertion that stops the
    // test, as the next check reads through it.
    ASSERT_TRUE(listed->failure());
    EXPECT_EQ(listed->failure()->text,
              "Lista plików folderu /pelny/ na serwerze jest dłuższa niż 8 MB - odbiór przerwano");

    // A fresh connection shows that the server still answers after a transfer was broken off, and
    // that an ordinary listing leaves no failure behind.
    auto fine = TftpDir::create(server(), "", "*.*");
    ASSERT_TRUE(fine);
    fine->ScanFiles();
    EXPECT_THAT(fine->csResult(), ElementsAre(Field(&FtpEntry::fpath, "pelny")));
    EXPECT_FALSE(fine->failure());
}

TEST(FtpListing, GivesFoldersTheirAttributeAndEachFileItsSize)
{
    // Unix and DOS lines are mixed, and six lines give five entries, as the total line names no
    // file. The size 4294967300 is 2^32 + 4, so a 32-bit field would read it as 4. Blanks inside a
    // name stay, and a link keeps only the part before its arrow.
    const QByteArray listing = "drwxr-xr-x   2 ftp  ftp      4096 Jan 02 12:00 archiwum\r\n"
                               "-rw-r--r--   1 ftp  ftp  4294967300 Mar 10  2025 duży plik.bin\r\n"
                               "lrwxrwxrwx   1 ftp  ftp        11 Mar 10 09:15 skrót -> archiwum\r\n"
                               "total 12\r\n"
                               "01-02-26  12:00PM       <DIR>          Raporty\r\n"
                               "01-02-26  01:30AM                  512 wyciąg.txt\r\n";
    EXPECT_THAT(*parse_ftp_listing({"/", listing}),
                ElementsAre(testing::AllOf(Field(&FtpListed::name, "archiwum"), Field(&FtpListed::attributes, 16u)),
                            testing::AllOf(Field(&FtpListed::name, "duży plik.bin"),
                                           Field(&FtpListed::size, 4294967300u), Field(&FtpListed::attributes, 128u)),
                            Field(&FtpListed::name, "skrót"),
                            testing::AllOf(Field(&FtpListed::name, "Raporty"), Field(&FtpListed::attributes, 16u)),
                            testing::AllOf(Field(&FtpListed::name, "wyciąg.txt"), Field(&FtpListed::size, 512u))));
}

TEST(FtpListing, RefusesALineOfNoKnownFormNamingTheFolderAndTheLine)
{
    // A good line stands before and after each tested one, which makes the tested line number 2
    // and shows whether reading went on past it.
    const QByteArray file = "-rw-r--r--   1 ftp  ftp       512 Jan 02 12:00 wyciąg.txt\r\n";
    // Lines that name no file to fetch pass, the rest refuse the listing: a file missing from it may be one to fetch.
    const struct {
        QByteArray line;
        // The line as the message must quote it, or empty when the line has to pass.
        QString refusal;
    } cases[] = {
        {"total 8", {}},
        {"   ", {}},
        {"crw-rw-rw-   1 root root   1,   3 Jan 02 12:00 null", {}},
        {"-rw-r--r--   1 ftp  ftp       512 wyciąg.txt", "-rw-r--r--   1 ftp  ftp       512 wyciąg.txt"},
        {"-rw-r--r--   1 ftp  ftp      dużo Jan 02 12:00 a.txt",
         "-rw-r--r--   1 ftp  ftp      dużo Jan 02 12:00 a.txt"},
        {"550 Permission denied", "550 Permission denied"},
    };
    for (const auto& [line, refusal] : cases) {
        const auto listed = parse_ftp_listing({"/wyciagi/", file + line + "\r\n" + file});
        if (refusal.isEmpty()) {
            // Two entries are the two good lines, so the tested one passed without adding a row of
            // its own.
            EXPECT_THAT(*listed, testing::SizeIs(2)) << line.constData();
            continue;
        }
        ASSERT_FALSE(listed) << line.constData();
        // Lines are counted from 1, and the folder follows on a line of its own.
        EXPECT_EQ(listed.refusal().text(),
                  "Błąd w wierszu 2: nie rozpoznano wiersza listy plików: " + refusal + ".\n/wyciagi/");
    }
}

TEST(FtpListing, PatternsMatchInAnyLetterCase)
{
    // A name without a dot matches too, so this pattern takes in every file rather than only those
    // with an extension.
    EXPECT_TRUE(matches_ftp_pattern("bez_kropki", "*.*"));
    EXPECT_TRUE(matches_ftp_pattern("FV_12.XLS", "fv_??.xls"));
    // Each question mark stands for exactly one character: 12 fills the two places, 123 does not
    // fit.
    EXPECT_FALSE(matches_ftp_pattern("FV_123.XLS", "fv_??.xls"));
    EXPECT_FALSE(matches_ftp_pattern("a.txt", "*.dat"));
}

} // namespace
} // namespace qal
