/*
 * Imports a DOS book over the program's 2025 book, from the dialog to the end of the program. The
 * fixture fills the target, write_dos_book() makes the source in c:\dos, and open_dialog() and
 * import_from_dos() lead to the point where the import answers. Lines in the journal bring a
 * question before the wipe, and users in the year bring a login after it. Failed and refused
 * imports are checked by comparing book_content() from before and after, and the program ends
 * whether the import was done or given up.
 */
#include "exchange/tools/predecessor_import.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/store/schema.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/users.h"
#include "shell/tables/vat_return.h"
#include "support/outside.h"
#include "support/ui/program_test.h"
#include "support/unwritable.h"

#include <QApplication>
#include <QLabel>

namespace qal {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The nine accented Polish letters in small and in capitals, so a wrong conversion of any one of
// them shows.
constexpr auto all_letters = "Zażółć gęślą jaźń: ĘÓĄŚŁŻŹĆŃ";
constexpr auto contractor = "Spółdzielnia Łąka w Żółkwi";

/// The program's own year of 2025, with a line in its journal and a VAT return, and a DOS book in c:\dos whose
/// texts are written in a code page of DOS: a journal, a chart, contractor cards and a user.
class PredecessorImportWindow : public ProgramTest {
protected:
    PredecessorImportWindow()
    {
        // The journal line is what makes the import ask before it wipes. The VAT return has no
        // counterpart in the DOS book and must outlive the import.
        book().insert(ZAPISY, {.rok = 2025, .miesiac = 3, .kwota = 5_zl, .opis = "Własny zapis"});
        book().insert(DEC_VAT, {.rok = 2025, .miesiac = 2, .nazwa = "Deklaracja lutowa"});
        make_folder(drive_c("dos"));
    }

    /// With the mark of the code page, which the import must not trust: DOS programs left any byte there.
    void write_dos_book(CodePage page)
    {
        const DbfEncoding dos{page, true};
        write_dbf(dos_file("ZAPISY"),
                  std::vector<Zapis>{{.rok = 2024,
                                      .miesiac = 12,
                                      .pozycja = 1,
                                      .zapis = 1,
                                      .data = "2024.12.31"_date,
                                      .dokument = "PK 1/12",
                                      .kwota = 1234.56_zl,
                                      .konto = Account("201-0001-000000"),
                                      .strona = "WN",
                                      .opis = all_letters,
                                      .opis_2 = "Źródło"}},
                  dos);
        Konto account;
        account.konto = Account("201-0001-000000");
        account.opis = all_letters;
        account.saldo_wn = 1234.56_zl;
        write_dbf(dos_file("KONTA"), std::vector<Konto>{account}, dos);
        write_dbf(dos_file("KODY"),
                  std::vector<Kod>{
                      {.kod = "JAN", .imie = "Łukasz", .nazwisko = "Śliwiński", .pasword = "TAJNE", .acc_mod = "A"}},
                  dos);
        // Fields are matched by name: "nazwa_9" has no place in the book, and the address lines are missing.
        DataTable cards;
        cards.fields = {{"konto", FieldType::text, 15},
                        {"nazwa_1", FieldType::text, 50},
                        {"nazwa_9", FieldType::text, 50},
                        {"nip", FieldType::text, 14}};
        cards.rows = {{QString("201-0001-000000"), QString(contractor), QString("zbędne"), QString("5840253336")}};
        write_dbf(dos_file("ADR_KNT"), cards, dos);
        // A table of the DOS program itself, with its memos in a DBT file; the book has no place for them.
        run_python(R"(
import dbf, sys
table = dbf.Table(sys.argv[1], 'symbol C(2); nazwa C(30); uwagi M', dbf_type='db3')
table.open(dbf.READ_WRITE)
table.append(('PK', 'Polecenie ksiegowania', 'notatka ' * 100))
table.close())",
                   {dos_file("SYMBOLE")});
    }

    QString dos_file(const QString& table) const { return drive_c("dos/" + table + ".DBF"); }

