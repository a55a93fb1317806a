/*
 * Tests what surrounds a transfer: the argument list made from the settings, the condition for
 * offering it, the text shown once the companion has ended, and the journal checks. The tests on
 * arguments and reports work on plain values and need no book. The journal tests write lines into
 * a book, run a check over them and compare both its result and the numbering it left in the rows.
 */
#include "exchange/transfer/server_transfer.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

// Sets what the transfers here need and leaves the rest at its defaults, from which the accounts
// 201-0000#203-0000 and 202-0000 below come.
TransferSettings settings_of(const QString& type)
{
    TransferSettings settings;
    settings.trans_typ = type;
    settings.trans_serwer = "serwer.biura:3307";
    settings.trans_baza = "firma_7";
    settings.trans_user = "biuro";
    settings.trans_haslo = "chronione";
    settings.trans_nr = 12;
    return settings;
}

TEST(TransferArguments, FollowTheSettingsWithThePasswordKeptOffTheCommandLine)
{
    // The kind follows the type. The range follows the scope for EKSPORT, IMPORT and QV, whose dok
    // has no effect; for WIND it is dok itself, PK here, and an empty dok gives XX rather than
    // INC.
    const struct {
        QString type;
        TransferScope scope;
        QString dok;
        QString kind;
        QString range;
    } cases[] = {
        {"EKSPORT", TransferScope::incremental, "XX", "E", "INC"},
        {"EKSPORT", TransferScope::full, "XX", "E", "ALL"},
        {"IMPORT", TransferScope::full, "XX", "I", "ALL"},
        {"QV", TransferScope::incremental, "XX", "C", "INC"},
        {"WIND", TransferScope::full, "PK", "W", "PK"},
        {"WIND", TransferScope::incremental, "", "W", "XX"},
    };
    for (const auto& [type, scope, dok, kind, range] : cases) {
        TransferSettings settings = settings_of(type);
        settings.trans_dok = dok;
        // trans_rok is unset and comes out as X in the twelfth place, so the 2025 in the sixth
        // stems from the last part of the folder's path.
        const auto arguments = transfer_arguments(settings, "/dane/biuro/2025", scope, Paths());
        ASSERT_TRUE(arguments) << type.toStdString();
        EXPECT_EQ(*arguments,
                  (QStringList{"serwer.biura:3307", "firma_7", "biuro", "-", "12", "2025", "/dane/biuro/2025", kind,
                               range, "201-0000#203-0000", "202-0000", "X", "X", "X", "60", "preferowane", "X", "X"}))
            << type.toStdString();
    }
}

TEST(TransferArguments, GroupsThatAreNotUsedGiveXAndABlankOneIsRefused)
{
    TransferSettings settings = settings_of("EKSPORT");
    settings.trans_odb.fill("000-0000");
    // 000-0000 marks an unused slot. The used ones are joined with # across the gap, while the
    // recipients, all unused, shrink to a single X, so the later arguments keep their places.
    settings.trans_dst = {"202-0001", "000-0000", "202-0003", "000-0000", "000-0000"};
    settings.trans_rok = "2025";
    settings.trans_od = "20250101";
    settings.trans_do = "20251231";
    const auto arguments = transfer_arguments(settings, "/dane/2025", TransferScope::full, Paths());
    ASSERT_TRUE(arguments);
    EXPECT_EQ(arguments->mid(9),
              (QStringList{"X", "202-0001#202-0003", "2025", "20250101", "20251231", "60", "preferowane", "X", "X"}));

    // A slot of blanks around the dash does not count as unused; it refuses the whole list.
    settings.trans_odb[1] = "   -    ";
    EXPECT_EQ(transfer_arguments(settings, "/dane/2025", TransferScope::full, Paths()).refusal().text,
              "Konta odbiorców nie mogą zawierać spacji...");
    // The recipients must be valid again, or their refusal could hide that of the suppliers.
    settings.trans_odb[1] = "000-0000";
    settings.trans_dst[4] = "20 -0000";
    EXPECT_EQ(transfer_arguments(settings, "/dane/2025", TransferScope::full, Paths()).refusal().text,
              "Konta dostawców nie mogą zawierać spacji...");
}

