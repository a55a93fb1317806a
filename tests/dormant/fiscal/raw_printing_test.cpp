/*
 * Checks the lower layer of printing: control codes per printer kind, column alignment, the
 * company header and the route a printout takes. Text gathers in a RawOutput; sprawdz_druk chooses
 * the route beforehand and stop_druk delivers what was gathered. An unwritable device makes
 * stop_druk return false, while a report file that cannot be written raises an Error.
 */
#include "dormant/fiscal/raw_printing.h"
#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

TEST(RawPrinting, EachKindOfPrinterHasItsOwnCodes)
{
    const PrinterCodes pcl = printer_codes("P", "19U");
    EXPECT_EQ(pcl.scl0, "\x1B&k5W");
    EXPECT_EQ(pcl.p15, "\x1B&k5W\x1B&k5W\x1B(19U\x1B(s0p16.67h12v0b3T");
    const PrinterCodes plain_pcl = printer_codes("H", "19U");
    EXPECT_EQ(plain_pcl.land1, "");
    EXPECT_EQ(plain_pcl.p10, "\x1B&k5W\x1B(19U\x1B(s0p10h12v0b3T");
    const PrinterCodes escp = printer_codes("E", "");
    EXPECT_EQ(escp.p20, "\x12\x1BP\x1BW0\x1BM\x0F");
    // The literal is split because E is a hex digit and would otherwise be read as part of \x1B.
    EXPECT_EQ(escp.bold1, "\x1B"
                          "E\x1BG");
    EXPECT_EQ(escp.wysuw, "\f");
    EXPECT_EQ(printer_codes("A", "").p5, "");
}

TEST(RawPrinting, NumbersEndInTheirColumnAndTheHeaderNamesTheOffice)
{
    RawOutput output{.fisk_ek = true, .pd_tppl = "W"};
    output.print_ending_at("Razem:", 6);
    // The third argument is the column where the number ends: 1,234.50 takes columns 13 to 20, and
    // -5 then ends at 26.
    dr_liczba(output, {123450, 2}, "99,999.99", 20);
    dr_liczba(output, {-5, 0}, "9999", 26);
    output.ldr("");
    EXPECT_EQ(output.glob_line, "Razem:      1,234.50    -5\r\n");

    const PrinterCodes codes = printer_codes("E", "");
    output.glob_line.clear();
    const HeaderCompanies companies{
        {"Biuro Rachunkowe", "ul. Krótka 2", "Łódź"}, {"Klient sp. z o.o.", "ul. A", "B"}, true};
    // The return value is the number of lines printed, the blank one included. Without a client
    // company only the three lines of the own company remain, as the last check shows.
    EXPECT_EQ(firm_nagl(output, codes, companies), 6);
    EXPECT_EQ(output.glob_line,
              encode(codes.nlq1 + codes.p5 + "Klient sp. z o.o." + codes.nlq0 + codes.p10 + "\r\nul. A\r\nB\r\n\r\n" +
                         codes.p15 + "Sporządzono w biurze rachunkowym:" + codes.p10 + "\r\n" + codes.bold1 +
                         codes.p12 + "Biuro Rachunkowe ul. Krótka 2 Łódź" + codes.bold0 + codes.p10 + "\r\n",
                     CodePage::windows_1250));
    output.glob_line.clear();
    EXPECT_EQ(firm_nagl(output, codes, {companies.own, {}, true}), 3);
}

TEST(RawPrinting, ARouteToAFileOrAPortSaysWhetherItTookThePrintout)
{
    QTemporaryDir folder;
    RawOutput output;
    EXPECT_TRUE(sprawdz_druk(output, {.pri_prn = "0", .report_file = folder.filePath("RAPORT.TXT")}));
    output.ldr("wiersz");
    EXPECT_TRUE(stop_druk(output));
    EXPECT_EQ(read_file(folder.filePath("RAPORT.TXT")), "wiersz\r\n");

    // Ports count from 1 and devices from 0.
    EXPECT_EQ(port_device("2"), "/dev/lp1");
    replace_file(folder.filePath("urzadzenie"), "");
    EXPECT_TRUE(sprawdz_druk(output, {.pri_prn = "W", .chosen_printer = folder.filePath("urzadzenie")}));
    output.ldr("x");
    EXPECT_TRUE(stop_druk(output));
    EXPECT_EQ(read_file(folder.filePath("urzadzenie")), "x\r\n");
    // Choosing the route succeeds even though the device's folder does not exist; the failure
    // shows at stop_druk.
    EXPECT_TRUE(sprawdz_druk(output, {.pri_prn = "W", .chosen_printer = folder.filePath("brak/urzadzenie")}));
    output.ldr("x");
    EXPECT_FALSE(stop_druk(output));

    // A full disk or a folder where the file should be: the file is named and nothing is reported done.
    make_folder(folder.filePath("zajety/RAPORT.TXT"));
    EXPECT_TRUE(sprawdz_druk(output, {.pri_prn = "0", .report_file = folder.filePath("zajety/RAPORT.TXT")}));
    output.ldr("wiersz");
    EXPECT_THROW((void)stop_druk(output), Error);
}

} // namespace
} // namespace qal
