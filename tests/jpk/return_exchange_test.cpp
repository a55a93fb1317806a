/*
 * Tests the round trip with the companion program that turns audit files into a VAT return. An
 * audit file is made first, then the companion gets its arguments and files in the company's
 * folder, and its reply of keyed lines is stored in the book. Some tests run the built companion,
 * others a shell script put in its place. A failure at any step must leave no return stored.
 */
#include "jpk/return_exchange.h"

#include "jpk/audit_file.h"
#include "jpk/samples.h"
#include "jpk/stored_returns.h"
#include "platform/files/paths.h"
#include "platform/system/companions.h"
#include "shell/tables/vat_return.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ReturnExchange : public BookTest {
protected:
    ReturnExchange()
    {
        add_registers(book);
        // The company names its folder as a Windows path; `folder` below is the same place under
        // the root of the paths.
        company.foa_folder = "c:\\pliki jpk";
        make_folder(folder);
    }

    /// Makes the month's file and, where one is due, its return; gives the reason when that fails.
    QString file_return(JpkKind kind, Month month)
    {
        // The file name holds the second of its making, so each call needs a new one to keep files
        // of the same month apart.
        now = now.plus_seconds(1);
        const JpkJob job = *plan_jpk({.kind = kind, .month = month, .with_return = true}, company, now);
        const AuditFile file = *pole_kr(book, job, folder);
        // In the quarterly kind the first two months give a file but no return, and the result is
        // then empty, as it is on success.
        return job.wants_return() ? refusal_text(exchange_return(book, job, file.path, companions, paths)) : QString();
    }
    DecVat stored(Month month, const char* type)
    {
        return book.rows(dec_vat).key(month.year, month.month, type).first().value();
    }
    /// Puts a stand-in for the companion in the root, which becomes our own folder and the one that the company names.
    void replace_companion(const QByteArray& content)
    {
        company.foa_qv_jpk = root.path();
        companions = Companions(root.path());
        replace_file(root.filePath("qv_jpk.exe"), content);
        // Without the right to execute, the script could not be started at all.
        QFile::setPermissions(root.filePath("qv_jpk.exe"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const Paths paths{root.path()};
    const QString built = QFileInfo(built_program("QV_JPK")).path();
    Companions companions{built};
    const QString folder = root.filePath("c/pliki jpk");
    ServedCompany company = complete_company();
    DateTime now = "2025.07.10 12:00:00"_time;
};

TEST_F(ReturnExchange, AQuarterAddsUpTheNewestFilesOfItsMonthsAndTakesLastYearsOverpayment)
{
    new_book(root.filePath("2024"), {2024, 12})
        .insert(DEC_VAT, {.rok = 2024, .miesiac = 12, .typ = "K", .nadplata = 34.56_zl});
    for (const int month : {1, 2, 3})
        add_sale(book, {2025, month}, {.netto_23 = 1000.20_zl, .vat_23 = 230.20_zl});

    // January is made again below, after a purchase is added. Counting the older file too would
    // double the sales of January, and counting it instead would lose the 23 zl of tax.
    EXPECT_EQ(file_return(JpkKind::vat7k, {2025, 1}), "");
    EXPECT_THAT(file_return(JpkKind::vat7k, {2025, 3}), HasText("Brak pliku JPK_V7K za miesiąc 2025-02"));
    EXPECT_THAT(book.rows(DEC_VAT).all(), IsEmpty());

    add_purchase(book, {2025, 1}, {.netto_23 = 100_zl, .vat_23 = 23_zl});
    for (const int month : {1, 2, 3})
        EXPECT_EQ(file_return(JpkKind::vat7k, {2025, month}), "");

    const DecVat quarter = stored({2025, 3}, "K");
    EXPECT_EQ(quarter.nazwa, "VAT-7K (16)");
    // Sums are rounded to whole zlotys: 3 times 1000.20 is 3000.60, so 3001, and 3 times 230.20 is
    // 690.60, so 691. The overpayment of 34.56 becomes 35, and with the 23 of the purchase makes
    // 58. What is left to pay is 691 - 58 = 633.
    EXPECT_EQ(std::tie(quarter.p_19, quarter.p_38, quarter.p_39, quarter.p_48, quarter.p_51),
              std::tuple(3001_zl, 691_zl, 35_zl, 58_zl, 633_zl));
    EXPECT_EQ(read_file(folder + "/DEC_NDPL.TXT"),
              "\xEF\xBB\xBFROK       2024\r\nMIESIAC   12\r\nTYP       K\r\nNADPLATA  35\r\n");
    // The reply is removed once it has been stored.
    EXPECT_FALSE(file_exists(folder + "/DEC_INFO.TXT"));
}

TEST_F(ReturnExchange, HandsAnotherCompanionItsArgumentsAndFiles)
{
    // The script writes its arguments to a relative path, and the file turns up in the book's
    // folder, so that is where the companion runs. It gives no reply, which is why the result of
    // the call is not looked at.
    replace_companion("#!/bin/sh\nprintf '%s|' \"$@\" > arguments\n");
    file_return(JpkKind::vat7m, {2021, 4});

    EXPECT_EQ(file_text(book.file("arguments")),
              "QAL_DEC_M21|c:\\pliki jpk|" + folder + "/JPK-VAT7M_20210401_20210430_20250710120001.xml|");
    // No return is stored for March, so the overpayment handed over is 0 and the file is written
    // all the same.
    EXPECT_THAT(file_text(folder + "/DEC_NDPL.TXT"), HasText("MIESIAC    3\r\nTYP       M\r\nNADPLATA  0\r\n"));
    const QString config = file_text(folder + "/JPK.CONFIG");
    EXPECT_EQ(config.count("<add "), 28);
    EXPECT_THAT(config,
                HasText("\r\n      <add key=\"jpk_adr1\" value=\"&quot;Żuraw&quot; &amp; Syn &lt;s.c.&gt;\" />\r\n"));
    EXPECT_THAT(config, HasText(R"(key="jpk_email" value="")"));
}

TEST_F(ReturnExchange, NeverTakesSilenceOrAnOldReplyForSuccess)
{
    companions = Companions(root.filePath("nie ma"));
    company.foa_qv_jpk = ServedCompany().foa_qv_jpk;
    EXPECT_EQ(file_return(JpkKind::vat7m, {2025, 3}), "Błędna ścieżka do QV_JPK.EXE !");
    // The companion is looked for before any file is handed over.
    EXPECT_FALSE(file_exists(folder + "/DEC_NDPL.TXT"));

    replace_companion("#!/no/such/interpreter\n");
    EXPECT_THAT(file_return(JpkKind::vat7m, {2025, 3}), HasText("Nie udało się uruchomić"));

    replace_companion("#!/bin/sh\n");
    // A reply left by an earlier run, for the very month asked for. The script ends well without
    // writing anything, so taking this file would store old figures as new.
    write_keyed_lines(folder + "/DEC_INFO.TXT", {{"ROK", "2025"}, {"MIESIAC", "3"}, {"TYP", "M"}, {"P_10", "1"}});
    EXPECT_THAT(file_return(JpkKind::vat7m, {2025, 3}), HasText("nie zwrócił deklaracji"));
    EXPECT_THAT(book.rows(DEC_VAT).all(), IsEmpty());
}

TEST_F(ReturnExchange, RunsOnlyTheCompanionOfOurOwnFolderWhateverTheCompanyNames)
{
    replace_companion("#!/bin/sh\nprintf x > arguments\n");
    // The script stays in the folder that the company names, but our own folder is now another
    // one, so neither program may run.
    companions = Companions(built);
    EXPECT_EQ(file_return(JpkKind::vat7m, {2025, 3}), "Program QV_JPK jest uruchamiany tylko z folderu programu:\n" +
                                                          built + "\n\nUstawienie wskazuje inny folder:\n" +
                                                          root.path() + "\n\nNic nie zostało uruchomione.");
    EXPECT_FALSE(file_exists(book.file("arguments")));
    EXPECT_THAT(book.rows(DEC_VAT).all(), IsEmpty());
}

TEST_F(ReturnExchange, AReplyLineWithoutOneKeyRefusesTheReplyAtItsLineAndStoresNothing)
{
    // A key that we do not know passes, as a newer companion's may; a line with no single key could be any figure.
    const struct {
        // An empty refusal marks a line that passes. "P_10 12.34" is exactly ten characters long,
        // so all of it falls into the key columns and the space splits the key; the last line has
        // a value but no key.
        QByteArray line;
        QString refusal;
    } cases[] = {
        {"P_999     1", {}},
        {"ROK=2025", {}},
        {"   \t ", {}},
        {"P_10 12.34", "oczekiwano klucza w kolumnach 1-10 i wartości po nim: \"P_10 12.34\""},
        {"          12.34", "oczekiwano klucza w kolumnach 1-10 i wartości po nim: \"12.34\""},
    };
    for (const auto& [line, refusal] : cases) {
        const auto lines =
            read_keyed_lines({"DEC_INFO.TXT", "\xEF\xBB\xBFROK       2025\r\n" + line + "\r\nTYP       M"});
        if (refusal.isEmpty()) {
            EXPECT_TRUE(lines) << line.constData();
            continue;
        }
        ASSERT_FALSE(lines) << line.constData();
        EXPECT_EQ(lines.refusal().text(), "Błąd w wierszu 2: " + refusal + ".\nDEC_INFO.TXT");
    }

    // The third argument is the path of the audit file, and the reply belongs beside it.
    replace_companion("#!/bin/sh\nprintf 'ROK       2025\\nP_10 12.34\\n' > \"$(dirname \"$3\")/DEC_INFO.TXT\"\n");
    EXPECT_THAT(file_return(JpkKind::vat7m, {2025, 3}), HasText("Błąd w wierszu 2: oczekiwano klucza"));
    EXPECT_THAT(book.rows(DEC_VAT).all(), IsEmpty());
    // A refused reply stays on disk, where it can be looked into.
    EXPECT_TRUE(file_exists(folder + "/DEC_INFO.TXT"));
}

TEST_F(ReturnExchange, AReplyChangesOnlyTheFiguresThatItNames)
{
    const auto reply = [&](const QByteArray& lines) {
        replace_file(root.filePath("reply"), "\xEF\xBB\xBFROK       2025\r\nMIESIAC    3\r\nTYP       M\r\n" + lines);
        // Moves on by a minute, so that the times stored below show which of the replies set them.
        now = now.plus_seconds(60);
        return store_return(book, *read_keyed_lines(InputFile::read(root.filePath("reply"))), now);
    };
    // A reply that names nothing but its period stores nothing.
    EXPECT_FALSE(reply(""));
    EXPECT_TRUE(reply("NAZWA     " + QByteArray(50, 'a') + "bcd\nP_10      12.34\nP_11      5\nP_540     1\n"));
    const DateTime first_stored = now;
    EXPECT_TRUE(reply("NAZWA     Inna\nP_99      1\nP_10;ROK  1\nTIME_UPD  1\nP_11      brak\nNADPLATA  -7.5\n"));

    ASSERT_THAT(book.rows(DEC_VAT).all(), SizeIs(1));
    // The name was cut to 50 characters, and the second reply changed neither it nor the two
    // times. P_10 was not named again and keeps 12.34, while P_11, sent as a word, falls from 5
    // back to zero. Keys that are unknown or not figures are passed over.
    EXPECT_EQ(stored({2025, 3}, "M"), (DecVat{.rok = 2025,
                                              .miesiac = 3,
                                              .typ = "M",
                                              .nazwa = QString(50, 'a'),
                                              .p_10 = 12.34_zl,
                                              .nadplata = -7.5_zl,
                                              .time_rej = first_stored,
                                              .time_upd = first_stored,
                                              .p_540 = 1_zl,
                                              .recno = 1}));
}

} // namespace
} // namespace qal