    // Goes through start() and not open_main_window(): with the main window open, the same menu
    // entry only answers that the operation is not available.
    void open_dialog()
    {
        start();
        menu({"Narzędzia pomocnicze", "Import danych do księgi"});
        expect_window("imp_qal");
    }

    // The letters are the caption of one of the dialog's code page options. What follows the
    // click, be it a question, a login, a refusal or the closing message, is left to the caller.
    void import_from_dos(const QString& letters)
    {
        fill("pole_stary", "c:\\dos");
        click(letters);
        click("TAK - import");
    }

    /// A label of the dialog behind the message that waits.
    static QString label_behind(const char* name)
    {
        // Looks among Qt's top-level windows by object name, because a message stands in front of
        // the dialog. The name must be that of a label in the dialog, as findChild gives null for
        // others; without the dialog the result is an empty string.
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "imp_qal")
                return window->findChild<QLabel*>(name)->text();
        return {};
    }

    /// The dialog is back as the user left it, ready for another try.
    void expect_choosing_again()
    {
        EXPECT_TRUE(is_visible("TAK - import"));
        EXPECT_TRUE(is_visible("REZYGNACJA"));
        EXPECT_EQ(text("pole_stary"), "c:\\dos");
        // A running import writes its progress into this label, so a failed one has to put the
        // first caption back. The folder likewise stays as typed, without the closing backslash
        // that a finished import stores.
        EXPECT_EQ(text("lab_stary"),
                  "Ścieżka do katalogu z systemem QAL w wersji dos, który chcesz wczytać do WIN_QAL");
    }

    // Serves both a finished import and a "REZYGNACJA": either way the program asks to be started
    // again and ends.
    void expect_program_ended()
    {
        expect_message("Operacja zakończona, uruchom program ponownie...");
        EXPECT_TRUE(has_ended());
    }

    /// What the import may change, as text.
    /// Read by a copy of its own, which leaves the book free for the dialog.
    QStringList book_content() const
    {
        const Book book(year_path());
        QStringList content;
        // The lists are compared as a whole, so a change in the order of rows counts as a
        // difference too. Passwords are included because an import would empty them; SYMBOLE is
        // covered by its number of rows alone.
        for (const Zapis& line : book.rows(ZAPISY).all())
            content << line.opis << line.kwota.text();
        for (const Konto& account : book.rows(KONTA).all())
            content << account.konto.text() << account.opis;
        for (const Kod& user : book.rows(KODY).all())
            content << user.kod << user.pasword;
        content << QString::number(book.rows(SYMBOLE).count());
        return content;
    }
};

// The page encodes the source tables, and the option is the caption that tells the dialog to
// decode them the same way. The two must agree for the texts to read right.
struct DosPage {
    const char* name;
    CodePage page;
    const char* option;
};

// WithParamInterface gives the parameter to a fixture that already derives from another test
// class, so the same import runs once for each code page.
class PredecessorLetters : public PredecessorImportWindow, public testing::WithParamInterface<DosPage> {};

