/*
 * Drives the fiscal and raw printing functions through typed console commands and compares the
 * answers as the console shows them. Settings and the user's name are stored before the console is
 * opened, and later commands build on state left by earlier ones: the items, the collected output
 * and the chosen printer. Commands expected to open a window or a message go through execute, and
 * their result is read with answer once that window has been dealt with.
 */
#include "dormant/fiscal/fiscal_receipt.h"
#include "dormant/ui/dormant_console.h"
#include "platform/files/files.h"
#include "shell/tables/users.h"

#include <QFile>

namespace qal {
namespace {

class FiscalConsole : public DormantConsole {
protected:
    void SetUp() override
    {
        // The cashier's initials on the receipt, L.Z, come from the logged-in user's row.
        book().set(book().rows(kody).key(login), &Kod::imie, "Łucja");
        book().set(book().rows(kody).key(login), &Kod::nazwisko, "Żak");
        FiscalSettings settings;
        settings.fisk_opc = "T";
        settings.fisk_d_name = "/dev/null";
        settings.fisk_ks23 = "A";
        settings.fisk_ks8 = "B";
        save_settings(drive_c(), settings);
    }
};

/// A frame as the console shows what was collected, its check sum worked out by hand.
QString frame(const QString& command, const char* sum)
{
    return "<ESC>P" + QString(command).replace("\r", "<CR>") + sum + "<ESC>\\<CR><LF>\n";
}

TEST_F(FiscalConsole, AReceiptWithAnAdvanceIsCollectedFrameByFrame)
{
    open_console();
    EXPECT_EQ(run("tb_fisk Usługa księgowa;1;100;23"), "lp_fisk = 1");
    EXPECT_EQ(run("tb_fisk Książka;2;10;8"), "lp_fisk = 2");
    EXPECT_EQ(run("fisk_ek .T."), "fisk_ek = .T.");
    // Semicolons separate the command's arguments, so the description has a comma here. With N the
    // prices are net: 2 × 10 at 8% is printed as 21.60.
    EXPECT_EQ(run("fisk_fak FV 7/2026, Łódź;N;121"), ".T.");

    const QString name = "FV 7/2026, Lodz";
    EXPECT_EQ(
        run("glob_line 0") + '\n',
        "<DC2>" + frame("0$e", "8E") + frame("0;3$h \r" + name.leftJustified(40) + "\r \r", "B9") +
            frame("01$l" + name.leftJustified(32) + "    1.00\rx1.0            \rB/21.60/21.60/", "AC") +
            frame("02$l" + name.leftJustified(32) + "-zalicz.\rx1.0            \rA/2.00/2.00/", "B7") +
            frame("1;0;3$eL.Z\r" + name + '\r' + QString(40, ' ') + '\r' + QString(40, ' ') + "\r0/23.60/", "B2") +
            "<DC2>" + frame("3$d", "8C"));
    EXPECT_EQ(run("glob_line"), "");

    // The merged lines stay as the items; a daily report goes out as its own frame.
    EXPECT_EQ(run("lp_fisk -1"), "lp_fisk = -1");
    EXPECT_EQ(run("fisk_fak"), ".T.");
    EXPECT_EQ(run("glob_line") + '\n', "<DC2>" + frame("0#r", "9E"));
    screenshot("dormant/fisk_fak_console");
}

TEST_F(FiscalConsole, TheRawLineOutputAndTheFiscalLinkProgramAnswerFromTheConsole)
{
    FiscalSettings settings = load_settings<FiscalSettings>(drive_c());
    settings.fisk_prg = "c:\\fisk";
    settings.fisk_tpd = "T";
    settings.fisk_com = 2;
    save_settings(drive_c(), settings);
    make_folder(drive_c("fisk"));
    const QString program = drive_c("fisk/fisk_phd");
    replace_file(program, "#!/bin/sh\nfor last; do :; done\ncp \"$last\" \"$0.seen\"\nprintf GOTOWE > \"$last\"\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    open_console();

    EXPECT_EQ(run("tb_fisk Kawa;1;10;23"), "lp_fisk = 1");
    // With B the price is taken as gross, so 10 is recorded as 1000 grosze with no tax added. The
    // last argument sets the number in the FRM record.
    EXPECT_EQ(run("fisk_hd P 16;B;0;1"), ".T.");
    // The file is in windows-1250, where \xA3 is Ł and \xAF is Ż.
    EXPECT_EQ(read_file(program + ".seen"),
              "@BEG@OPSKawa@BRT1000@VATA@END\r\n@BEG@FRM1@END\r\n@BEG@UW1P 16@END\r\n@BEG@UW2\xA3.\xAF@END");
    remove_file(program);
    execute("fisk_hd P 17;B");
    expect_message("Brak programu komunikacyjnego FISK_PHD - fiskalizacja niemożliwa...");
    EXPECT_EQ(answer(), ".F.");

    EXPECT_EQ(run("cnv_fisk 0$e"), "0$e8E");
    // 0xFF ^ 0x30 = 0xCF, the first step of the check sum for "0$e".
    EXPECT_EQ(run("numxor 255 48"), "207");
    EXPECT_EQ(run("btoh 300"), "");
    EXPECT_EQ(run("pri_prn 9"), "pri_prn = 9");
    EXPECT_EQ(run("sprawdz_druk"), ".F.");
    // Port 9 maps to /dev/lp8, and checking the port must not create a plain file under that name.
    EXPECT_FALSE(QFileInfo::exists("/dev/lp8"));
    EXPECT_EQ(run("pri_prn W"), "pri_prn = W");
    // W without a chosen printer opens the selection window, and cancelling it answers .F.
    execute("sprawdz_druk");
    expect_window("wybor_drukarki");
    screenshot("dormant/wybor_drukarki_sprawdz");
    click("Rezygnacja");
    EXPECT_EQ(answer(), ".F.");

    EXPECT_EQ(run("fisk_ek .T."), "fisk_ek = .T.");
    EXPECT_EQ(run("pd_tppl N"), "pd_tppl = N");
    EXPECT_EQ(run("firm_nagl"), "ll = 3");
    run("dr_liczba 1234.5;99,999.99;12");
    run("ldr zł");
    // The number ends at column 12, and "zł" loses its accent because pd_tppl is N. The buffer
    // also holds the company header, so just its end is matched.
    EXPECT_THAT(run("glob_line"), HasText("<CR><LF>\n    1,234.50zl<CR><LF>"));
}

} // namespace
} // namespace qal
