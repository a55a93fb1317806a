/*
 * Checks fisk_fak byte by byte: the frames a fiscal printer gets for receipts and reports, and
 * what remains in the request afterwards. Most tests go through collected, which sets fisk_ek so
 * that the output gathers in glob_line and no device is written. fisk_fak may merge the items of
 * the request it is given, so a request is built anew or copied where the original items matter.
 * The closing tests cover raw writing to a device path and the recoding of Polish letters.
 */
#include "dormant/fiscal/fiscal_receipt.h"
#include "platform/files/files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A frame as the device takes it, with its check sum worked out by hand.
QByteArray frame(const QByteArray& command, const char* sum)
{
    return "\x1BP" + command + sum + "\x1B\\\r\n";
}

FiscalSettings switched_on()
{
    FiscalSettings settings;
    settings.fisk_opc = "T";
    // The device name must not be blank, or fisk_fak sends nothing, even when the output is only
    // collected.
    settings.fisk_d_name = "/dev/null";
    settings.fisk_il_zb = 20;
    settings.fisk_ks23 = "A";
    settings.fisk_ks8 = "B";
    settings.fisk_ks0 = "C";
    settings.fisk_kszw = "Z";
    return settings;
}

// Keeps lp_fisk equal to the number of items. The count is taken before the list is moved from.
FiscalRequest items(std::vector<FiscalItem> list)
{
    const int count = int(list.size());
    return {std::move(list), count};
}

FiscalItem item(const char* name, const char* quantity, const char* price, int rate)
{
    return {name, Quantity::from_text(QString(quantity)), Quantity::from_text(QString(price)), rate};
}

FiscalReceipt receipt(const char* ops, const char* advance = "0")
{
    return {.ops = ops,
            .zal_kw = Amount::from_text(QString(advance)),
            .cashier_first = "Łucja",
            .cashier_last = "Żak",
            .today = Date(2026, 1, 5)};
}

QByteArray collected(const FiscalSettings& settings, FiscalRequest& request, const FiscalReceipt& receipt,
                     bool* result = nullptr)
{
    RawOutput output{.fisk_ek = true};
    const bool printed = fisk_fak(settings, request, receipt, output);
    if (result)
        *result = printed;
    return output.glob_line;
}

TEST(FiscalReceipt, AnAdvanceIsSetAgainstTheGrossValuesAndTakenFromTheMainRateLine)
{
    // The net sum, 120.00, is below the advance; what the customer pays, 144.60, is not.
    FiscalRequest request = items({item("Usługa księgowa", "1", "100", 23), item("Książka", "2", "10", 8)});
    bool result = false;
    const QByteArray bytes = collected(switched_on(), request, receipt("FV 7/2026; Łódź", "121"), &result);
    EXPECT_TRUE(result);
    // The semicolon in the description is sent as an underscore because semicolons separate
    // parameters in a command. The 23% line is 123.00 − 121.00 = 2.00, and with 21.60 at 8% the
    // payment is 23.60.
    EXPECT_EQ(
        bytes,
        "\x12" + frame("0$e", "8E") + frame("0;3$h \rFV 7/2026_ Lodz                         \r \r", "CA") +
            frame("01$lFV 7/2026_ Lodz                     1.00\rx1.0            \rB/21.60/21.60/", "DF") +
            frame("02$lFV 7/2026_ Lodz                 -zalicz.\rx1.0            \rA/2.00/2.00/", "C4") +
            frame("1;0;3$eL.Z\rFV 7/2026_ Lodz\r" + QByteArray(40, ' ') + '\r' + QByteArray(40, ' ') + "\r0/23.60/",
                  "C1") +
            "\x12" + frame("3$d", "8C"));
    EXPECT_EQ(request.lp_fisk, 2);
    // The request keeps the merged net values, 20 and 100. The advance is taken off in the printed
    // lines and not here.
    EXPECT_THAT(request.tb_fisk, ElementsAre(item("FV 7/2026; Łódź                         ", "1", "20", 8),
                                             item("FV 7/2026; Łódź                         ", "1", "100", 23)));
}

TEST(FiscalReceipt, SendsNothingWhenOffOrWhenNothingIsLeftToPay)
{
    FiscalSettings off = switched_on();
    off.fisk_opc = "N";
    FiscalSettings no_device = switched_on();
    no_device.fisk_d_name = " ";
    for (const FiscalSettings& settings : {off, no_device}) {
        FiscalRequest request = items({item("a", "1", "10", 23)});
        bool result = true;
        EXPECT_TRUE(collected(settings, request, receipt("x"), &result).isEmpty());
        // False means that nothing was printed, unlike the cases below, where an empty output
        // still counts as done.
        EXPECT_FALSE(result);
    }

    // The first receipt is covered by its advance. The second comes to 12.30 − 54.00 = −41.70
    // gross.
    const struct {
        std::vector<FiscalItem> list;
        const char* advance;
    } nothing_to_pay[] = {
        {{item("a", "1", "81.30", 23)}, "100"}, // 100.00 gross
        {{item("a", "1", "10", 23), item("zwrot", "1", "-50", 8)}, "0"},
    };
    for (const auto& [list, advance] : nothing_to_pay) {
        // The list is copied, because fisk_fak works on the request it receives.
        FiscalRequest request = items(list);
        bool result = false;
        EXPECT_TRUE(collected(switched_on(), request, receipt("x", advance), &result).isEmpty());
        EXPECT_TRUE(result);
    }
}

