/*
 * Sends accounts, contractor cards and categories to DBF tables in a folder and reads such tables
 * back, through the additional options of the main window. The fixture gives the book three
 * accounts and one card; the tests then compare the book with DEF_KNT, DEF_ADR and KAT_LIST in
 * c:\plan. The two imports treat existing rows differently: accounts and cards in the book win
 * over the file, while a category with the same key takes the description from the file.
 */
#include "exchange/tools/chart_exchange.h"
#include "ledger/accounts.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/settings/root_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

class ChartExchangeGroup : public ProgramTest {
protected:
    ChartExchangeGroup()
    {
        // The first element spells out std::pair because the loop deduces the list's type from it;
        // the bare braces after it are converted to that type.
        for (const auto& [number, description] :
             {std::pair{"130-0000-000000", "Rachunek bieżący"},
              {"201-0000-000000", "Rozrachunki"},
              {"201-0001-000000", "Odbiorca z bardzo długą nazwą, która nie zmieści się w pliku wymiany"}}) {
            Konto account;
            account.konto = Account(number);
            account.opis = description;
            account.rodzaj = "R";
            book().insert(KONTA, account);
        }
        book().insert(ADR_KNT, {.konto = Account("201-0001-000000"), .nazwa_1 = "Żuraw", .nip = "5840253336"});
    }

    template <class Row>
    std::vector<Row> file_rows(const QString& name)
    {
        return read_dbf(drive_c("plan/" + name)).as<Row>();
    }
};

TEST_F(ChartExchangeGroup, SendsTheAccountsOfAMaskWithTheirCardsAndKeepsTheFolder)
{
    open_main_window();
    click("Opcje dodatkowe");
    // The folder has not been made beforehand, so sending has to create it.
    fill("plan kont wyślij do katalogu", "c:\\plan");
    // The mask is as long as an account number, 15 characters, and "?" also stands for the dashes.
    // Both 201 accounts fit and 130-0000-000000 does not.
    fill("pole_konto2", "201????????????");
    screenshot("opcje_plan_kont");
    click("bt_plan");
    expect_message_titled("Gotowe...");
    const auto accounts = file_rows<ChartFileAccount>("DEF_KNT.DBF");
    ASSERT_EQ(accounts.size(), 2);
    // The file keeps 50 characters of a description: the text up to and including the space after
    // "zmieści" takes 49, so of "się" only the "s" remains.
    EXPECT_EQ(accounts[1].opis, "Odbiorca z bardzo długą nazwą, która nie zmieści s");
    EXPECT_THAT(file_rows<ChartFileCard>("DEF_ADR.DBF"),
                ElementsAre(testing::Field(&ChartFileCard::nazwa_1, QString("Żuraw"))));
    EXPECT_EQ(load_settings<ContractorExport>(year_path()).knt_pth, "c:\\plan");
}

