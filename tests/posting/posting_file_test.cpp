/*
 * Takes posting files through their whole life: written as a table or a package, read back,
 * edited, posted to the journal and recognised when they come again. A file is read into a
 * PostingFile, whose mark identifies what it would post; post_file then checks the lines, the
 * date, the lock and earlier postings before it writes. The fixture gives each test a book with a
 * few accounts and a table at path. Refusals are compared by their title, where an empty text
 * means that the file was posted.
 */
#include "file_samples.h"

#include "ledger/accounts.h"
#include "platform/files/dbf.h"
#include "platform/values/error.h"
#include "posting/document_package.h"
#include "posting/line_split.h"
#include "posting/post_file.h"
#include "posting/posted_files.h"
#include "posting/posting_lock.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"
#include "support/outside.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <functional>

namespace qal {
namespace {

using testing::ElementsAre;

class PostingFiles : public BookTest {
protected:
    PostingFiles() { add_file_accounts(book); }

    // Writes to path each time, so a later call replaces the file behind a PostingFile returned
    // earlier.
    PostingFile table_of(const std::vector<Dekret>& lines)
    {
        write_posting_table(path, lines);
        return *PostingFile::read(path, PostingFormat::table);
    }

    /// The title of the refusal; empty when the file was posted. An earlier posting of its content is known.
    QString post(const PostingFile& file, Date date = "2025.03.20"_date, bool storno = false)
    {
        // Looks up the earlier posting just before posting, so a repeat counts as confirmed. Tests
        // of the repeat check use the overload below and state the earlier time themselves.
        return post(file, {date, 3, storno, earlier_posting(book, file.mark(storno))});
    }
    QString post(const PostingFile& file, const FilePosting& how)
    {
        const auto refusal = refused(file, how);
        return refusal ? refusal->title : QString();
    }
    std::optional<FileRefusal> refused(const PostingFile& file, const FilePosting& how)
    {
        const User user{.has_user = "ANNA", .has_prac = 7};
        return post_file(book, fiscal_year, user, Clock("2025.03.21 10:00:00"_time), file, how);
    }

    /// The latest posting of what the file at `where` posts now.
    std::optional<DateTime> posted_at(const QString& where, bool storno = false) const
    {
        const PostingFormat format = where.endsWith(".cQAL") ? PostingFormat::package : PostingFormat::table;
        return earlier_posting(book, PostingFile::read(where, format)->mark(storno));
    }

    bool has_empty_copy() const { return file_exists(book.file("doks/WB250314.QAL")); }

    // Shows each line as position/line, document and description, in journal order; trimming drops
    // the blank left by an empty description.
    QStringList journal() const
    {
        QStringList lines;
        book.rows(zapisy1).for_each([&](const Zapis& line) {
            lines << QString("%1/%2 %3 %4").arg(line.pozycja).arg(line.zapis).arg(line.dokument, line.opis).trimmed();
        });
        return lines;
    }

    Konto account(const QString& number) const { return find_account(book, fill_knt(number)).value(); }