TEST(TransferArguments, TheEncryptionGoesWithItsFilesResolvedAndAnUnknownOneIsRefused)
{
    TransferSettings settings = settings_of("EKSPORT");
    settings.trans_tls = "weryfikowane";
    // A relative path is resolved against the year folder; the absolute one below passes
    // unchanged.
    settings.trans_ca = "certyfikaty/ca.pem";
    settings.trans_klucz = "/etc/serwer/klucz.pem";
    const auto arguments = transfer_arguments(settings, "/dane/2025", TransferScope::full, Paths());
    ASSERT_TRUE(arguments) << arguments.refusal().text.toStdString();
    EXPECT_EQ(arguments->mid(15),
              (QStringList{"weryfikowane", "/dane/2025/certyfikaty/ca.pem", "/etc/serwer/klucz.pem"}));

    settings.trans_ca.clear();
    EXPECT_THAT(transfer_arguments(settings, "/dane/2025", TransferScope::full, Paths()).refusal().text,
                HasText("wymaga pliku certyfikatu w ustawieniu trans_ca"));
    settings.trans_tls = "zawsze";
    EXPECT_THAT(transfer_arguments(settings, "/dane/2025", TransferScope::full, Paths()).refusal().text,
                HasText("preferowane, wymagane albo weryfikowane, a nie: zawsze"));
}

TEST(TransferArguments, TheTransferWantsAKindAServerADatabaseAndAPassword)
{
    EXPECT_TRUE(transfer_ready(settings_of("EKSPORT")));
    EXPECT_FALSE(transfer_ready(settings_of("EXPORT")));
    // Each pass starts from complete settings and empties one field, so the result is due to that
    // field alone.
    for (QString TransferSettings::*member :
         {&TransferSettings::trans_serwer, &TransferSettings::trans_baza, &TransferSettings::trans_haslo}) {
        TransferSettings settings = settings_of("IMPORT");
        settings.*member = {};
        EXPECT_FALSE(transfer_ready(settings));
    }
    TransferSettings without_user = settings_of("QV");
    without_user.trans_user = {};
    EXPECT_TRUE(transfer_ready(without_user));
}

TEST(TransferReport, TheBoxShowsWhatTheCompanionSaidAndKeepsItsTextWhenItSaidNothing)
{
    const QString shown = "Księga spójna, eksport możliwy";
    const auto exited = [](int code, QByteArray output, QByteArray errors) {
        return ProgramRun{ProgramRun::End::exited, code, std::move(output), std::move(errors)};
    };
    // With code 0 the running count is dropped and the other lines are kept; the error channel
    // (uwaga) is not shown, and blank output leaves the box as it was. With another code the error
    // channel is shown, or the code itself if that is empty. A crash has its own text, without its
    // 9.
    const struct {
        ProgramRun run;
        QString report;
    } cases[] = {
        {exited(0, "Wysłano 10000 wierszy...\nTransfer nr 3: wysłano 12000 wierszy.\n", {}),
         "Transfer nr 3: wysłano 12000 wierszy."},
        {exited(0,
                "Wysłano 10000 wierszy...\nSkróty wierszy na serwerze były w dawnej postaci, więc ten transfer wysłał "
                "wszystkie wiersze ponownie.\nTransfer nr 4: wysłano 12000 wierszy.\n",
                {}),
         "Skróty wierszy na serwerze były w dawnej postaci, więc ten transfer wysłał wszystkie wiersze ponownie.\n"
         "Transfer nr 4: wysłano 12000 wierszy."},
        {exited(0, "", ""), shown},
        {exited(0, "\n", "uwaga"), shown},
        {exited(1, "Wysłano 10000 wierszy...\n", "Serwer bazy danych odrzucił dane.\n"),
         "Serwer bazy danych odrzucił dane."},
        {exited(3, "", ""), "Transfer nie powiódł się (kod 3)."},
        {ProgramRun{ProgramRun::End::crashed, 9, {}, {}},
         "Program komunikacyjny przerwał pracę; księga nie została zmieniona."},
    };
    for (const auto& [run, report] : cases)
        EXPECT_EQ(transfer_report(run, shown), report) << run.output.toStdString();
}

