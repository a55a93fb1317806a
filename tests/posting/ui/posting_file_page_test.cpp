#include "posting/file_samples.h"

#include "ledger/accounts.h"
#include "ledger/rebuild.h"
#include "platform/ui/control.h"
#include "posting/document_package.h"
#include "posting/posting_folders.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/posting_files.h"
#include "support/ui/program_test.h"
#include "vat/registers.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FilePage : public ProgramTest {
protected:
    FilePage()
    {
        add_file_accounts(book());
        make_folder(drive_c("Dekrety"));
        save_settings(year_path(), PostingFolders{1, {"Faktury"}, {R"(c:\dekrety)"}});
    }

    void open_page()
    {
        open_main_window();
        click("03");
        click("Pliki z dekretami");
    }

    void open_table(const std::vector<Dekret>& lines)
    {
        write_posting_table(table, lines);
        open_page();
        click("Faktury");
        click("pliki cQAL");
    }

    std::vector<Dekret> on_disk() const { return PostingFile::read(table, PostingFormat::table)->lines(); }

    QStringList journal()
    {
        QStringList lines;
        for (const Zapis& line : book().rows(zapisy1).all())
            lines << QStringList{line.dokument, fun_ko(line.konto), line.strona, line.kwota.text()}.join(' ');
        return lines;
    }

    const QString table = drive_c("Dekrety/wb250314.qal");
    const std::vector<Dekret> two_documents{file_line("1", "130", "WN", 100_zl), file_line("1", "700", "MA", 100_zl),
                                            file_line("2", "130", "WN", 20_zl), file_line("2", "700", "MA", 20_zl)};
};

TEST_F(FilePage, APackageIsCorrectedSplitSavedAndPostedAndTheRebuildAgrees)
{
    book().insert(KS_AUT, {fill_knt("402"), fill_knt("490"), fill_knt("550")});
    const QString package = drive_c("Dekrety/FZ250314.cQAL");
    gen_cQAL({file_line("7/03", "499", "WN", 1000_zl, "Materiały"),
              with_contractor(file_line("7/03", "202-0007", "MA", 1000_zl))},
             package);
    open_page();
    EXPECT_EQ(text("pole_plik"), "brak danych");
    click("Faktury");
    EXPECT_EQ(text("pole_data"), "2025.03.14");
    EXPECT_THAT(grid_column("grid_dk2", "Err"), ElementsAre("##"));
    EXPECT_THAT(grid_column("grid_dk3", "Konto"), ElementsAre("## 499", "202-0007"));
    EXPECT_THAT(grid_column("grid_dk3", "Nazwa"), ElementsAre("???", "ŹRÓDŁO, nazwa: Źródło Ąę sp. z o.o."));
    EXPECT_EQ(text("lab_konto"), "niezdefiniowane (499-0000-000000)");
    EXPECT_EQ(colour("bt_ks"), ui::colour::red);
    EXPECT_FALSE(is_enabled("rozpisz"));
    EXPECT_EQ(text("obr_WN"), "1 000.00");
    screenshot("posting_file_page");

    click_row("grid_dk3", 1);
    fill("pole_dat_pl", "2025.04.30");
    click_row("grid_dk3", 0);
    focus("pole_syn");
    type("401\n");
    EXPECT_EQ(focused(), "pole_konto");
    click_row("grid_dk3", 0);
    EXPECT_EQ(colour("bt_zap"), ui::colour::green);

    click("rozpisz");
    EXPECT_EQ(title(), "[1000.00]   dekretacja szczegółowa");
    type("4020000000000");
    EXPECT_EQ(current_cell("grid_konta", "Konto"), "402");
    EXPECT_EQ(text("p_o1"), "Konto 402");
    type("\n1000\nUsługi");
    click("Zapisz");
    expect_message("nie może przekraczać");
    fill("pole_kwota1", "300,50");
    click("bt_k1");
    EXPECT_EQ(text("pole_kwota"), "699.50");
    focus("pole_konto2");
    screenshot("deks_kst");
    click("Zapisz");

    click("zapisz po zmianach");
    EXPECT_EQ(read_package(package).size(), 5u);
    EXPECT_EQ(colour("bt_ks"), ui::colour::green);
    click("Drukuj PK");
    EXPECT_THAT(print_to_pdf("posting_file_voucher"), testing::AllOf(HasText("699,50"), HasText("ANNA")));

    click("Zaksięguj pod datą:");
    answer_yes("Czy usunąć plik źródłowy?");
    EXPECT_THAT(list_files(drive_c("Dekrety")), IsEmpty());
    EXPECT_THAT(journal(), ElementsAre("7/03 401 WN 699.50", "7/03 402 WN 300.50", "7/03 490 MA 300.50",
                                       "7/03 550 WN 300.50", "7/03 202-0007 MA 1000.00"));
    EXPECT_EQ(book().rows(zapisy1).first()->stanowisko, 3);
    EXPECT_EQ(book().rows(zapisy1).last()->data_plat, "2025.04.30"_date);

    const std::vector<Konto> posted = book().rows(konta).all();
    EXPECT_EQ(find_account(book(), fill_knt("202"))->saldo_ma, 1000_zl);
    ASSERT_FALSE(rebuild_ledger(book(), context().fiscal_year));
    EXPECT_EQ(book().rows(konta).all(), posted);
}

