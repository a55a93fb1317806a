/*
 * Drives the account editor through its window and then compares the fields and messages with the
 * book and with files on the test's drive c:. A typical test opens the editor on an account,
 * overwrites the number or the card, presses a button and answers what appears. Tests that need a
 * sibling system or a companion program put it on drive c: first and name its folder in the
 * settings. The main window is already open when a test body starts, so such settings have to be
 * in place before the button that uses them is clicked, not before start-up.
 */
#include "chart_fixture.h"
#include "ledger/sibling_register.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "support/loopback_server.h"
#include "support/outside.h"

#include <QFile>

namespace qal {
namespace {

using testing::ElementsAre;

class AccountEditorTest : public ChartFixture {
protected:
    void SetUp() override { open_main_window(); }

    void edit(const QString& number)
    {
        choose_account(number);
        click("Załóż / Popraw konto");
    }

    void type_number(const QString& synthetic, const QString& first, const QString& second = "000000")
    {
        fill("pole_syn", synthetic);
        fill("pole_an1", first);
        fill("pole_an2", second);
    }

    /// Makes the folder of a sibling system on drive c: and names it in the settings.
    QString install_sibling()
    {
        make_folder(drive_c("hob"));
        // The database file is empty: it only has to exist. Tests write the DBF tables they need
        // beside it.
        replace_file(drive_c("hob/TEV.DBC"), {});
        // Both register settings name the same folder, so customers and suppliers are looked up in
        // one place.
        context().settings.general.std_cent_pth = context().settings.general.std_cent_pth2 = "c:\\hob";
        return drive_c("hob") + '/';
    }

