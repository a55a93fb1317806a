/*
 * Types receipt lines at the console and compares the printer frames that were collected with
 * frames put together by hand. The set-up saves the user's name, the device and the letters of the
 * tax rates before the console opens. The steps build on one another, so their order matters.
 */
#include "dormant/fiscal_receipt.h"
#include "dormant/ui/dormant_console.h"
#include "shell/tables/users.h"

namespace qal {
namespace {

class FiscalConsole : public DormantConsole {
protected:
    void SetUp() override
    {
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
    // The prices are net: 1 x 100 at 23% is 123.00 and 2 x 10 at 8% is 21.60. The advance of 121
    // comes off the first, which leaves 2.00 and a total of 23.60.
    EXPECT_EQ(run("fisk_fak FV 7/2026, Łódź;N;121"), ".T.");

    const QString name = "FV 7/2026, Lodz";
    // The answer comes trimmed, so its last line break is put back to match the one that frame()
    // adds.
    EXPECT_EQ(
        run("glob_line 0") + '\n',
        "<DC2>" + frame("0$e", "8E") + frame("0;3$h \r" + name.leftJustified(40) + "\r \r", "B9") +
            frame("01$l" + name.leftJustified(32) + "    1.00\rx1.0            \rB/21.60/21.60/", "AC") +
            frame("02$l" + name.leftJustified(32) + "-zalicz.\rx1.0            \rA/2.00/2.00/", "B7") +
            frame("1;0;3$eL.Z\r" + name + '\r' + QString(40, ' ') + '\r' + QString(40, ' ') + "\r0/23.60/", "B2") +
            "<DC2>" + frame("3$d", "8C"));
    // Reading with 0 has emptied the collection, so the report below is found there alone.
    EXPECT_EQ(run("glob_line"), "");

    // The merged lines stay as the items; a daily report goes out as its own frame.
    EXPECT_EQ(run("lp_fisk -1"), "lp_fisk = -1");
    EXPECT_EQ(run("fisk_fak"), ".T.");
    EXPECT_EQ(run("glob_line") + '\n', "<DC2>" + frame("0#r", "9E"));
    screenshot("dormant/fisk_fak_console");
}

} // namespace
} // namespace qal
