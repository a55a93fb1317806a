/*
 * Types the FTP commands into the developer console as a user would, fills in the password window
 * and reads the printed answer, with the files checked on the server's and the user's side. A
 * helper covers the usual round from command to answer. Tests spell the steps out where something
 * comes between them: a screenshot, a message window or a cancelled prompt.
 */
#include "dormant/ui/dormant_console.h"
#include "platform/files/files.h"
#include "support/ftp_server.h"

namespace qal {
namespace {

class FtpConsole : public DormantConsole {
protected:
    /// Runs an FTP routine for the test server's user and answers its password prompt.
    QString ftp(const QString& routine, const QString& rest, const QString& password = FtpTestServer::password)
    {
        // The password is left out of the command, since the window asks for it. The rest is
        // appended as it stands, so callers must quote an argument that is empty or holds blanks.
        execute(routine + ' ' + server.address() + ' ' + FtpTestServer::user + ' ' + rest);
        expect_window("ftp_haslo");
        fill("pole_haslo", password);
        click("Gotowe");
        return answer();
    }

    FtpTestServer server;
};

TEST_F(FtpConsole, ADeveloperSendsListsFetchesAndDeletesAFile)
{
    ASSERT_TRUE(server.running());
    open_console();
    replace_file(drive_c("wysyłka.txt"), "Zestawienie\r\n");

    // Written out instead of using the helper, because the screenshot has to be taken while the
    // password window is still open.
    execute("ftpput " + server.address() + ' ' + FtpTestServer::user + " c:\\wysyłka.txt zestawienie.txt");
    expect_window("ftp_haslo");
    fill("pole_haslo", FtpTestServer::password);
    screenshot("dormant/ftp_haslo");
    click("Gotowe");
    EXPECT_EQ(answer(), ".T.");
    EXPECT_EQ(read_file(server.shared("zestawienie.txt")), "Zestawienie\r\n");

    EXPECT_EQ(ftp("ftpcreatedir", "archiwum"), ".T.");
    // The quoted empty argument keeps the folder's place; without it the pattern would be taken
    // for the folder.
    const QString listing = ftp("tftpdir", "\"\" *.*");
    EXPECT_TRUE(listing.contains("\narchiwum | 16 | ")) << listing.toStdString();
    // The size is the 11 letters of the word and its CR LF, 13 bytes. For the folder above only
    // the start of the row is compared, as the size of a folder depends on the server's system.
    EXPECT_TRUE(listing.endsWith("\nzestawienie.txt | 128 | 13 | .T. | 1 | 1")) << listing.toStdString();
    EXPECT_EQ(ftp("ftpget", "zestawienie.txt c:\\odebrane.txt 2"), ".T.");
    EXPECT_EQ(read_file(drive_c("odebrane.txt")), "Zestawienie\r\n");
    make_folder(drive_c("pobrane"));
    EXPECT_EQ(ftp("downloads", "\"\" *.txt zestawienie.txt c:\\pobrane\\"), "llsuccess = .T.");
    EXPECT_TRUE(file_exists(drive_c("pobrane/zestawienie.txt")));
    EXPECT_EQ(ftp("fptdelete", "zestawienie.txt"), ".T.");
    EXPECT_FALSE(file_exists(server.shared("zestawienie.txt")));
    screenshot("dormant/ftp_console");
}

TEST_F(FtpConsole, TheShortcutDeletesAFileOfTheNamedFolder)
{
    ASSERT_TRUE(server.running());
    open_console();
    server.place("archiwum/stary.txt", "abc");
    server.place("stary.txt", "abc");
    // The folder comes with blanks at both ends and must be trimmed. A file of the same name in
    // the root shows that the folder is not ignored.
    EXPECT_EQ(ftp("del_ftp", "\" archiwum/ \" stary.txt"), "");
    EXPECT_FALSE(file_exists(server.shared("archiwum/stary.txt")));
    EXPECT_TRUE(file_exists(server.shared("stary.txt")));
}

TEST_F(FtpConsole, EachFailureIsReportedAsOne)
{
    ASSERT_TRUE(server.running());
    open_console();
    // The helper would not do here: the message window has to be answered for between the click
    // and the printed result.
    execute("ftpget " + server.address() + ' ' + FtpTestServer::user + " brak.txt c:\\brak.txt");
    fill("pole_haslo", "złe hasło");
    click("Gotowe");
    expect_message("Brak połączenia z serwerem: 127.0.0.1");
    EXPECT_EQ(answer(), ".F.");

    EXPECT_EQ(ftp("fptdelete", "brak.txt"), ".F.");
    execute("ftpput " + server.address() + ' ' + FtpTestServer::user + " c:\\nie_ma.txt plik.txt");
    fill("pole_haslo", FtpTestServer::password);
    click("Gotowe");
    expect_message("Nie można odczytać pliku: " + drive_c("nie_ma.txt"));
    EXPECT_EQ(answer(), ".F.");
    // A name that leads out of the folder ends in a plain false, with no message expected before
    // it.
    EXPECT_EQ(ftp("downloads", "\"\" *.* ../brak.txt c:\\"), "llsuccess = .F.");

    execute("fptdelete " + server.address() + ' ' + FtpTestServer::user + " plik.txt");
    click("Rezygnacja");
    // Cancelling prints its own word and not .F., so it can be told from a delete that failed.
    EXPECT_EQ(answer(), "Rezygnacja");
}

} // namespace
} // namespace qal