    /// Stands in for the companion: a script that keeps its arguments and gives this answer, if any.
    void install_companion(const QString& answer)
    {
        // The answer becomes a printf format inside single quotes, so it must hold no quote or
        // percent sign. A doubled backslash in the C++ text reaches printf as a single one, which
        // turns \\n into a line end.
        make_folder(drive_c("ask"));
        make_folder(drive_c("temp_qv"));
        QString script = "#!/bin/sh\necho \"$@\" > '" + drive_c("ask/arguments") + "'\n";
        // With an empty answer the script still runs and records its arguments but writes no
        // answer file. That is how a test gets a companion that stays silent.
        if (!answer.isEmpty())
            script += "printf '" + answer + "' > '" + drive_c("temp_qv/qv_nip.txt") + "'\n";
        replace_file(drive_c("ask/DE_RAR_ERU.EXE"), script.toUtf8());
        // The file is a shell script despite its name, and it can be started as a program only
        // with the owner's execute permission.
        QFile::setPermissions(drive_c("ask/DE_RAR_ERU.EXE"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_F(AccountEditorTest, CreatesAnAccountWithItsMissingParentsAndItsCard)
{
    click("Dziennik zapisów");
    click("Załóż konto");
    EXPECT_EQ(title(), "Zakładanie nowego konta");
    // 000-0001 has no synthetic part, 202-0000-000007 skips the first analytic level, and 202-00 1
    // has a gap among its digits.
    for (const auto& [synthetic, first, second] :
         {std::tuple("000", "0001", "000000"), std::tuple("202", "0000", "000007"),
          std::tuple("202", "00 1", "000000")}) {
        type_number(synthetic, first, second);
        click("Zapisz nowe konto");
        expect_message("Nie da się założyć takiego konta...");
    }
    // Saving this number also has to create its parent 202-0009-000000, which takes its
    // description from the first analytic field.
    type_number("202", "0009", "000001");
    fill("pole_opis_an1", "Gamma");
    fill("pole_opis_an2", "Gamma, Kraków");
    fill("pole_alt_konto", "B.II");
    click("dewizowe");
    type("Gamma SA\n\n30-001 Kraków\nRynek 1\nPL 526-025\nBank Śląski\n61109010140000071219812874");
    screenshot("nowe_konto");
    click("Zapisz nowe konto");

    // The kind D and the number B.II reach the whole line of parents, including the group row
    // 202-0000-000000. That row keeps its own description and its balance of 70, and the neighbour
    // 202-0001 keeps its kind.
    for (const auto& [number, opis] : {std::pair("202-0000-000000", "Dostawcy"), std::pair("202-0009-000000", "Gamma"),
                                       std::pair("202-0009-000001", "Gamma, Kraków")}) {
        const Konto row = account(number);
        EXPECT_EQ(row.opis + row.rodzaj + row.alt_konto, opis + QString("DB.II"));
        EXPECT_EQ(row.time_upd, now);
    }
    EXPECT_EQ(account("202-0000-000000").saldo_ma, 70_zl);
    EXPECT_EQ(account("202-0001-000000").rodzaj, AccountKind::settlement);
    const AdrKnt made = card("202-0009-000001").value();
    // The typed "PL 526-025" loses its space and hyphen here, and the bank number is regrouped
    // into two digits followed by fours.
    EXPECT_EQ(made.nip_0, "PL526025");
    EXPECT_EQ(made.bank_3, "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(made.bank_data, now.date());
}

TEST_F(AccountEditorTest, CorrectsAfterAQuestionAndHandsTheKindDown)
{
    edit("202-0003");
    click("materiałowe");
    EXPECT_FALSE(is_enabled("Pokaż kartotekę kontrah."));
    click("Zapisz nowe konto");
    // Answering no must leave the book alone, so the subaccount still has its old kind. The same
    // save answered with yes then passes the new kind down to 202-0003-000001.
    answer_no("Konto: 202-0003-000000 jest już w planie kont");
    EXPECT_EQ(account("202-0003-000001").rodzaj, AccountKind::settlement);
    click("Zapisz nowe konto");
    answer_yes("Czy na pewno?");
    EXPECT_EQ(account("202-0003-000001").rodzaj, AccountKind::quantity);
    EXPECT_EQ(current_cell(chart, "Rdz."), "M");

    // A bank number stored without spaces has to survive a save that changes another field.
    // Regrouping it here would alter data the user did not touch.
    const QString unspaced = "PL61109010140000071219812874";
    book().change(ADR_KNT, card("202-0001-000000")->recno, [&](AdrKnt& stored) { stored.bank_3 = unspaced; });
    edit("202-0001");
    fill("pole_nazwa_2", "oddział");
    click("Zapisz nowe konto");
    answer_yes("Czy na pewno?");
    EXPECT_EQ(card("202-0001-000000")->nazwa_2, "oddział");
    EXPECT_EQ(card("202-0001-000000")->bank_3, unspaced);
}

TEST_F(AccountEditorTest, OpensFromAStationToo)
{
    click("01");
    click("Załóż konto");
    EXPECT_EQ(title(), "Zakładanie nowego konta");
}

TEST_F(AccountEditorTest, NeverSavesIntoADeletedRow)
{
    book().remove(KONTA, account("202-0003-000001").recno);
    // A right click on this button brings deleted rows into the chart, so the account removed
    // above can be chosen and edited. The save must then produce a live row, which account()
    // finds.
    right_click("bt_end");
    edit("202-0003-000001");
    fill("pole_opis_an2", "Od nowa");
    click("Zapisz nowe konto");
    EXPECT_EQ(account("202-0003-000001").opis, "Od nowa");
}

TEST_F(AccountEditorTest, TakesACardFromTheCentralRegisterAndWritesOneThere)
{
    edit("202-0001");
    click("Pokaż kartotekę kontrah.");
    // No sibling folder is set yet, so there is no register to open.
    expect_message_titled("Nic z tego... (D)");

    const QString folder = install_sibling();
    write_dbf(folder + "ODBIORCY.DBF", std::vector<SiblingCard>{});
    write_dbf(
        folder + "DOSTAWCY.DBF",
        std::vector<SiblingCard>{
            {.kod = 12345, .nazwa = "Wielki", .nazwa_3 = "Łódź"},
            {.kod = 8, .nazwa = "Omega", .nazwa_1 = "Omega SA", .nazwa_3 = "Łódź", .nip = "111-22", .nip_0 = "11122"},
            {.kod = 5, .nazwa = "Zeta"}});
    click("Pokaż kartotekę kontrah.");
    screenshot("ktr_qal");
    // One field searches three ways: "wie" matches the start of a name in either case, "11-122"
    // matches the tax number 111-22 by its digits alone, and "5" matches the card number.
    for (const auto& [typed, number] : {std::pair("wie", "12345"), std::pair("11-122", "8"), std::pair("5", "5")}) {
        fill("pole_seek", typed);
        EXPECT_EQ(current_cell("grid1", "Numer"), number);
    }
    // Two cards have Łódź in nazwa_3, and each click moves on to the next one, 8 first and then
    // 12345.
    fill("pole_seek", "łódź");
    for (const char* number : {"8", "12345"}) {
        click("szukaj...");
        EXPECT_EQ(current_cell("grid1", "Numer"), number);
    }
    // The card number becomes the four-digit first analytic part, and 12345 has five digits. Card
    // 8 fits below as 202-0008-000000.
    click("OK");
    expect_message("nie mieści się");

    click("Pokaż kartotekę kontrah.");
    double_click_row("grid1", 1);
    EXPECT_EQ(text("pole_konto") + text("pole_opis_syn") + text("pole_opis_an1"), "202-0008-000000DostawcyOmega");
    EXPECT_EQ(text("pole_kartoteka"), "Omega SA \nŁódź \n111-22");
    click("Zapisz w kartotece dostawców");
    expect_message("Kontrahent o numerze: (8) już istnieje");

    // Under a free number the card can be added: 0009 becomes card 9, the name comes from the
    // description field, and the tax number stays from the card taken over before.
    fill("pole_an1", "0009");
    fill("pole_opis_an1", "Omega bis");
    click("Zapisz w kartotece dostawców");
    EXPECT_EQ(text("pole_kartoteka"), "założono kontrahenta...");
    const SiblingCard added = read_sibling_cards(folder, SiblingTable::suppliers)->value().back();
    EXPECT_EQ(QString::number(added.kod) + added.nazwa + added.nip_0, "9Omega bis11122");

    // Byte 28 of a DBF header flags a table with a structural index. A record appended without
    // updating that index would be missing from it, so the editor has to refuse and leave the file
    // byte for byte as it was.
    QByteArray indexed = read_file(folder + "DOSTAWCY.DBF");
    indexed[28] = 1;
    replace_file(folder + "DOSTAWCY.DBF", indexed);
    fill("pole_an1", "0010");
    click("Zapisz w kartotece dostawców");
    expect_message("Brak dostępu do kartoteki kontrahentów...");
    EXPECT_EQ(read_file(folder + "DOSTAWCY.DBF"), indexed);
}

// The list names each column once with its type and width. QAL_ROW turns it into the row type that
// both write_dbf and read_dbf use.
#define STAFF_FIELDS(FIELD) \
    FIELD(kod, N<6>) FIELD(nazwisko, C<30>) FIELD(imie, C<20>) FIELD(kod_poczt, C<6>) FIELD(miasto, C<20>) FIELD(adres, C<30>)
QAL_ROW(Staff, STAFF_FIELDS);

TEST_F(AccountEditorTest, EmployeesHaveFieldsOfTheirOwn)
{
    const QString table = install_sibling() + "PRAC.DBF";
    write_dbf(table, std::vector<Staff>{});
    edit("202-0002");
    // The lines are surname, first name, postcode with town, and street. The third one is split,
    // so 90-001 and Łódź land in separate columns.
    type("Kos\nEwa\n90-001 Łódź\nKrótka 3");
    type_number("234", "0004");
    click("Zapisz w kartotece pracowników");
    const Staff added = read_dbf(table).as<Staff>().at(0);
    EXPECT_THAT((QStringList{added.nazwisko, added.kod_poczt, added.miasto}), ElementsAre("Kos", "90-001", "Łódź"));
    // Filling in the same number again makes the editor look the card up, which shows that the new
    // record can be found.
    fill("pole_an1", "0004");
    EXPECT_EQ(text("pole_kartoteka"), "Kos Ewa\n90-001 Łódź Krótka 3\n");
}

TEST_F(AccountEditorTest, AsksTheCompanionAboutATaxNumber)
{
    // The first path is the real folder and the setting is the same folder in drive c: form. They
    // must agree, or the editor refuses to run the program.
    context().companions = Companions(drive_c("ask"));
    context().settings.general.std_ask_pth = "c:\\ask";
    edit("202-0002");
    EXPECT_FALSE(is_enabled("Sprawdź NIP"));
    type_number("202", "0009");
    fill("pole_nip", "526-02;5 $(x)");
    click("Sprawdź NIP");
    expect_message("Niezdefiniowane położenie programu DE_RAR_ERU...");

    install_companion("a\\r\\nb\\r\\nc\\r\\nd\\r\\n");
    click("Sprawdź NIP");
    expect_message_titled("Dane z bazy REGON i bazy podatników MF");
    // Only letters and digits of the typed number are passed on, so "526-02;5 $(x)" arrives as
    // 526025x. The four-line answer is shown but fills no field.
    EXPECT_EQ(read_file(drive_c("ask/arguments")), "526025x XX 2025.03.14\n");
    EXPECT_EQ(text("pole_nazwa_1"), "");

    // The previous answer file was written by the last run. It must not be taken for the answer of
    // this one.
    install_companion({});
    click("Sprawdź NIP");
    expect_message("Nie uzyskano odpowiedzi...");

    // The first line fills both the account description and the first name field, the fourth fills
    // the street, and the status line goes into the message.
    install_companion("Żuraw SA\\n\\n90-001 Łódź\\nKrótka 3\\nStatus: czynny\\n");
    click("Sprawdź NIP");
    expect_message("Status: czynny");
    EXPECT_EQ(text("pole_opis_an1") + text("pole_nazwa_1") + text("pole_nazwa_4"), "Żuraw SAŻuraw SAKrótka 3");
}

TEST_F(AccountEditorTest, RefusesAnAnswerThatIsNotUtf8AtItsLine)
{
    context().companions = Companions(drive_c("ask"));
    context().settings.general.std_ask_pth = "c:\\ask";
    // printf turns the octal escapes into single bytes, and \\263 cannot start a UTF-8 character.
    // They stand in the third line, hence the number in the message.
    install_companion("Żuraw SA\\n\\n90-001 \\263\\363d\\274\\nKrótka 3\\nStatus: czynny\\n");
    edit("202-0002");
    type_number("202", "0009");
    fill("pole_nip", "526-025");
    click("Sprawdź NIP");
    const QString shown = expect_message("Błąd w wierszu 3: tekst nie jest zapisany w UTF-8.").text;
    EXPECT_TRUE(shown.contains(drive_c("temp_qv/qv_nip.txt"))) << shown.toStdString();
    // The first line was readable, yet nothing of a faulty answer may reach the card.
    EXPECT_EQ(text("pole_nazwa_1"), "");
}

TEST_F(AccountEditorTest, NeverRunsACompanionThatTheSettingsPlaceInAnotherFolder)
{
    // Here the companions keep their default folder, so the setting points away from it although a
    // working script lies there.
    install_companion("a\\r\\nb\\r\\nc\\r\\nd\\r\\n");
    context().settings.general.std_ask_pth = "c:\\ask";
    edit("202-0002");
    type_number("202", "0009");
    fill("pole_nip", "526-025");
    click("Sprawdź NIP");
    expect_message("Program DE_RAR_ERU jest uruchamiany tylko z folderu programu:\n" + built_program({}) +
                   "\n\nUstawienie wskazuje inny folder:\n" + drive_c("ask") + "\n");
    // The script would have written this file on starting, so its absence proves that it did not
    // run.
    EXPECT_FALSE(file_exists(drive_c("ask/arguments")));
}

TEST_F(AccountEditorTest, FillsTheCardFromTheTaxpayerRegisterThroughTheRealCompanion)
{
    LoopbackServer server(200, R"({"result": {"subject": {"name": "ŻURAW SA", "nip": "1234563218",
        "statusVat": "Czynny", "workingAddress": "KRÓTKA 3, 90-001 ŁÓDŹ", "accountNumbers": []}}})");
    // The installation is pointed at the test's drive c: and at the loopback server, so the lookup
    // stays on this machine.
    install([&](Installation& installation) {
        installation.line_dysk_c = drive_c();
        installation.line_wykaz_vat = server.address();
    });
    context().settings.general.std_ask_pth = built_program({});
    edit("202-0002");
    type_number("202", "0009");
    fill("pole_nip", "123-456-32-18");
    click("Sprawdź NIP");
    expect_message("Status VAT na dzień 2025.03.14: Czynny");
    click("Zapisz nowe konto");
    // The single address string is split at its comma, and the postcode and town are placed before
    // the street.
    EXPECT_EQ(name_line(card("202-0009-000000").value()), "ŻURAW SA  90-001 ŁÓDŹ KRÓTKA 3");
    EXPECT_EQ(server.asked(), "/api/search/nip/1234563218?date=2025-03-14");
}

TEST_F(AccountEditorTest, ImportsOnlyWhatTheChartLacks)
{
    // This value is set only in memory. Finding it in the saved settings at the end shows that the
    // new path is written together with the rest of its group.
    context().root_settings.contractor_export.knt_pth_wn[0] = "201";
    edit("130");
    EXPECT_EQ(text("pole_pth"), "c:\\dane");
    fill("pole_pth", "c:\\plan");
    click("Pobierz");
    expect_message("nie znalazłem uzupełnienia planu kont");

    make_folder(drive_c("plan"));
    const Account added("700-0001-000000");
    // Account 130 exists already and must keep the description Bank. Account 700-0001 is new and
    // comes in with its description, but its balance of 5 is dropped to 0.
    write_dbf(drive_c("plan/def_knt.dbf"), std::vector<Konto>{{.konto = Account("130-0000-000000"), .opis = "Inny"},
                                                              {.konto = added, .opis = "Sprzedaż", .saldo_wn = 5_zl}});
    write_dbf(drive_c("plan/def_adr.dbf"),
              std::vector<AdrKnt>{{.konto = Account("202-0001-000000"), .nip = "1"}, {.konto = added, .nip = "1-2"}});
    click("Pobierz");
    expect_message("Konta zostały wczytane...");
    click("Rezygnacja");

    EXPECT_EQ(grid_column(chart, "Konto").last(), "700-0001");
    EXPECT_EQ(account("130-0000-000000").opis, "Bank");
    EXPECT_EQ(account("700-0001-000000").saldo_wn, 0_zl);
    EXPECT_EQ(card("700-0001-000000").value().nip_0, "12");
    EXPECT_EQ(card("202-0001-000000").value().nip, "5260250274");
    const auto saved = load_settings<ContractorExport>(year_path());
    EXPECT_EQ(saved.knt_pth + saved.knt_pth_wn[0], "c:\\plan201");
}

} // namespace
} // namespace qal