TEST_F(ChartExchangeGroup, TakesOnlyWhatTheChartLacksOrHoldsAsAPlaceholder)
{
    make_folder(drive_c("plan"));
    Konto placeholder;
    placeholder.konto = Account("202-0001-000000");
    // An account described as "!!!" counts as a placeholder, which the import may overwrite.
    placeholder.opis = "!!!";
    book().insert(KONTA, placeholder);
    // One account for each case: 130 is in the chart with a real description and stays, 202-0001
    // is a placeholder and is replaced, and 700 is missing and is added.
    write_dbf(drive_c("plan/DEF_KNT.DBF"),
              std::vector<ChartFileAccount>{{.konto = Account("130-0000-000000"), .rodzaj = "B", .opis = "Inny"},
                                            {.konto = Account("202-0001-000000"), .rodzaj = "R", .opis = "Dostawca"},
                                            {.konto = Account("700-0000-000000"), .opis = "Sprzedaż"}});
    // Cards follow the same rule: 201-0001 has a card and keeps "Żuraw", while 202-0001 has none
    // and takes the one from the file.
    write_dbf(drive_c("plan/DEF_ADR.DBF"),
              std::vector<ChartFileCard>{{.konto = Account("201-0001-000000"), .nazwa_1 = "Inny"},
                                         {.konto = Account("202-0001-000000"), .nazwa_1 = "Dostawca", .nip = "1-2"}});

    open_main_window();
    click("Opcje dodatkowe");
    fill("pole_pth4", "c:\\brak");
    click("Command4");
    expect_message("W podanej lokalizacji nie znalazłem uzupełnienia planu kont");
    fill("pole_pth4", "c:\\plan");
    click("Command4");
    expect_message("Konta zostały wczytane...");
    EXPECT_EQ(find_account(book(), Account("130-0000-000000"))->opis, "Rachunek bieżący");
    const Konto replaced = *find_account(book(), Account("202-0001-000000"));
    // The letter "R" of the file arrives as the settlement kind, so the placeholder's kind is
    // replaced along with its description.
    EXPECT_EQ(std::tie(replaced.opis, replaced.rodzaj), std::tuple("Dostawca", AccountKind::settlement));
    EXPECT_EQ(find_account(book(), Account("700-0000-000000"))->opis, "Sprzedaż");
    EXPECT_EQ(book().rows(adr_knt1).key(Account("201-0001-000000")).first()->nazwa_1, "Żuraw");
    // The card's "1-2" is stored in nip_0 without its dash.
    EXPECT_EQ(book().rows(adr_knt1).key(Account("202-0001-000000")).first()->nip_0, "12");
}

TEST_F(ChartExchangeGroup, CategoriesGoOutAndComeBackWithTheirDescriptions)
{
    book().insert(KATEGOR, {.konto = "4??", .typ = "1", .kategoria = "ADM", .opis = "Administracja"});
    book().insert(KATEGOR, {.konto = "5??", .typ = "1", .kategoria = "PRD", .opis = "Produkcja"});
    open_main_window();
    click("Opcje dodatkowe");
    fill("pole_pth3", "c:\\plan");
    fill("pole_konto3", "4??????????????");
    click("Command1");
    expect_message("Plik został wygenerowany...");
    EXPECT_THAT(file_rows<Kategor>("KAT_LIST.DBF"), ElementsAre(testing::Field(&Kategor::kategoria, "ADM")));

    // Takes the place of the table just sent. The first row has the key of a category in the book
    // and changes only its description; the second is new.
    write_dbf(drive_c("plan/KAT_LIST.DBF"),
              std::vector<Kategor>{{.konto = "4??", .typ = "1", .kategoria = "ADM", .opis = "Biuro"},
                                   {.konto = "7??", .typ = "2", .kategoria = "HAN", .opis = "Handel"}});
    fill("pole_pth5", "c:\\plan");
    click("Command5");
    expect_message("Definicja została wczytana...");
    EXPECT_EQ(book().rows(kategor).key("1", "4??", "ADM").first()->opis, "Biuro");
    EXPECT_EQ(book().rows(kategor).key("2", "7??", "HAN").first()->opis, "Handel");
    // Two at the start and one added: "PRD", which the file lacks, is not deleted.
    EXPECT_EQ(book().rows(KATEGOR).count(), 3);
}

TEST_F(ChartExchangeGroup, ACategoryListCutShortIsRefusedNamingTheFileAndAddsNothing)
{
    make_folder(drive_c("plan"));
    const QString path = drive_c("plan/KAT_LIST.DBF");
    write_dbf(path, std::vector<Kategor>{{.konto = "4??", .typ = "1", .kategoria = "ADM", .opis = "Biuro"},
                                         {.konto = "7??", .typ = "2", .kategoria = "HAN", .opis = "Handel"}});
    QByteArray bytes = read_file(path);
    // Five bytes off the end damage the second row and leave the first one whole. Even that
    // readable row must not be added, so the count below is 0.
    bytes.chop(5);
    replace_file(path, bytes);
    open_main_window();
    click("Opcje dodatkowe");
    fill("pole_pth5", "c:\\plan");
    click("Command5");
    const QString text = expect_message("Błędny plik DBF: plik jest niekompletny.").text;
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_EQ(book().rows(KATEGOR).count(), 0);
}

} // namespace
} // namespace qal