TEST(FiscalReceipt, LinesThatComeToNothingCloseWithoutPayment)
{
    FiscalRequest request = items({item("Gratis", "1", "0", 23)});
    const QByteArray bytes = collected(switched_on(), request, receipt("P 1"));
    EXPECT_THAT(bytes.toStdString(), HasSubstr("A/0.00/0.00/"));
    // The receipt ends in a plain "0$e" frame where one with something to pay carries the cashier,
    // the remarks and the amount.
    EXPECT_TRUE(bytes.endsWith(frame("0$e", "8E") + "\x12" + frame("3$d", "8C")));
}

TEST(FiscalReceipt, AnAdvanceThatFitsNoMainRateLineIsNotDeducted)
{
    // The total, 10.80 + 12.30 = 23.10, exceeds the advance of 15, but the 23% line alone does
    // not. The lines therefore stay unmerged by any deduction and the full 23.10 is asked for.
    FiscalRequest request = items({item("a", "1", "10", 8), item("b", "1", "10", 23)});
    const QByteArray bytes = collected(switched_on(), request, receipt("P 2", "15"));
    EXPECT_THAT(bytes.toStdString(), Not(HasSubstr("-zalicz.")));
    EXPECT_THAT(bytes.toStdString(), HasSubstr("0/23.10/"));
}

TEST(FiscalReceipt, MergesByRateInTheDevicesOrder)
{
    FiscalSettings settings = switched_on();
    // This setting merges the items by rate even though no advance is given.
    settings.fisk_zbi = 1;
    FiscalRequest request = items({item("a", "1", "1", 23), item("b", "1", "2", exempt_rate), item("c", "1", "3", 0),
                                   item("d", "2", "4", 8), item("e", "1", "5", 23)});
    collected(settings, request, receipt("Z"));
    std::vector<int> rates;
    for (const FiscalItem& line : request.tb_fisk)
        rates.push_back(line.rate);
    // The order is neither that of the items nor that of the numbers: the exempt rate stands
    // between 8 and 23. The two 23% items become one with the price 1 + 5 = 6.
    EXPECT_THAT(rates, ElementsAre(0, 8, exempt_rate, 23));
    EXPECT_TRUE(request.tb_fisk[0].name.startsWith("0-Z"));
    EXPECT_EQ(request.tb_fisk[3].price, Quantity::from_text(u"6"));

    // Line numbers have two digits, so a hundred items are merged even when the settings allow more.
    settings.fisk_zbi = 0;
    settings.fisk_il_zb = 500;
    // A hundred items of 1.00 net at 23% merge into one line of 100.00 net, 123.00 gross.
    FiscalRequest long_list = items(std::vector(100, item("x", "1", "1", 23)));
    const QByteArray bytes = collected(settings, long_list, receipt("L"));
    EXPECT_EQ(long_list.lp_fisk, 1);
    EXPECT_THAT(bytes.toStdString(), HasSubstr("A/123.00/123.00/"));
}

TEST(FiscalReceipt, ReportsAreAskedForEvenWhenItemsAreMerged)
{
    FiscalSettings settings = switched_on();
    settings.fisk_zbi = 1;
    // A report is asked for through the count: lp_fisk holds a report code and the list is empty,
    // so merging must not touch it.
    FiscalRequest daily{{}, FiscalRequest::daily_report};
    EXPECT_EQ(collected(settings, daily, receipt("")), "\x12" + frame("0#r", "9E"));
    FiscalRequest period{{}, FiscalRequest::period_report};
    // The two dates travel in the description, ten characters each with four spaces between, and
    // are sent with two-digit years.
    EXPECT_EQ(collected(settings, period, receipt("2026.01.05    2026.01.31")),
              "\x12" + frame("26;01;05;26;01;31#o", "8F"));
}

TEST(FiscalReceipt, PrintsTheSameBytesRawAndSaysWhenThePrinterCannotBeWritten)
{
    QTemporaryDir folder;
    FiscalSettings settings = switched_on();
    settings.fisk_d_name = folder.filePath("lp0");
    // A plain file stands in for the device, so the raw bytes can be read back and compared with
    // the collected ones.
    replace_file(settings.fisk_d_name, "");
    FiscalRequest request = items({item("a", "1", "10", 23)});
    FiscalRequest copy = request;
    RawOutput printer;
    EXPECT_TRUE(fisk_fak(settings, request, receipt("P"), printer));
    EXPECT_EQ(read_file(settings.fisk_d_name), collected(settings, copy, receipt("P")));
    EXPECT_TRUE(printer.glob_line.isEmpty());

    settings.fisk_d_name = folder.filePath("brak/lp0");
    EXPECT_FALSE(fisk_fak(settings, request, receipt("P"), printer));
}

TEST(RawOutput, RecodesTheLettersForThePrinter)
{
    // W gives windows-1250 bytes and L gives code page 852; N drops the accents, and so does an
    // unknown letter. The "d" is written as \x64 because a plain d would be read as another hex
    // digit of the escape before it.
    const struct {
        const char* letters;
        QByteArray bytes;
    } cases[] = {{"W", "\xB3\xF3\x64\x9F\r\n"}, {"L", "\x88\xA2\x64\xAB\r\n"}, {"N", "lodz\r\n"}, {"?", "lodz\r\n"}};
    for (const auto& [letters, bytes] : cases) {
        RawOutput output{.fisk_ek = true, .pd_tppl = letters};
        output.ldr("łódź");
        EXPECT_EQ(output.glob_line, bytes) << letters;
    }
    EXPECT_EQ(cnv_fisk("0$e"), "0$e8E");
    // The result has two hex digits, so numbers above 255 give two spaces instead.
    EXPECT_EQ(btoh(256), "  ");
    EXPECT_EQ(btoh(10), "0A");
}

} // namespace
} // namespace qal
