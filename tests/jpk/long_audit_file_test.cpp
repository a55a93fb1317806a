/*
 * Makes a journal long enough to be written in several pieces and checks that the file in the
 * folder is whole, equals its archived copy and is the only file there. It reads the result back
 * from disk instead of taking it from memory.
 */
#include "jpk/audit_file.h"

#include "jpk/samples.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::SizeIs;

constexpr Month march{2025, 3};

using LongAuditFiles = BookTest;

TEST_F(LongAuditFiles, GoToDiskPieceByPieceAndComeOutWholeInTheFolderAndTheArchive)
{
    // Each document has one debit and one credit line of 12.34, so there are 5000 lines and either
    // side sums to 2500 times 12.34 = 30850.00.
    constexpr int documents = 2'500;
    book.insert(KONTA, {.konto = Account("130-0000-000000"), .opis = "Rachunek bieżący"});
    // One transaction holds all 5000 inserts and is committed before the file is made.
    Transaction transaction = book.write();
    for (int position = 1; position <= documents; ++position) {
        for (const char* side : {"WN", "MA"}) {
            book.insert(ZAPISY, {.rok = 2025,
                                 .miesiac = 3,
                                 .stanowisko = 1,
                                 .pozycja = position,
                                 .data = "2025.03.20"_date,
                                 .dokument = QString("WB %1/03").arg(position),
                                 .kwota = 12.34_zl,
                                 .konto = Account(side == QString("WN") ? "130-0000-000000" : "310-0000-000000"),
                                 .strona = side,
                                 .opis = "Przelew za żółć"});
        }
    }
    transaction.commit();
    const QString folder = root.filePath("jpk");
    make_folder(folder);

    // The job is used without a check of its own, so a refusal to plan is not reported here as one
    // to write is.
    const auto job = plan_jpk({JpkKind::kr, march}, complete_company(), "2025.06.10 12:30:05"_time);
    const auto file = write_audit_file(book, *job, folder);
    ASSERT_EQ(refusal_text(file), "");

    const QString text = file_text(file->path);
    EXPECT_GT(text.size(), 2'000'000);
    EXPECT_THAT(contents(text, "Dziennik"), SizeIs(documents));
    const QStringList lines = contents(text, "KontoZapis");
    ASSERT_THAT(lines, SizeIs(2 * documents));
    EXPECT_THAT(filled(lines.back()), HasText("LpZapisu=5000 NrZapisu=2025/03/01/002500"));
    EXPECT_THAT(filled(lines.back()), HasText("KwotaMa=12.34 OpisZapisuMa=Przelew za żółć"));
    EXPECT_EQ(filled(contents(text, "KontoZapisCtrl")[0]),
              "LiczbaWierszyKontoZapisj=5000 SumaWinien=30850.00 SumaMa=30850.00");
    EXPECT_TRUE(text.endsWith("</tns:KontoZapisCtrl>\r\n</tns:JPK>\r\n"));
    EXPECT_EQ(read_file(book.file("pliki_jpk/" + QFileInfo(file->path).fileName())), read_file(file->path));
    // Nothing is left beside the file, such as the piece written last.
    EXPECT_THAT(list_files(folder), SizeIs(1));
    // The check against the schemas runs only where they are present; elsewhere the test passes
    // without it.
    if (!jpk_schemas().isEmpty())
        expect_valid_jpk(file->path);
}

} // namespace
} // namespace qal