TEST_F(FilePage, PostingFirstSavesWhatIsShownAndKeepsTheDateAndTheStorno)
{
    open_table(two_documents);
    fill("pole_dok", "1a");
    type("\n\n");
    answer_no("Czy mam zaaktualizować plik źródłowy?");
    EXPECT_THAT(grid_column("grid_dk2", "Doument"), ElementsAre("1a", "2"));
    EXPECT_EQ(on_disk()[1].dokument, "1");

    fill("pole_data", "2025.04.02");
    click("ch_storno");
    click("Zaksięguj pod datą:");
    EXPECT_EQ(answer_yes("pod datą: 2025.04.02").title,
              "Plik zawiera dokumenty niezgodne z datą księgowania (2025.03.14   FV/1a)");
    answer_yes("wszystkie kwoty z minusem");
    answer_no("Czy usunąć plik źródłowy?");

    EXPECT_THAT(journal(), ElementsAre("1a 130 WN -100.00", "1a 700 MA -100.00", "2 130 WN -20.00", "2 700 MA -20.00"));
    EXPECT_EQ(book().rows(zapisy1).first()->data, "2025.04.02"_date);
    EXPECT_FALSE(is_checked("ch_storno"));
}

TEST_F(FilePage, AFileLeftInPlaceAfterItsPostingIsPostedAgainOnlyWhenTheUserSaysSo)
{
    open_table(two_documents);
    click("Zaksięguj pod datą:");
    answer_no("Czy usunąć plik źródłowy?");
    ASSERT_EQ(journal().size(), 4);

    click_row("grid_dk1", 0);
    click("Zaksięguj pod datą:");
    screenshot("posted_twice");
    const auto asked = answer_no("Plik o tej samej zawartości został już zaksięgowany");
    EXPECT_EQ(asked.title, "Plik był już księgowany!");
    EXPECT_THAT(asked.text, HasText(book().rows(PLIKI_KS).first()->time_rej.date().text() + " o godz. " +
                                    book().rows(PLIKI_KS).first()->time_rej.time_text()));
    EXPECT_EQ(journal().size(), 4);

    click_row("grid_dk1", 0);
    click("Zaksięguj pod datą:");
    answer_yes("Plik o tej samej zawartości został już zaksięgowany");
    answer_yes("Czy usunąć plik źródłowy?");
    EXPECT_EQ(journal().size(), 8);
    EXPECT_EQ(book().rows(PLIKI_KS).count(), 2);
}

TEST_F(FilePage, TheStornoOfAPostedFileIsNotQuestionedButTheSameStornoPostedAgainIs)
{
    open_table(two_documents);
    click("Zaksięguj pod datą:");
    answer_no("Czy usunąć plik źródłowy?");

    for (int storno = 1; storno <= 2; ++storno) {
        click_row("grid_dk1", 0);
        click("ch_storno");
        click("Zaksięguj pod datą:");
        answer_yes("wszystkie kwoty z minusem");
        if (storno == 2) {
            const PlikKs first_storno = book().rows(PLIKI_KS).last().value();
            const auto asked = answer_no("został już zaksięgowany z minusem");
            EXPECT_EQ(asked.title, "Plik był już księgowany!");
            EXPECT_THAT(asked.text,
                        HasText(first_storno.time_rej.date().text() + " o godz. " + first_storno.time_rej.time_text()));
        } else
            answer_no("Czy usunąć plik źródłowy?");
    }
    EXPECT_THAT(journal(), ElementsAre("1 130 WN 100.00", "1 700 MA 100.00", "2 130 WN 20.00", "2 700 MA 20.00",
                                       "1 130 WN -100.00", "1 700 MA -100.00", "2 130 WN -20.00", "2 700 MA -20.00"));
    EXPECT_EQ(book().rows(PLIKI_KS).count(), 2);
}

