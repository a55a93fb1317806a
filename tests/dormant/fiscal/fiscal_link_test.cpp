/*
 * Checks the text that fiscal_link_text builds for an external link program and the way fisk_hd
 * passes it over. The text is a run of @BEG…@END records: the items with gross values in grosze, a
 * form record and two remarks. The second half installs a shell script in place of the link
 * program; fisk_hd writes an exchange file, runs the program with that file as the last argument
 * and reads the answer from the same file. The answer GOTOWE means success, and other text ends up
 * in the refusal.
 */
#include "dormant/fiscal/fiscal_link.h"
#include "platform/files/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

FiscalSettings link_settings()
{
    FiscalSettings settings;
    settings.fisk_tpd = "T";
    settings.fisk_com = 3;
    settings.fisk_il_zb = 20;
    settings.fisk_ks23 = "A";
    settings.fisk_ks8 = "B";
    settings.fisk_kszw = "Z";
    return settings;
}

FiscalItem item(const char* name, int quantity, const char* price, int rate)
{
    return {name, Quantity::whole(quantity), Quantity::from_text(QString(price)), rate};
}

// has_prac and seconds_of_day shape the name of the exchange file: the last four digits of each,
// 4567 and 5296, give PAR_45675296.FSK.
LinkedReceipt linked(const char* ops, const char* advance = "0")
{
    return {.ops = ops,
            .zal_kw = Amount::from_text(QString(advance)),
            .cashier_first = "Łucja",
            .cashier_last = "Żak",
            .has_prac = 1234567,
            .seconds_of_day = 45296,
            .today = Date(2026, 1, 5)};
}