TEST_P(PredecessorLetters, ReplaceTheYearsTablesAndReadRight)
{
    write_dos_book(GetParam().page);
    open_dialog();
    EXPECT_EQ(text("sp_rok"), "2025");
    EXPECT_EQ(text("pole_nowy"), root_path("2025"));
    // No folder is stored yet, and without a source the button stays disabled.
    EXPECT_FALSE(is_enabled("TAK - import"));
    screenshot("imp_qal");
    import_from_dos(GetParam().option);
    // The question comes first, for the journal line, and the login second, for the year's users;
    // the order of these two steps is part of what is tested.
    answer_yes("Czy na pewno skasować dane aktualnego WIN_QAL");
    log_in();
    // Read while the closing message still waits, so this has to stand before the line that takes
    // the message.
    EXPECT_EQ(label_behind("lab_stary"), "Pliki - Import danych z katalogu: c:\\dos\\");
    const test::SeenMessage done = expect_message_titled("OPERACJA ZAKOŃCZONA");
    EXPECT_THAT(done.text, HasText("odtwarzanie kartotek"));
    // Tables that the source folder lacks are named in the closing message and do not stop the
    // import.
    EXPECT_THAT(done.text, HasText("nie było tabel: CALY_ROK, TAB_KUR, LISTA_FK"));
    expect_program_ended();

    const auto lines = book().rows(ZAPISY).all();
    // One line means that the journal was replaced: the fixture's "Własny zapis" is gone and not
    // joined by the imported one.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].opis, all_letters);
    EXPECT_EQ(lines[0].opis_2, "Źródło");
    EXPECT_EQ(lines[0].kwota, 1234.56_zl);
    // The date of 2024 is taken over as it is, although the target is the book of 2025.
    EXPECT_EQ(lines[0].data, "2024.12.31"_date);
    const auto accounts = book().rows(KONTA).all();
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0].opis, all_letters);
    EXPECT_EQ(accounts[0].saldo_wn, 1234.56_zl);
    // The card keeps the fields that both sides know. nazwa_3 is missing in the source and stays
    // empty, and the unknown nazwa_9 does no harm.
    EXPECT_THAT(book().rows(ADR_KNT).all(),
                ElementsAre(AllOf(Field(&AdrKnt::nazwa_1, QString(contractor)), Field(&AdrKnt::nazwa_3, QString()),
                                  Field(&AdrKnt::nip, QString("5840253336")))));
    // The users come over without their passwords, and choose new ones at their next login.
    EXPECT_THAT(book().rows(KODY).all(),
                ElementsAre(AllOf(Field(&Kod::kod, QString("JAN")), Field(&Kod::nazwisko, QString("Śliwiński")),
                                  Field(&Kod::imie, QString("Łukasz")), Field(&Kod::pasword, QString()))));
    // The row arrives although its table also has a memo column, which is left behind.
    EXPECT_THAT(book().rows(SYMBOLE).all(), ElementsAre(Field(&Symbol::nazwa, QString("Polecenie ksiegowania"))));
    EXPECT_EQ(book().rows(DEC_VAT).all().at(0).nazwa, "Deklaracja lutowa");
    // Replacing the rows must leave the journal its index, because ordered reads such as
    // rows(zapisy1) go by it.
    EXPECT_TRUE(has_index(book(), zapisy1));
    // Stored with a closing backslash, though typed without one.
    EXPECT_EQ(load_settings<PredecessorFolder>(year_path()).pth_imp_dos, "c:\\dos\\");

    // The next import into the year starts from the same folder.
    open_dialog();
    EXPECT_EQ(text("pole_stary"), "c:\\dos\\");
    // The remembered folder alone enables the button, with nothing typed in this dialog.
    EXPECT_TRUE(is_enabled("TAK - import"));
}