TEST_F(FilePage, AddedAndDeletedLinesSurviveChoosingAnotherDocumentWhoseOwnLineIsThenEdited)
{
    open_table(two_documents);
    click_row("grid_dk3", 1);
    click("dodaj");
    EXPECT_EQ(text("lab_ma"), "200.00");
    EXPECT_EQ(text_colour("lab_ma"), ui::colour::red);
    click_row("grid_dk2", 1);
    EXPECT_EQ(on_disk().size(), 5u);
    EXPECT_THAT(grid_column("grid_dk2", "Err."), ElementsAre("##", ""));
    EXPECT_FALSE(is_enabled("bt_ks"));

    fill("pole_kwota", "21,5");
    type("\n+\n");
    click_row("grid_dk2", 0);
    EXPECT_EQ(std::tuple(on_disk()[3].kwota, on_disk()[3].strona), std::tuple(21.5_zl, Side::ma));

    click_row("grid_dk3", 2);
    click("usuń");
    click_row("grid_dk1", 0);
    EXPECT_THAT(grid_column("grid_dk2", "Obroty MA"), ElementsAre("100.00", "41.50"));
    EXPECT_TRUE(is_enabled("bt_ks"));
}

TEST_F(FilePage, OnlyWhatWasTypedWellChangesALineAndAHeaderIsWrittenOnRequest)
{
    std::vector<Dekret> lines = two_documents;
    lines[0].symbol = lines[1].symbol = lines[0].symbol_k = "Fv";
    lines[0].data_plat = "2025.03.28"_date;
    open_table(lines);
    click_row("grid_dk2", row_with("grid_dk2", "Fv"));
    focus("pole_sym");
    type(QString(12, '\n'));
    fill("pole_dat", "2025.02.30");
    fill("pole_dat_pl", "2025.13.01");
    click_row("grid_dk3", 0);
    EXPECT_NE(colour("bt_zap"), ui::colour::green);

    fill("pole_dat", "2025.03.10\n");
    answer_yes("Czy mam zaaktualizować plik źródłowy?");
    EXPECT_EQ(current_cell("grid_dk2", "Z dnia"), "2025.03.10");
    EXPECT_EQ(std::tuple(on_disk()[1].symbol, on_disk()[1].z_dnia), std::tuple("Fv", "2025.03.10"_date));
}

TEST_F(FilePage, ClosingTheWindowAsksToSaveThePendingChanges)
{
    const auto edit = [&](const QString& amount) {
        click_row("grid_dk3", 0);
        fill("pole_kwota", amount);
        type("\n");
    };
    open_table(two_documents);
    edit("150");
    click("Rezygnacja");
    answer("Czy mam zaaktualizować plik źródłowy?", "Anuluj");
    expect_window("new_dok");
    press(Qt::Key_Escape);
    answer_yes("Powinieneś zapisać zmiany");
    EXPECT_FALSE(is_open("new_dok"));
    EXPECT_EQ(on_disk()[0].kwota, 150_zl);

    activate("main_qal");
    for (const char* control : {"03", "Pliki z dekretami", "Faktury", "pliki cQAL"})
        click(control);
    edit("160");
    close_window();
    answer_no("Powinieneś zapisać zmiany");
    EXPECT_FALSE(is_open("new_dok"));
    EXPECT_EQ(on_disk()[0].kwota, 150_zl);

    activate("main_qal");
    for (const char* control : {"03", "Pliki z dekretami", "Faktury", "pliki cQAL"})
        click(control);
    edit("170");
    activate("main_qal");
    click("KONIEC PRACY");
    answer_yes("Powinieneś zapisać zmiany");
    EXPECT_TRUE(has_ended());
    EXPECT_EQ(on_disk()[0].kwota, 170_zl);
}

TEST_F(FilePage, ASaveThatFailsAsTheWindowClosesKeepsTheWindowAndItsChanges)
{
    open_table(two_documents);
    click_row("grid_dk3", 0);
    fill("pole_kwota", "150");
    type("\n");
    {
        auto held = FileLock::take(table, 0, FileLock::Mode::shared);
        close_window();
        answer_yes("Powinieneś zapisać zmiany");
        expect_message("spróbuj ponownie");
        expect_window("new_dok");
    }
    click("zapisz po zmianach");
    EXPECT_EQ(on_disk()[0].kwota, 150_zl);
}