TEST(FiscalLink, RecordsEachItemInGroszeWithItsLetterAndTheRemarks)
{
    FiscalRequest request{{item("Kawa \"@mocna\"", 2, "10", 23), item("Książka", 1, "5", 8)}, 2};
    const Result<QString> text = fiscal_link_text(link_settings(), request, linked("P 12"));
    ASSERT_TRUE(text);
    // 2 × 10 net at 23% is 24.60 gross, written as 2460; 5 net at 8% is 5.40, written as 540. A
    // quantity of one gets no "x" prefix. Quotation marks and @ are dropped from the name, since @
    // starts the record marks.
    EXPECT_EQ(*text, "@BEG@OPSx2.0 Kawa mocna@BRT2460@VATA@END\r\n"
                     "@BEG@OPSKsiazka@BRT540@VATB@END\r\n"
                     "@BEG@FRM6@END\r\n@BEG@UW1P 12@END\r\n@BEG@UW2Ł.Ż@END");

    FiscalSettings digits = link_settings();
    // With "P" the letter is sent as a digit counted from A = 0, so the 8% letter B becomes 1.
    digits.fisk_tpd = "P";
    FiscalRequest again{{item("Kawa", 1, "10", 8)}, 1};
    EXPECT_THAT(fiscal_link_text(digits, again, linked("P 13"))->toStdString(), testing::HasSubstr("@VAT1@END"));

    FiscalRequest exempt{{item("Usługa", 1, "10", exempt_rate)}, 1};
    // The exempt rate takes its letter from fisk_kszw, and Z is refused here rather than passed on
    // to the program.
    const Result<QString> refused = fiscal_link_text(link_settings(), exempt, linked("P 14"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.refusal().text, "Niedopuszczalny kod stawki: (Z)");

    // A description that reads like the initials is still the first remark, and the initials the second.
    FiscalRequest initials_alike{{item("Kawa", 1, "10", 8)}, 1};
    EXPECT_THAT(fiscal_link_text(link_settings(), initials_alike, linked("Ł.Ż"))->toStdString(),
                testing::EndsWith("@BEG@UW1Ł.Ż@END\r\n@BEG@UW2Ł.Ż@END"));

    FiscalRequest three_lines{{item("x", 1, "1", 23)}, 1};
    // The description "3LINIE" replaces the whole text, items included.
    EXPECT_EQ(*fiscal_link_text(link_settings(), three_lines, linked("3LINIE")), "3LINIE");
}

TEST(FiscalLink, AnAdvanceMergesTheItemsAndIsTakenFromTheMainRate)
{
    // Gross values are 123.00 at 23% and 21.60 at 8%. The advance of 121 comes off the 23% line,
    // leaving 2.00, and the 8% line stays whole.
    FiscalRequest request{{item("a", 1, "100", 23), item("b", 2, "10", 8)}, 2};
    const Result<QString> text = fiscal_link_text(link_settings(), request, linked("FV 9", "121"));
    ASSERT_TRUE(text);
    EXPECT_THAT(text->toStdString(), testing::HasSubstr("@BEG@OPSFV 9....@BRT2160@VATB@END"));
    EXPECT_THAT(text->toStdString(),
                testing::HasSubstr("@BEG@OPSFV 9....                        -zalicz.@BRT200@VATA"));

    // 81.30 net at 23% is 99.999, rounded to 100.00, so the advance covers it all and no text is
    // produced.
    FiscalRequest covered{{item("a", 1, "81.30", 23)}, 1};
    EXPECT_EQ(*fiscal_link_text(link_settings(), covered, linked("FV 10", "100")), "");
}

class FiscalLinkProgram : public testing::Test {
protected:
    void SetUp() override
    {
        receipt.user_folder = folder.filePath("uzytkownik");
        receipt.typed_user_folder = "c:\\uzytkownik";
        // The program folder is only named here; install creates it, which lets the test begin
        // with the program absent.
        receipt.program_folder = folder.filePath("fisk");
        make_folder(receipt.user_folder);
    }

    /// A link program that keeps what it was given and answers as told.
    void install(const QByteArray& answer)
    {
        make_folder(receipt.program_folder);
        const QString program = receipt.program_folder + "/fisk_phd";
        // The empty loop leaves the last argument in $last. The script must copy the exchange file
        // to .seen before it overwrites that file with the answer. The answer is part of printf's
        // format string, so a test's answer must not contain a percent sign or a single quote.
        replace_file(program, "#!/bin/sh\nfor last; do :; done\nprintf '%s\\n' \"$@\" > \"$0.args\"\n"
                              "cp \"$last\" \"$0.seen\"\nprintf '" +
                                  answer + "' > \"$last\"\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }

    QTemporaryDir folder;
    LinkedReceipt receipt = linked("P 15");
    FiscalRequest request{{item("Kawa", 1, "10", 23)}, 1};
};

TEST_F(FiscalLinkProgram, HandsTheFileToTheLinkProgramAndReadsItsAnswer)
{
    const Result<> missing = fisk_hd(link_settings(), request, receipt);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.refusal().text, "Brak programu komunikacyjnego FISK_PHD - fiskalizacja niemożliwa...");

    install("GOTOWE");
    EXPECT_TRUE(fisk_hd(link_settings(), request, receipt));
    const QString exchange = receipt.user_folder + "/PAR_45675296.FSK";
    EXPECT_EQ(read_file(receipt.program_folder + "/fisk_phd.args"), "T\nCOM3\n" + exchange.toUtf8() + '\n');
    EXPECT_TRUE(read_file(receipt.program_folder + "/fisk_phd.seen").startsWith("@BEG@OPSKawa@BRT1230@VATA@END"));
    // The exchange file is removed once the answer has been read.
    EXPECT_FALSE(file_exists(exchange));

    install("BLAD 12");
    const Result<> failed = fisk_hd(link_settings(), request, receipt);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.refusal().text, "Fiskalizacja nie powiodła się...\nBLAD 12");

    receipt.user_folder = folder.filePath("brak/folder");
    const Result<> no_folder = fisk_hd(link_settings(), request, receipt);
    ASSERT_FALSE(no_folder);
    // The message shows the folder as the user typed it, not the path it was resolved to.
    EXPECT_EQ(no_folder.refusal().text, "Brak dostępu do foldera: c:\\uzytkownik - fiskalizacja niemożliwa...");
}

} // namespace
} // namespace qal
