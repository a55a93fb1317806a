/*
 * Opens single journal lines in the entry view, edits them through its fields and then reads the
 * book to see what was written. Records 1 to 6 come from the fixture in entry order, so grid row n
 * shows record n + 1 and two neighbouring records form one document. Several tests change the book
 * behind the open view, between open_entry and "Zapisz", and there the order of the steps is the
 * point of the test.
 */
#include "journal_fixture.h"
#include "shell/tables/chart.h"
#include "shell/tables/settlements.h"

namespace qal {
namespace {

using testing::ElementsAre;

class EntryViewTest : public JournalFixture {
protected:
    // Selects the order of bt_ord1 first, since a row number stands for a known record only in
    // entry order.
    void open_entry(int row)
    {
        open_journal();
        click("bt_ord1");
        double_click_row(journal, row);
        expect_window("pok_dek");
    }
};

TEST_F(EntryViewTest, ShowsTheLineAndByHowMuchItsDocumentIsOutOfBalance)
{
    book().insert(KONTA, {.konto = Account("401-0000-000000"), .opis = "Zużycie materiałów"});
    book().insert(KATEGOR, {.konto = "401-0000-000000", .typ = "1", .kategoria = "BIURO", .opis = "Koszty biura"});
    // Record 6 is the credit line of F-1: 30.00 WN against 20.00 MA leaves the 10.00 expected
    // below.
    book().change(ZAPISY, 6, [](Zapis& line) { line.kwota = 20_zl; });
    open_entry(4);
    EXPECT_EQ(text("pole_zapis"), "03/02/000005");
    EXPECT_EQ(text("lab_konto"), "Zużycie materiałów");
    EXPECT_EQ(text("lab_kat1"), "Koszty biura");
    EXPECT_EQ(text_colour("lab_ma"), ui::colour::red);
    EXPECT_EQ(text("lab_dif_wn"), "10.00");
    EXPECT_FALSE(is_enabled("Zapisz"));

    click("ch_rat");
    // The mark is in the book at once, without "Popraw" or "Zapisz".
    EXPECT_EQ(stored(5).wskaznik, InstalmentMark::instalments);
    double_click("pok_dek");
    screenshot("pok_dek");
}

TEST_F(EntryViewTest, ACorrectedAmountChangesNothingElseNotEvenTheThirdDecimalOfTheQuantity)
{
    book().change(ZAPISY, 1, [](Zapis& line) { line.ilosc = 1.235_qty; });
    Zapis expected = stored(1);
    const Zapis other = stored(2);
    open_entry(0);
    click("Popraw");
    // Typed with no field named, so this relies on "Popraw" putting the focus on the amount. The
    // comma is accepted as the decimal sign.
    type("99,5");
    click("Zapisz");

    expected.kwota = 99.50_zl;
    EXPECT_EQ(stored(1), expected);
    // The other line keeps its 100.00, although the document is now out of balance by 0.50.
    EXPECT_EQ(stored(2), other);
    EXPECT_EQ(current_cell(journal, "Kwota WN"), "99.50");
}

TEST_F(EntryViewTest, ACorrectionKeepsWhatWasChangedWhileTheViewWasOpen)
{
    open_entry(0);
    book().change(ZAPISY, 1, [](Zapis& line) {
        line.konto = Account("402-0000-000000");
        line.zapis = 3;
    });
    // Taken after the change behind the view, so saving may write the edited description but not
    // the account and line number the view had loaded.
    Zapis expected = stored(1);
    click("Popraw");
    fill("pole_opis", "Koks");
    click("Zapisz");

    expected.opis = "Koks";
    EXPECT_EQ(stored(1), expected);
}

TEST_F(EntryViewTest, RefusesBadFieldsAndGivesANewHeadingToTheWholeDocument)
{
    open_entry(0);
    click("Popraw");
    const std::tuple<const char*, const char*, const char*, const char*> mistakes[] = {
        {"pole_data", "20250201", "Nie da rady", "20250111"},
        {"pole_strona", "N=", "Nie da rady", "wn"},
        {"pole_data_plat", "20251301", "Nic z tego...", "20251201"},
    };
    // Every mistake is corrected before the next one is made, so each "Zapisz" stops at exactly
    // one bad field. After the last round all three fields are valid and the save below can go
    // through.
    for (const auto& [field, wrong, title, right] : mistakes) {
        fill(field, wrong);
        click("Zapisz");
        expect_message_titled(title);
        EXPECT_EQ(focused(), field);
        fill(field, right);
    }
    fill("pole_dokument", "F-10");
    fill("pole_ext_id", "X1");
    click("Zapisz");

    EXPECT_EQ(stored(2).dokument, "F-10");
    EXPECT_EQ(stored(2).data, "2025.01.11"_date);
    EXPECT_EQ(stored(2).ext_id, "X1");
    // The payment date belongs to the single line: record 1 was given 2025.12.01, while its
    // partner keeps its own date.
    EXPECT_EQ(stored(2).data_plat, "2025.03.05"_date);
    EXPECT_EQ(stored(3).dokument, "W-1");
}

TEST_F(EntryViewTest, RefusesAnAccountThatCannotTakeLinesAndWritesNothing)
{
    // 201-0001 lies below 201-0000, which makes the latter a parent that cannot take lines.
    // 401-0002 has nothing below it and is accepted at the end.
    for (const char* konto : {"201-0000-000000", "201-0001-000000", "401-0002-000000"})
        book().insert(KONTA, {.konto = Account(konto)});
    const Zapis before = stored(1);
    open_entry(0);
    click("Popraw");
    const std::pair<const char*, const char*> unfit[] = {
        {"999-0001-000001", "Takie konto w ogóle nie istnieje w planie kont..."},
        {"201-0000-000000", "Niewłaściwy określony poziom analityki - uzupełnij..."},
    };
    for (const auto& [konto, message] : unfit) {
        fill("pole_konto", konto);
        click("Zapisz");
        expect_message(message);
        EXPECT_EQ(focused(), "pole_konto");
        EXPECT_EQ(stored(1), before) << konto;
    }
    fill("pole_konto", "401-0002-000000");
    click("Zapisz");
    EXPECT_EQ(stored(1).konto, Account("401-0002-000000"));
}

TEST_F(EntryViewTest, ARetypedLineNumberTakesWhatPointsAtTheLineAlong)
{
    const auto key = [](int zapis) {
        return Zapis{.rok = 2025, .miesiac = 1, .stanowisko = 1, .pozycja = 1, .zapis = zapis};
    };
    // Both lines get attached rows, so that the 2 left in each table shows that the other line's
    // rows were not moved.
    for (const int zapis : {1, 2}) {
        book().insert(ZAP_DOD, key(zapis));
        book().insert(NOT_PART, copy_by_name<NotPart>(key(zapis)));
        book().insert(WEZ_PART, copy_by_name<WezPart>(key(zapis)));
    }
    open_entry(0);
    click("Popraw");
    fill("pole_numer", "7");
    click("Zapisz");

    EXPECT_EQ(stored(1).zapis, 7);
    const auto numbers = [&](const auto& table) {
        std::vector<int> zapis;
        book().rows(table).for_each([&](const auto& row) { zapis.push_back(row.zapis); });
        return zapis;
    };
    EXPECT_THAT(numbers(ZAP_DOD), ElementsAre(7, 2));
    EXPECT_THAT(numbers(NOT_PART), ElementsAre(7, 2));
    EXPECT_THAT(numbers(WEZ_PART), ElementsAre(7, 2));
}

TEST_F(EntryViewTest, WritesNothingOnceItsDocumentHasAnotherNumber)
{
    open_entry(2);
    // Document 2 has to move away before document 1 takes its number, or the two would merge. The
    // view was opened on W-1, whose old position now holds F-9, so a save by position would rename
    // the wrong document.
    book().set(document_lines(book(), {2025, 1, 1, 2}), &Zapis::pozycja, 3);
    book().set(document_lines(book(), {2025, 1, 1, 1}), &Zapis::pozycja, 2);
    click("Popraw");
    fill("pole_dokument", "W-2");
    click("Zapisz");
    expect_message("inny numer");
    EXPECT_EQ(stored(1).dokument, "F-9");
}

TEST_F(EntryViewTest, TheAdministratorDeletesAndRestoresAWholeDocument)
{
    open_entry(1);
    // The double click on the view itself has to come before the button for deleting the document
    // is used.
    double_click("pok_dek");
    click("Usuń cały dokument");
    answer_yes("(2025/01/01/000001)");
    expect_message_titled("Uwaga!");
    EXPECT_EQ(book().rows(ZAPISY).count(), 4);

    activate("main_qal");
    // Brings deleted lines into the grid, so that row 0 is the deleted record 1 again.
    right_click("KONIEC PRACY");
    double_click_row(journal, 0);
    double_click("pok_dek");
    click("Przywróć cały dokument");
    answer_yes("Mówiłem żeby nie usuwać....");
    expect_message_titled("Uwaga!");
    EXPECT_EQ(book().rows(ZAPISY).count(), 6);
}

TEST_F(EntryViewTest, ADeletedDocumentIsNotRestoredOverTheOneThatTookItsPosition)
{
    book().remove(document_lines(book(), {2025, 1, 1, 1}));
    // As renumbering leaves it: the live document closes up to the deleted one's number.
    book().set(document_lines(book(), {2025, 1, 1, 2}), &Zapis::pozycja, 1);
    open_journal();
    right_click("KONIEC PRACY");
    click("bt_ord1");
    double_click_row(journal, 0);
    double_click("pok_dek");
    click("Przywróć cały dokument");
    expect_message("pozycję 2025/01/01/000001 zajmuje teraz inny dokument (WB W-1)");
    // Still the four lines of W-1 and F-1, as the two deleted ones are not counted.
    EXPECT_EQ(book().rows(ZAPISY).count(), 4);
}

TEST_F(EntryViewTest, OthersCannotDeleteADocument)
{
    set_rights("D,O");
    open_entry(0);
    double_click("pok_dek");
    EXPECT_FALSE(is_enabled("Usuń cały dokument"));
}

} // namespace
} // namespace qal