    FiscalYear fiscal_year = FiscalYear::calendar(2025);
    // Not const, since one test moves it to where the empty copy is kept.
    QString path = root.filePath("WB250314.QAL");
    const QString package = root.filePath("FS250314.cQAL");
    const std::vector<Dekret> sale{file_line("1", "130", "WN", 100_zl), file_line("1", "700", "MA", 100_zl)};
};

TEST_F(PostingFiles, WritesAPackageInItsExactFormAndReadsItBack)
{
    Dekret full = with_contractor(file_line("1/03", "201-0001", "WN", 1234567890.5_zl, "opis <#kwota=5"));
    full.data_plat = "2025.03.28"_date;
    full.dokument_k = "F 7";
    full.ilosc = 1.235_qty;
    full.waluta = "EUR";
    full.kat_2 = "B";
    full.dok_id = "X1";
    full.system = "MAG";
    full.num_ewid = 42;
    full.kurs = Decimal<6>::from_text(u"4.25");
    Dekret bare = file_line("2", "700", "MA", -1_zl);
    // An empty date is written as zeros. The tax number set next is not written, as this row has
    // no contractor name and so gets no contractor block.
    bare.z_dnia = {};
    bare.nip = "1";
    // The name given ends in .QAL, but the package is read back from the .cQAL file.
    gen_cQAL({full, bare}, root.filePath("FS250314.QAL"));

    // "|" stands for the line end where a value's trailing blanks matter.
    QString expected = R"(<#PAKIET-START
<#oznaczenie=FS    20250314
   <#DOKUMENT-START
      <#symbol=FV
      <#dokument=1/03                          |
      <#z_dnia=2025-03-14
      <#data_plat=2025-03-28
      <#forma_plat=   |
      <#kurs=4.250000
      <#dok_id=X1                  |
      <#system=MAG
      <#num_ewid=42
      <#DEKRET-START
         <#konto=201-0001-000000
         <#strona=WN
         <#kwota=1234567890.50
         <#ilosc=1.24
         <#waluta=EUR
         <#opis=opis <#kwota=5
         <#kat_2=B
         <#symbol_k=
         <#dokument_k=F 7
         <#z_dnia_k=0000-00-00
         <#KONTRAHENT-START
            <#konto=201-0001-000000
            <#nazwa=ŹRÓDŁO
            <#nazwa_1=Źródło Ąę sp. z o.o.
            <#nazwa_2=
            <#nazwa_3=
            <#nazwa_4=
            <#nip=526-025-09-95
         <#KONTRAHENT-STOP
      <#DEKRET-STOP
   <#DOKUMENT-STOP
   <#DOKUMENT-START
      <#symbol=FV
      <#dokument=2                             |
      <#z_dnia=0000-00-00
      <#DEKRET-START
         <#konto=700-0000-000000
         <#strona=MA
         <#kwota=-1.00
         <#opis=
      <#DEKRET-STOP
   <#DOKUMENT-STOP
<#PAKIET-STOP
)";
    // The bars only guard trailing blanks and are dropped; the file itself ends its lines with CR
    // LF.
    EXPECT_EQ(decode(read_file(package), CodePage::windows_1250), expected.remove('|').replace("\n", "\r\n"));