TEST_F(FilePage, ChangesWaitWhileAnotherProgramHoldsTheFile)
{
    open_table(two_documents);
    click_row("grid_dk3", 1);
    click("dodaj");
    auto held = FileLock::take(table, 0, FileLock::Mode::shared);
    click_row("grid_dk2", 1);
    expect_message("spróbuj ponownie");
    held.reset();
    EXPECT_EQ(on_disk().size(), 4u);

    click("zapisz po zmianach");
    EXPECT_EQ(on_disk().size(), 5u);
    EXPECT_EQ(current_cell("grid_dk2", "Doument"), "1");
}

TEST_F(FilePage, APickedSettlementKeyIsStoredAtOnce)
{
    book().insert(ZAPISY, {.symbol = "FZ", .dokument = QString(30, '9'), .konto = fill_knt("130"), .strona = "MA"});
    open_table(two_documents);
    click_row("grid_dk3", 1);
    click("bt_zaps");
    expect_message("Brak zapisów na wskazanym koncie...");

    click_row("grid_dk3", 0);
    click("bt_zaps");
    press(Qt::Key_Return);
    click("zapisz po zmianach");
    EXPECT_EQ(on_disk()[0].dokument_k, QString(30, '9'));
}

TEST_F(FilePage, APickedAccountAndCategoryReachTheLineAndTheRegisterFormStartsFromIt)
{
    book().insert(KATEGOR, {R"(401-????-??????)", "1", "PRAD", "Prąd"});
    book().insert(SYMBOLE, {.symbol = "FV", .typ_rej = "S"});
    ASSERT_TRUE(create_register(book(), {4, RegisterKind::sales, "Sprzedaż"}));
    open_table(two_documents);
    EXPECT_FALSE(is_enabled("pole_kat_1"));
    double_click_row("grid_dk3", 1);
    fill("pole_syn", "401");
    click("Gotowe");
    click("btk1");
    click("OK");
    click("zapisz po zmianach");
    EXPECT_EQ(std::tuple(on_disk()[1].konto, on_disk()[1].kat_1), std::tuple(fill_knt("401"), "PRAD"));

    click("rejestr VAT");
    EXPECT_THAT(QStringList({text("pole_rejestr"), text("pole_dokument"), text("pole_brutto")}),
                ElementsAre("4", "1", "100.00"));
}

TEST_F(FilePage, RefusalsLeaveTheJournalAlone)
{
    replace_file(drive_c("Dekrety/ZLY.QAL"), "to nie jest tabela");
    open_table({two_documents[0]});
    EXPECT_EQ(colour("bt_ks"), ui::colour::green);
    click("Zaksięguj pod datą:");
    expect_message_titled("Plik zawiera błędy formalne typu: SUMA WN/MA 100.0000  0.0000  100.000000");
    EXPECT_EQ(colour("bt_ks"), ui::colour::red);

    fill("pole_data", "2025.05.01");
    click("Zaksięguj pod datą:");
    answer_yes("pod datą");
    expect_message("Błędnie podana data zapisu");
    click("Zaksięguj pod datą:");
    answer_no("pod datą");
    EXPECT_FALSE(is_enabled("bt_ks"));

    click_row("grid_dk1", 1);
    expect_message("Nie mogę w tej chwili udostępnić danych z tego pliku...");
    EXPECT_FALSE(is_enabled("bt_ks") || is_enabled("bt_zap"));
    EXPECT_THAT(grid_rows("grid_dk3"), IsEmpty());
    EXPECT_THAT(journal(), IsEmpty());

    click_row("grid_dk1", 0);
    right_click_row("grid_dk1", 0);
    answer_yes(R"(Czy mam usunąć plik: c:\dekrety\wb250314.qal)");
    expect_message("Nie mogę w tej chwili udostępnić danych z tego pliku...");
    EXPECT_THAT(grid_column("grid_dk1", "Nazwa pliku"), ElementsAre("ZLY.QAL"));
}

TEST_F(FilePage, FoldersGetButtonsUpToTheLastNamedRow)
{
    open_page();
    click("Foldery danych");
    EXPECT_FALSE(is_enabled("Zapisz"));
    click("Edytuj");
    fill("pole_o3", "Bank");
    fill("pole_z3", R"(c:\bank)");
    fill("pole_z5", R"(c:\bez nazwy)");
    screenshot("deks_def");
    click("Zapisz");
    click("Edytuj");
    fill("pole_o9", "porzucony");
    click("Rezygnacja");

    EXPECT_FALSE(is_visible("btg_dek4"));
    click("Bank");
    EXPECT_EQ(text("pole_folder"), R"(c:\bank)");
    EXPECT_EQ(load_settings<PostingFolders>(year_path()).dks_k[4], R"(c:\bez nazwy)");
}

} // namespace
} // namespace qal