class JournalForTransfer : public BookTest {
protected:
    void line(int rok, int miesiac, int pozycja, int zapis, const char* strona, Amount kwota, bool deleted = false)
    {
        // Station and account stay the same, so rok, miesiac and pozycja tell documents apart. A
        // deleted line is inserted first because remove needs its record number.
        const RecordNo recno = book.insert(ZAPISY, {.rok = rok,
                                                    .miesiac = miesiac,
                                                    .stanowisko = 1,
                                                    .pozycja = pozycja,
                                                    .zapis = zapis,
                                                    .kwota = kwota,
                                                    .konto = Account("100-0000-000000"),
                                                    .strona = strona});
        if (deleted)
            book.remove(ZAPISY, recno);
    }
    std::vector<int> numbers() const
    {
        std::vector<int> found;
        for (const Zapis& row : book.rows(ZAPISY).all())
            found.push_back(row.zapis);
        return found;
    }
};

TEST_F(JournalForTransfer, TheStatisticsAddUpAMonthOfBothCalendarYears)
{
    // December of 2024 and of 2025 share one GRUDZIEŃ, giving 2. The deleted January line is left
    // out: 1 for STYCZEŃ, 3 in all.
    line(2024, 12, 1, 1, "WN", 5_zl);
    line(2025, 12, 1, 1, "MA", 5_zl);
    line(2025, 1, 1, 1, "WN", 5_zl);
    line(2025, 1, 2, 1, "WN", 5_zl, true);
    const QString statistics = journal_statistics(book);
    EXPECT_TRUE(statistics.startsWith("Statystyka: \n\nSTYCZEŃ: ilość dekretów: 1\nLUTY: ilość dekretów: 0\n"));
    EXPECT_TRUE(statistics.contains("\nGRUDZIEŃ: ilość dekretów: 2\n\nSumaryczna ilość dekretów: 3\n"));
}

TEST_F(JournalForTransfer, TheCheckNumbersTheLinesOfBalancedDocumentsAndStopsAtTheFirstThatIsNot)
{
    line(2025, 3, 1, 1, "WN", 10_zl);
    line(2025, 3, 1, 4, "MA", 10_zl);
    line(2025, 3, 2, 2, "WN", 7_zl);
    line(2025, 3, 2, 3, "MA", 6_zl);
    line(2025, 3, 3, 5, "WN", 1_zl);
    line(2025, 3, 3, 6, "MA", 1_zl);
    const JournalCheck check = check_journal_for_transfer(book);
    // The fault is a record number: record 4 is the MA line of 6.00, the last of the unbalanced
    // document.
    EXPECT_EQ(check.fault, 4);
    EXPECT_EQ(check.listing, "Zapis: 1  WN         7.00\nZapis: 2                    MA         6.00\n");
    // The documents after the faulty one are neither tested nor numbered.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 1, 2, 5, 6}));

    Transaction transaction = book.write();
    Zapis mended = *book.record(ZAPISY, 4);
    mended.kwota = 7_zl;
    book.update(ZAPISY, mended, &Zapis::kwota);
    transaction.commit();
    EXPECT_EQ(check_journal_for_transfer(book).listing, "Księga spójna, eksport możliwy");
}

TEST_F(JournalForTransfer, TheVerificationDropsDeletedLinesAndAddsUpTheRest)
{
    line(2025, 3, 1, 2, "WN", 10_zl);
    line(2025, 3, 1, 3, "MA", 10_zl);
    line(2025, 3, 1, 4, "MA", 99_zl, true);
    line(2025, 3, 2, 1, "WN", Amount());
    const JournalTotals totals = verify_journal_for_analysis(book);
    EXPECT_EQ(totals.totals.wn, 10_zl);
    EXPECT_EQ(totals.totals.ma, 10_zl);
    // Three rows remain, but the one with an amount of zero is not counted, though it is numbered.
    // The deleted 99.00 enters neither totals nor numbering.
    EXPECT_EQ(totals.lines, 2);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(journal_totals_text(totals), "WN:        10.00\nMA:        10.00\nilość dekretów:          2");
}

} // namespace
} // namespace qal