    // These values do not survive the round trip: 1.235 was written with two decimals as 1.24, the
    // rate is not taken back from the file, and the second row's tax number was never written.
    full.ilosc = 1.24_qty;
    full.kurs = {};
    bare.nip = {};
    EXPECT_THAT(read_package(package), ElementsAre(full, bare));
}

TEST_F(PostingFiles, ReadsAForeignPackageLeniently)
{
    // Keys outside their block are passed over, an impossible date stays empty, FVX is cut to FV,
    // and the later ext_id replaces dok_id. The system key follows the first line and reaches only
    // the second. The last line is never closed and is dropped.
    replace_file(package, "<#kwota=9\n<#DOKUMENT-START\n<#symbol=FVX\n<#dok_id=A\n<#ext_id=B\n<#z_dnia=2025-02-30\n"
                          "<#DEKRET-START\n<#kwota=12.5 zl\n<#nazwa=poza blokiem\n<#obcy=1\n<#DEKRET-STOP\n"
                          "<#VAT-START\n<#waluta=PLN\n<#VAT-STOP\n<#system=S\n"
                          "<#DEKRET-START\n<#DEKRET-STOP\n<#DEKRET-START\n<#kwota=1\n");
    EXPECT_THAT(read_package(package), ElementsAre(Dekret{.symbol = "FV", .kwota = 12.5_zl, .dok_id = "B"},
                                                   Dekret{.symbol = "FV", .system = "S", .dok_id = "B"}));
}

TEST_F(PostingFiles, ALineBreakInAValueCannotAddKeysToAPackage)
{
    // CR LF becomes two blanks and a lone LF one, so the value stays on its line and its key-like
    // parts remain plain text.
    gen_cQAL({file_line("1", "130", "WN", 1_zl, "a\r\n<#kwota=5\n<#PAKIET-STOP")}, package);
    EXPECT_THAT(read_package(package), ElementsAre(file_line("1", "130", "WN", 1_zl, "a  <#kwota=5 <#PAKIET-STOP")));
}

TEST_F(PostingFiles, AFileThatIsNoPackageIsRefusedButAnEmptyPackageIsNot)
{
    // A table under a package name is refused, so the content decides and not the extension.
    write_posting_table(package, sale);
    EXPECT_THAT(refusal_text(PostingFile::read(package, PostingFormat::package)), HasText("nie jest pakiet"));
    gen_cQAL({}, package);
    EXPECT_TRUE(PostingFile::read(package, PostingFormat::package));
}

TEST_F(PostingFiles, APackageCutOffBetweenItsDocumentsIsRefused)
{
    gen_cQAL({sale[0], sale[1], file_line("2", "130", "WN", 5_zl), file_line("2", "700", "MA", 5_zl)}, package);
    const QByteArray whole = read_file(package);
    // Finds the start of the second document by searching from the end of the first. The cut
    // leaves one complete document, and only the missing closing key shows the loss.
    const qsizetype second = whole.indexOf("   <#DOKUMENT-START", whole.indexOf("<#DOKUMENT-STOP"));
    replace_file(package, whole.left(second));
    EXPECT_THAT(refusal_text(PostingFile::read(package, PostingFormat::package)),
                testing::AllOf(HasText("FS250314.cQAL"), HasText("<#PAKIET-STOP"), HasText("niepełny")));

    // A table counts its rows in its header.
    write_posting_table(path, {sale[0], sale[1], file_line("2", "130", "WN", 5_zl), file_line("2", "700", "MA", 5_zl)});
    const QByteArray table = read_file(path);
    // Bytes 8 and 9 of a DBF file hold the header's length, and one closing byte follows the
    // records. What remains between them, divided by the four rows written, is the length of one
    // record.
    const qsizetype record = (table.size() - 1 - qFromLittleEndian<quint16>(table.data() + 8)) / 4;
    // Cuts the closing byte and two whole records, so no record is torn and only the count in the
    // header disagrees.
    replace_file(path, table.left(table.size() - 1 - 2 * record));
    EXPECT_FALSE(PostingFile::read(path, PostingFormat::table));
}

TEST_F(PostingFiles, AnUnreadableTableIsRefusedWithItsPathAndRecord)
{
    write_posting_table(path, sale);
    QByteArray bytes = read_file(path);
    // The replacement has the same length, so the records keep their places and only the amount in
    // the second one is unreadable.
    replace_file(path, bytes.replace(bytes.lastIndexOf("100.00"), 3, "1x0"));
    const QString refusal = refusal_text(PostingFile::read(path, PostingFormat::table));
    EXPECT_THAT(refusal, HasText("Nie mogę w tej chwili udostępnić danych z tego pliku...\nBłędny plik DBF: błędna "
                                 "wartość pola KWOTA w rekordzie 2.\n" +
                                 path));
}

TEST_F(PostingFiles, APackagesDocumentValuesSurviveWhicheverLineIsEditedOrDeleted)
{
    std::vector<Dekret> lines = sale;
    lines[0].dok_id = "X1";
    lines.push_back(file_line("2", "130", "WN", 0_zl));
    gen_cQAL(lines, package);
    PostingFile file = *PostingFile::read(package, PostingFormat::package);

    Dekret second = file.line(2);
    second.data_plat = "2025.04.30"_date;
    file.replace(second);
    file.insert_after(1, {sale[0]});
    file.remove(1);
    file.save();

    // The edited row keeps its own payment date and the X1 of its document, while the row of
    // document 2 gets no date from document 1.
    EXPECT_EQ(std::tie(file.line(2).data_plat, file.line(2).dok_id), std::tuple("2025.04.30"_date, "X1"));
    EXPECT_EQ(file.line(3).data_plat, Date());
}

TEST_F(PostingFiles, ANamedAccountIsNotCreatedBeneathOneThatHasLines)
{
    ASSERT_EQ(post(table_of(sale)), "");
    // Account 130 already has journal lines and would become a parent. The name and tax number
    // alone are not enough to create 130-0007.
    EXPECT_EQ(post(table_of({with_contractor(file_line("2", "130-0007", "WN", 0_zl))})),
              "Plik zawiera błędy formalne typu: KONTO");
    EXPECT_TRUE(is_leaf_account(book, fill_knt("130")));
}

TEST_F(PostingFiles, RecodesNamesOnlyFromAnUnmarkedTable)
{
    const std::vector<Dekret> lines{with_contractor(sale[0])};
    // The same name is stored under two code pages and, in the last case, in a table without a
    // page mark; each must read back with the same letters.
    for (const DbfEncoding encoding : {DbfEncoding{CodePage::latin_852}, DbfEncoding{CodePage::windows_1250},
                                       DbfEncoding{CodePage::latin_852, false}}) {
        write_dbf(path, TableView(lines).only({"nazwa_1", "kwota"}), encoding);
        EXPECT_EQ(PostingFile::read(path, PostingFormat::table)->line(1).nazwa_1, lines[0].nazwa_1);
    }
}

TEST_F(PostingFiles, ProposesTheDateInTheName)
{
    EXPECT_EQ(proposed_date("WB250314.QAL"), "2025.03.14"_date);
    // No date is proposed for a name without six digits that form a real day: WB251314 would need
    // a thirteenth month.
    for (const char* name : {"BIL_OTW.QAL", "2503_02_000017.QAL", "WB251314.QAL", "WB25-3-1.QAL"})
        EXPECT_EQ(proposed_date(name), Date()) << name;
}

TEST_F(PostingFiles, PostsInOrderWithoutTearingADocument)
{
    Dekret other_day = file_line("B", "130", "WN", 0_zl, "inny dzień");
    // Gives document B two dates, with the later one first in the file.
    other_day.z_dnia = "2025.03.15"_date;
    ASSERT_EQ(post(table_of(sale)), "");
    ASSERT_EQ(post(table_of({file_line("A", "130", "WN", 5_zl, "12<"), file_line("A", "700", "MA", 5_zl, "bez"),
                             file_line("C", "130", "WN", 1_zl, "20 <"), file_line("C", "700", "MA", 1_zl, "3<"),
                             other_day, file_line("B", "130", "WN", 2_zl, "7"), file_line("B", "700", "MA", 2_zl)})),
              "");

    // B stays one document with its lines by date. Numbers before the sign < set the order and
    // compare as numbers, so 3 precedes 20 within C, and C precedes A with its 12. A line without
    // such a number comes first in its document.
    EXPECT_THAT(journal(), ElementsAre("1/1 1", "1/2 1", "2/1 B 7", "2/2 B", "2/3 B inny dzień", "3/1 C 3<",
                                       "3/2 C 20 <", "4/1 A bez", "4/2 A 12<"));
    // The clock stands at 10:00:00, yet the last of the three documents is stamped three seconds
    // later.
    EXPECT_EQ(book.rows(zapisy1).last()->time_rej, "2025.03.21 10:00:03"_time);
    // 100 from the first file plus 5, 1, 0 and 2 from the second make 108.
    EXPECT_EQ(account("130").miesiac_wn, 108_zl);
}

TEST_F(PostingFiles, AStornoNegatesAmountAndQuantityAndTakesOnlyTheLinesOwnFields)
{
    std::vector<Dekret> lines = sale;
    lines[0].ilosc = 2.5_qty;
    // Twenty characters, of which the journal's external id keeps the first fifteen.
    lines[0].dok_id = "12345678901234567890";
    lines[0].system = "MAG";
    // Number, position and settlement mark belong to the journal, so these values from the file
    // must be ignored.
    lines[0].numer = lines[0].pozycja = 9;
    lines[0].rozlicz = "R";
    ASSERT_EQ(post(table_of(lines), "2025.04.01"_date, true), "");

    const Zapis line = book.rows(zapisy1).key(2025, 4, 3, 1, 1).first().value();
    // A storno keeps the side and turns the sign: 100.00 WN becomes -100.00 WN.
    EXPECT_EQ(std::tie(line.kwota, line.ilosc, line.strona), std::tuple(-100_zl, -2.5_qty, Side::wn));
    EXPECT_EQ(std::tie(line.ext_id, line.system, line.numer, line.rozlicz),
              std::tuple("123456789012345", "MAG", 0, SettledMark()));
    EXPECT_EQ(std::tie(line.uzytkownik, line.prac_upd, line.data_rej), std::tuple("ANNA", 7, "2025.03.21"_date));
    // The date lies in April while March is active, so the amount goes to the figures of the next
    // month.
    EXPECT_EQ(account("130").ms_new_wn, -100_zl);
}

TEST_F(PostingFiles, ARefusalNamesTheLastFaultAndPostsNothing)
{
    const Dekret unbalanced = file_line("0", "130", "WN", 10_zl);
    // A document is a run of adjoining rows. In the second case document 2 splits document 1, and
    // the last part alone gives 0 - 100 = -100. In the third, the unknown account comes after an
    // unbalanced document and is therefore the fault named.
    const std::pair<std::vector<Dekret>, QString> cases[] = {
        {{sale[0], file_line("1", "700", "MA", 90_zl)}, "SUMA WN/MA 100.0000  90.0000  10.000000"},
        {{sale[0], file_line("2", "130", "WN", 0_zl), sale[1]}, "SUMA WN/MA 0.0000  100.0000  -100.000000"},
        {{unbalanced, file_line("1", "700-0001-000005", "WN", 0_zl)}, "KONTO"},
        {{file_line("1", "130", "wn", 0_zl)}, "STRONA"},
        // The second row makes a parent of the first one's account.
        {{file_line("1", "201", "WN", 1_zl), with_contractor(file_line("1", "201-0001", "MA", 1_zl))}, "KONTO"},
    };
    for (const auto& [lines, fault] : cases)
        EXPECT_EQ(post(table_of(lines)), "Plik zawiera błędy formalne typu: " + fault);

    EXPECT_THAT(journal(), testing::IsEmpty());
    EXPECT_FALSE(has_empty_copy());
    EXPECT_EQ(posting_lock_holder(book), 0);
    // The refused row for 700-0001-000005 has no name, so nothing was created beneath 700.
    EXPECT_TRUE(is_leaf_account(book, fill_knt("700")));
    // The account made from the named row stays in the chart even though its file was refused.
    EXPECT_EQ(account("201-0001").opis, "ŹRÓDŁO");
}

TEST_F(PostingFiles, TakesTheActiveMonthFromTheBookAndNoMonthPastTheFiscalYear)
{
    const PostingFile file = table_of(sale);
    // An empty date, the month before the active one, the second month after it, and the next year
    // are all refused.
    for (const Date date : {Date(), "2025.02.28"_date, "2025.05.01"_date, "2026.01.01"_date})
        EXPECT_EQ(post(file, date), "Aktywny miesiąc: MARZEC 2025");

    // The next year's opening balance would carry lines of its January posted here into it once more.
    Book(book.folder()).set_active_month({2025, 12});
    // The active month was changed through another Book on the same folder, and the message
    // already names December.
    EXPECT_EQ(post(file), "Aktywny miesiąc: GRUDZIEŃ 2025");
    // January directly follows the active December, so only the end of the fiscal year stands
    // against this date, and the refusal explains that.
    const auto past_the_end = refused(file, {"2026.01.05"_date, 3});
    ASSERT_TRUE(past_the_end);
    EXPECT_EQ(past_the_end->text,
              "Błędnie podana data zapisu: 2026.01.05 wypada po końcu roku obrachunkowego (2025.12.31).");
    EXPECT_EQ(past_the_end->title, "Aktywny miesiąc: GRUDZIEŃ 2025");
    EXPECT_THAT(journal(), testing::IsEmpty());
    EXPECT_FALSE(has_empty_copy());

    // With a fiscal year that runs to June, the same January is an ordinary next month and the
    // file posts.
    fiscal_year = {{2025, 7}, {2026, 6}};
    EXPECT_EQ(post(file, "2026.01.01"_date), "");
    EXPECT_EQ(account("700").ms_new_ma, 100_zl);
}

TEST_F(PostingFiles, AFileInUseOrCutShortAndAHeldLockPostNothing)
{
    // Read before each obstacle appears, so it is post_file that has to notice a locked source, a
    // held posting lock or a file cut short since reading.
    const PostingFile file = table_of(sale);
    const QString try_again = "Nie udało się... :(";
    // The lock lasts only until the end of this block, so the next attempt fails for its own
    // reason.
    if (const auto held = FileLock::take(path, 0, FileLock::Mode::shared)) {
        EXPECT_EQ(post(file), try_again);
    }

    // A row in BLOK with a station number is the posting lock, here held by station 5.
    const RecordNo lock = book.insert(BLOK, {.stanowisko = 5});
    EXPECT_EQ(post(file), try_again);
    book.remove(BLOK, lock);

    replace_file(path, read_file(path).chopped(10));
    EXPECT_EQ(post(file), try_again);
    EXPECT_THAT(journal(), testing::IsEmpty());
}

TEST_F(PostingFiles, AWriteErrorUndoesThePostingAndFreesTheLock)
{
    // The trigger lets the first line in and fails on the second, so there is already something to
    // undo.
    book.sql("CREATE TRIGGER fails BEFORE INSERT ON ZAPISY WHEN new.zapis = 2 BEGIN SELECT RAISE(ABORT, 'x'); END")
        .run();
    EXPECT_THROW(post(table_of(sale)), Error);
    EXPECT_THAT(journal(), testing::IsEmpty());
    EXPECT_FALSE(has_empty_copy());
    EXPECT_FALSE(book.rows(PLIKI_KS).exists());
    EXPECT_EQ(account("130").miesiac_wn, 0_zl);
    EXPECT_EQ(posting_lock_holder(book), 0);
}

TEST_F(PostingFiles, ThePostingRecordsTheFilesContentSoThatACopyUnderAnyNameIsKnownAgain)
{
    const PostingFile file = table_of(sale);
    EXPECT_EQ(posted_at(path), std::nullopt);
    // A refused file leaves no record in PLIKI_KS and may be mended and posted later.
    EXPECT_EQ(post(table_of({sale[0]})), "Plik zawiera błędy formalne typu: SUMA WN/MA 100.0000  0.0000  100.000000");
    EXPECT_FALSE(book.rows(PLIKI_KS).exists());

    ASSERT_EQ(post(table_of(sale)), "");
    const QByteArray content = read_file(path);
    const PlikKs posted = book.rows(PLIKI_KS).first().value();
    EXPECT_EQ(std::tie(posted.plik, posted.rozmiar, posted.uzytkownik, posted.stanowisko),
              std::tuple("WB250314.QAL", content.size(), "ANNA", 3));
    // Reads the table from outside the program, which shows that the time is stored as plain text.
    EXPECT_EQ(run_tool("sqlite3", {book.path(), "SELECT plik, time_rej FROM PLIKI_KS"}),
              "WB250314.QAL|2025-03-21 10:00:00\n");

    const QString renamed = root.filePath("WB250315.QAL");
    copy_file(path, renamed);
    EXPECT_EQ(posted_at(renamed), "2025.03.21 10:00:00"_time);
    // Same name but another amount: the file counts as new.
    write_posting_table(renamed, {file_line("1", "130", "WN", 90_zl), file_line("1", "700", "MA", 90_zl)});
    EXPECT_EQ(posted_at(renamed), std::nullopt);
}

TEST_F(PostingFiles, ATableDrawnAgainOnAnotherDayIsKnownByItsRecords)
{
    ASSERT_EQ(post(table_of(sale)), "");
    QByteArray drawn_again = read_file(path);
    // Moves the day on and wraps within 1 to 28, so it stays valid and always changes: 14 becomes
    // 15, and 28 becomes 1.
    drawn_again[3] = char(drawn_again[3] % 28 + 1); // the day of the header's date
    replace_file(path, drawn_again);
    EXPECT_EQ(posted_at(path), "2025.03.21 10:00:00"_time);

    // A posting recorded by the digest of the whole file, as books kept it before, is known by that file still.
    const QByteArray whole = read_file(path);
    book.insert(PLIKI_KS, {.rozmiar = whole.size(),
                           .skrot = QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex(),
                           .time_rej = "2025.03.22 08:00:00"_time});
    EXPECT_EQ(posted_at(path), "2025.03.22 08:00:00"_time);
    // Changing the month byte alters the digest of the whole file. The row of 22 March no longer
    // matches, and the posting is known by its mark of 21 March again.
    drawn_again[2] = char(drawn_again[2] % 12 + 1);
    replace_file(path, drawn_again);
    EXPECT_EQ(posted_at(path), "2025.03.21 10:00:00"_time);
    // So is one recorded by the digest of the table's records.
    book.insert(PLIKI_KS,
                {.skrot = QCryptographicHash::hash(*dbf_records(drawn_again), QCryptographicHash::Sha256).toHex(),
                 .time_rej = "2025.03.23 08:00:00"_time});
    EXPECT_EQ(posted_at(path), "2025.03.23 08:00:00"_time);
}

TEST_F(PostingFiles, AFileIsKnownAgainByWhatItsPostingChangesAndByNothingElse)
{
    Dekret charge = file_line("1", "201", "WN", 100_zl);
    charge.symbol_k = "FV";
    charge.dokument_k = "1/03";
    charge.z_dnia_k = "2025.03.14"_date;
    charge.data_plat = "2025.03.28"_date;
    const std::vector<Dekret> keyed{charge, file_line("1", "700", "MA", 100_zl)};
    ASSERT_EQ(post(table_of(keyed)), "");

    using Change = std::function<void(std::vector<Dekret>&)>;
    // Each case changes a fresh copy of the posted lines; the flag tells whether the result must
    // still be recognised. Even an added row of 0.00 makes another posting.
    const std::pair<Change, bool> cases[] = {
        // drawn on another day, described otherwise or in another order: the same posting
        {[](auto& lines) { lines[0].z_dnia = lines[1].z_dnia = "2026.01.03"_date; }, true},
        {[](auto& lines) { lines[0].opis = lines[1].opis_2 = "inaczej"; }, true},
        {[](auto& lines) { std::swap(lines[0], lines[1]); }, true},
        {[](auto& lines) { lines[0].cena = 3.5_qty; }, true},
        // a date of the file's own that the posting never reads: the window gives the posting date
        {[](auto& lines) { lines[0].data = lines[1].data = "2025.03.20"_date; }, true},
        // another posting
        {[](auto& lines) { lines[0].kwota = lines[1].kwota = 100.01_zl; }, false},
        {[](auto& lines) { lines[1].konto = fill_knt("490"); }, false},
        {[](auto& lines) { std::swap(lines[0].strona, lines[1].strona); }, false},
        {[](auto& lines) { lines[0].ilosc = 1_qty; }, false},
        {[](auto& lines) { lines[0].waluta = "EUR"; }, false},
        {[](auto& lines) { lines[0].dokument_k = "2/03"; }, false},
        {[](auto& lines) { lines[0].z_dnia_k = "2025.03.15"_date; }, false},
        {[](auto& lines) { lines[0].data_plat = "2025.04.28"_date; }, false},
        {[](auto& lines) { lines[0].dokument = lines[1].dokument = "2"; }, false},
        {[](auto& lines) { lines.push_back(file_line("1", "130", "WN", 0_zl)); }, false},
    };
    for (int number = 0; const auto& [change, known] : cases) {
        std::vector<Dekret> lines = keyed;
        change(lines);
        write_posting_table(path, lines);
        // The case number is counted only to show which change failed.
        EXPECT_EQ(posted_at(path).has_value(), known) << "case " << number;
        ++number;
    }
}

TEST_F(PostingFiles, ATableThatKeepsADeletedRecordIsKnownByTheRecordsItPosts)
{
    ASSERT_EQ(post(table_of(sale)), "");
    // The extra row sits between the two posted ones and is marked as deleted below, which leaves
    // the same rows to post.
    write_posting_table(path, {sale[0], file_line("2", "131", "WN", 7_zl), sale[1]});
    QByteArray kept = read_file(path);
    const int header_size = qFromLittleEndian<quint16>(kept.constData() + 8);
    // Bytes 10 and 11 of the header hold the length of one record.
    const int record_size = qFromLittleEndian<quint16>(kept.constData() + 10);
    // Each record begins with its deletion flag, and an asterisk marks it as deleted. One record
    // past the header is the start of the second.
    kept[header_size + record_size] = '*';
    replace_file(path, kept);
    // Makes sure that the reader skips the marked record before the mark is compared.
    ASSERT_EQ(PostingFile::read(path, PostingFormat::table)->lines().size(), 2);
    EXPECT_EQ(posted_at(path), "2025.03.21 10:00:00"_time);
}

TEST_F(PostingFiles, TheStornoOfAPostedFileIsAPostingOfItsOwn)
{
    const PostingFile file = table_of(sale);
    ASSERT_EQ(post(file), "");
    // The mark covers the storno flag, so the plain posting does not count as an earlier storno.
    EXPECT_EQ(posted_at(path, true), std::nullopt);
    ASSERT_EQ(post(file, "2025.03.20"_date, true), "");
    EXPECT_EQ(book.rows(PLIKI_KS).last()->storno, true);
    EXPECT_EQ(posted_at(path, true), "2025.03.21 10:00:00"_time);
    // This overload states no earlier posting, so the repeated storno is refused.
    EXPECT_EQ(post(file, {"2025.03.20"_date, 3, true}), "Plik był już księgowany!");
    EXPECT_EQ(journal().size(), 4);
}

TEST_F(PostingFiles, AContentPostedSinceTheUserWasAskedIsNotPostedAgain)
{
    const PostingFile file = table_of(sale);
    ASSERT_EQ(post(file), "");
    // Another copy posted the file while this one asked its questions.
    EXPECT_EQ(post(file, {"2025.03.20"_date, 3}), "Plik był już księgowany!");
    // A stated time other than the recorded one is refused too, because the user confirmed some
    // other posting.
    EXPECT_EQ(post(file, {"2025.03.20"_date, 3, false, "2025.03.21 09:00:00"_time}), "Plik był już księgowany!");
    EXPECT_EQ(journal().size(), 2);
    EXPECT_EQ(book.rows(PLIKI_KS).count(), 1);
    EXPECT_EQ(posting_lock_holder(book), 0);

    // The time equals the recorded one: the user knew of this very posting and chose to repeat it.
    EXPECT_EQ(post(file, {"2025.03.20"_date, 3, false, "2025.03.21 10:00:00"_time}), "");
    EXPECT_EQ(journal().size(), 4);
}

TEST_F(PostingFiles, TheEmptyCopyNeverReplacesTheSource)
{
    ASSERT_EQ(post(table_of(sale)), "");
    // The source now lies exactly where the empty copy of a file with this name would go.
    path = book.file("doks/WB250314.QAL");
    EXPECT_THAT(read_dbf(path).rows, testing::IsEmpty());

    ASSERT_EQ(post(table_of(sale)), "");
    // The source keeps its two rows; writing the copy here would have emptied it.
    EXPECT_EQ(read_dbf(path).rows.size(), 2u);
    EXPECT_EQ(journal().size(), 4);
}

TEST_F(PostingFiles, APackageRewrittenAfterItWasReadIsPostedUnderTheMarkOfWhatWasRead)
{
    const std::vector<Dekret> rewritten{file_line("2", "130", "WN", 7_zl), file_line("2", "700", "MA", 7_zl)};
    gen_cQAL(sale, package);
    const auto read = PostingFile::read(package, PostingFormat::package);
    gen_cQAL(rewritten, package);
    // Posts the lines held in memory and not those that now stand in the file.
    ASSERT_EQ(post(*read), "");

    // The rewritten content was never posted, so the file is unknown until the original content
    // returns.
    EXPECT_EQ(posted_at(package), std::nullopt);
    gen_cQAL(sale, package);
    EXPECT_EQ(posted_at(package), "2025.03.21 10:00:00"_time);
}

TEST_F(PostingFiles, APackageIsPostedAsThisReaderSawIt)
{
    gen_cQAL(sale, package);
    const auto mine = PostingFile::read(package, PostingFormat::package);
    const QString another = root.filePath("FS250315.cQAL");
    // A row of 0.00 on a valid account would pass the checks, so posting it by mistake would show
    // in the journal.
    gen_cQAL({file_line("obcy", "130", "WN", 0_zl)}, another);
    ASSERT_TRUE(PostingFile::read(another, PostingFormat::package));

    ASSERT_EQ(post(*mine), "");
    EXPECT_THAT(journal(), ElementsAre("1/1 1", "1/2 1"));
}

TEST_F(PostingFiles, PostsTenThousandLines)
{
    std::vector<Dekret> lines;
    for (int number = 0; number < 5000; ++number) {
        // The remainder spreads the rows over 500 accounts, 201-1000 to 201-1499, each created by
        // its first row and met ten times.
        const QString contractor = "201-" + QString::number(1000 + number % 500);
        lines.push_back(with_contractor(file_line(QString::number(number), contractor, "WN", 0.01_zl)));
        lines.push_back(file_line(QString::number(number), "700", "MA", 0.01_zl));
    }
    ASSERT_EQ(post(table_of(lines)), "");
    EXPECT_EQ(book.rows(zapisy1).last()->pozycja, 5000);
    // 5000 times 0.01 gives 50.00, gathered on the parent 201.
    EXPECT_EQ(account("201").miesiac_wn, 50_zl);
}

TEST_F(PostingFiles, ASplitKeepsARemainderAndNeverPushesARowOut)
{
    PostingFile file = table_of(sale);
    const KsAut rule{fill_knt("401"), fill_knt("490"), fill_knt("550")};
    LineSplit split(file.line(1));
    split.set_row(1, {fill_knt("401"), Side::wn, 100_zl, "część"});
    // Taking the whole 100.00 leaves no remainder on the line, so the split is refused and the
    // file stays unchanged.
    EXPECT_THAT(refusal_text(split.apply(file)), HasText("nie może przekraczać"));
    EXPECT_FALSE(file.glob_pop());

    // An amount on the opposite side gives money back: 100 - 100 + 30 leaves 30.00 on account 130.
    split.set_row(13, {fill_knt("402"), Side::ma, 30_zl});
    // A row with an account but no amount yields no line.
    split.set_row(2, {fill_knt("402")});
    // Adds 490 MA 100.00 and 550 WN 100.00 after the row; the two cancel out, so the remainder is
    // still 30.00.
    split.repost(1, rule);
    split.repost(1, rule); // would lose the row that is now the last one
    ASSERT_TRUE(split.apply(file));

    EXPECT_TRUE(file.glob_pop());
    file.save();
    std::vector<Dekret> saved = file.lines();
    // The expected rows carry no record numbers, so those of the file are cleared before
    // comparing.
    for (Dekret& line : saved)
        line.recno = 0;
    EXPECT_THAT(saved,
                ElementsAre(file_line("1", "130", "WN", 30_zl), file_line("1", "401", "WN", 100_zl, "część"),
                            file_line("1", "490", "MA", 100_zl, "część"), file_line("1", "550", "WN", 100_zl, "część"),
                            file_line("1", "402", "MA", 30_zl), sale[1]));
}

} // namespace
} // namespace qal