// The last argument makes the name a part of the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, PredecessorLetters,
                         testing::Values(DosPage{"Latin2", CodePage::latin_852,
                                                 " w formacie Latin-2 (jeśli pracowałeś w środowisku "
                                                 "Windows to pewnie tak)"},
                                         DosPage{"Mazovia", CodePage::mazovia,
                                                 " w formacie Mazowia (mało prawdopodobne ale...)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PredecessorImportWindow, AnEmptyBookWithoutUsersIsReplacedWithoutAQuestionAndKeepsTheBytesWithoutLetters)
{
    write_dos_book(CodePage::latin_852);
    // With no journal lines there is nothing to ask about, and with no users nobody to log in, so
    // the closing message follows the click directly.
    book().zap(ZAPISY);
    book().zap(KODY);
    open_dialog();
    import_from_dos(" wcale nie miałem bo nie wiedziałem, że można je mieć (lub miałem marną drukarkę)");
    expect_message_titled("OPERACJA ZAKOŃCZONA");
    expect_program_ended();
    // This option copies bytes without converting them, so the text is what code page 1250 makes
    // of the bytes of 852. For example "ą" is A5 in 852 and reads as "Ą" in 1250.
    EXPECT_EQ(book().rows(KONTA).all().at(0).opis,
              decode(encode(QString(all_letters), CodePage::latin_852), CodePage::windows_1250));
}

TEST_F(PredecessorImportWindow, AFolderNoteThatCannotBeWrittenIsToldAndTheProgramStillEnds)
{
    write_dos_book(CodePage::latin_852);
    book().zap(KODY);
    // A folder that occupies the name of the settings file makes writing that file fail, while the
    // book itself can still be written.
    make_folder(year_path("PTH_IMP.MEM"));
    open_dialog();
    import_from_dos(" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)");
    answer_yes("Czy na pewno skasować dane aktualnego WIN_QAL");
    // The failed note is reported inside the message of success: the import itself stands, as the
    // chart below shows.
    EXPECT_THAT(expect_message_titled("OPERACJA ZAKOŃCZONA").text, HasText("PTH_IMP.MEM"));
    expect_program_ended();
    EXPECT_EQ(book().rows(KONTA).all().at(0).opis, all_letters);
}

TEST_F(PredecessorImportWindow, OnlyAnAdministratorOfTheYearMayReplaceIt)
{
    write_dos_book(CodePage::latin_852);
    // With these rights the login succeeds and the import is still refused, which sets this case
    // apart from the wrong password below.
    set_rights("D,O");
    const QStringList before = book_content();
    open_dialog();
    import_from_dos(" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)");
    answer_yes("Czy na pewno skasować");
    log_in();
    expect_message_titled("Powinieneś mieć upranienia 'administratora'...");

    // The refusal leaves the dialog with its folder and option, so a click is enough. The question
    // and the login come again, as nothing is carried over from the first try.
    click("TAK - import");
    answer_yes("Czy na pewno skasować");
    log_in(login, "wytrych");
    expect_message_titled("Błędne hasło...");
    click("REZYGNACJA");
    expect_program_ended();
    EXPECT_EQ(book_content(), before);
}

TEST_F(PredecessorImportWindow, AnUnreadableTableLeavesTheBookAsItWas)
{
    write_dos_book(CodePage::latin_852);
    const QByteArray cards = read_file(dos_file("ADR_KNT"));
    // Without its last 40 bytes the table is shorter than its header says. The journal, chart and
    // users are still readable, so an import that stopped halfway would show in book_content().
    replace_file(dos_file("ADR_KNT"), cards.left(cards.size() - 40));
    const QStringList before = book_content();
    open_dialog();

    // A year without a book is refused before anything else.
    fill("sp_rok", "2024");
    EXPECT_EQ(text("pole_nowy"), "w WIN_QAL nie założono księgi dla tego roku...");
    EXPECT_EQ(text_colour("sp_rok"), QColor(Qt::red));
    // The button does not wait for a valid year, so the refusal comes on the click, before the
    // question and the login, and takes the user back to the year.
    import_from_dos(" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)");
    EXPECT_THAT(expect_message_titled("CHYBA PODAŁEŚ BŁĘDNĄ ŚCIEŻKĘ DO WIN_QAL!").text, HasText("2024"));
    EXPECT_EQ(focused(), "sp_rok");

    fill("sp_rok", "2025");
    import_from_dos(" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)");
    answer_yes("Czy na pewno skasować");
    log_in();
    const test::SeenMessage refused = expect_message_titled("Nic z tego...");
    EXPECT_THAT(refused.text, HasText("ADR_KNT.DBF"));
    EXPECT_THAT(refused.text, HasText("niekompletny"));
    EXPECT_TRUE(is_visible("TAK - import"));
    screenshot("imp_qal_blad");
    click("REZYGNACJA");
    expect_program_ended();
    EXPECT_EQ(book_content(), before);
    // A failed import must not leave its folder as the proposal for the next one.
    EXPECT_FALSE(file_exists(year_path("PTH_IMP.MEM")));
}

TEST_F(PredecessorImportWindow, AFailureOnTheWayLeavesTheBookAsItWasAndTheDialogReadyToTryAgain)
{
    write_dos_book(CodePage::latin_852);
    // The journal keeps its lines, so that a refusal after the wipe question would have asked it first.
    book().zap(KODY);
    // A column that the program does not expect makes the structure of the year's book differ,
    // which the import refuses to work with.
    book().sql("ALTER TABLE KATEGOR ADD COLUMN zbedne").run();
    open_dialog();
    const QStringList before = book_content();

    import_from_dos(" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)");
    EXPECT_EQ(expect_message_titled("Ta opcja nie wystarczy").text, "Skorzystaj z opcji 'weryfikacja struktur");
    expect_choosing_again();

    // Uses a temporary Book that closes at the end of the statement; one left open would block the
    // import that follows.
    Book(year_path()).sql("ALTER TABLE KATEGOR DROP COLUMN zbedne").run();
    {
        // The limit on the disk lasts as long as this object, so the closing brace gives the space
        // back before the third try.
        const auto full = disk_of(600);
        click("TAK - import");
        answer_yes("Czy na pewno skasować dane aktualnego WIN_QAL");
        const test::SeenMessage failed = expect_message_titled("Nic z tego...");
        // The failure comes after the user agreed to the wipe, so the message has to say that the
        // book is unchanged, besides naming the cause and the file.
        EXPECT_THAT(failed.text, HasText("księga pozostała bez zmian"));
        EXPECT_THAT(failed.text, HasText("na dysku"));
        EXPECT_THAT(failed.text, HasText(year_path("QAL.DBC")));
    }
    expect_choosing_again();
    EXPECT_EQ(book_content(), before);

    // Nothing is typed or chosen again: the folder and the option have survived two failures, and
    // this try goes through with them.
    click("TAK - import");
    answer_yes("Czy na pewno skasować dane aktualnego WIN_QAL");
    expect_message_titled("OPERACJA ZAKOŃCZONA");
    expect_program_ended();
    // The imported line alone, with nothing left over from the attempt that failed.
    EXPECT_EQ(book().rows(ZAPISY).count(), 1);
}

TEST_F(PredecessorImportWindow, IsRefusedBeforeAnythingChanges)
{
    // The button waits for the source's journal, so these come from the checks alone.
    EXPECT_EQ(check_predecessor_import("", {}, year_path()).refusal(),
              (Refusal{"Wpisz właściwą ścieżkę do katalogu z poprzednią wersją QAL i powtórz wczytywanie",
                       "CHYBA WPISAŁEŚ ZŁY KATALOG !", PredecessorImportPart::source}));
    // The folder as typed and the place to search are separate arguments, and the message shows
    // the typed one. c:\dos exists but is still empty here, so this check has to come before
    // write_dos_book().
    EXPECT_EQ(check_predecessor_import("c:\\dos\\", drive_c("dos"), year_path()).refusal().text,
              "Nie mogę odnaleźć pliku: c:\\dos\\ZAPISY.DBF");

    write_dos_book(CodePage::latin_852);
    const QStringList before = book_content();
    open_main_window();
    activate("sys_menu");
    menu({"Narzędzia pomocnicze", "Import danych do księgi"});
    expect_message_titled("Operacja niedostępna");

    {
        // The import needs the book to itself, so a second open copy stands in its way. The braces
        // close that copy before the next try.
        const Book another_copy(year_path());
        open_dialog();
        import_from_dos(" w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)");
        expect_message("Błąd... Nie mogę dostać się do danych w katalogu docelowym...");
        EXPECT_EQ(focused(), "sp_rok");
    }

    // The source's journal went after the button let the import go.
    remove_file(dos_file("ZAPISY"));
    // The folder and the option are still set from the refused try, so this click gets as far as
    // the check for the source's journal.
    click("TAK - import");
    EXPECT_EQ(expect_message_titled("CHYBA WPISAŁEŚ ZŁY KATALOG !").text,
              "Nie mogę odnaleźć pliku: c:\\dos\\ZAPISY.DBF");
    EXPECT_EQ(focused(), "pole_stary");
    click("REZYGNACJA");
    expect_program_ended();
    // None of the refusals on the way, from the main window, the open copy or the missing journal,
    // may have changed the book.
    EXPECT_EQ(book_content(), before);
}

} // namespace
} // namespace qal
