/*
 * Drives the exchange-rate window from the main menu, with the real companion program fetching
 * from a small local server that stands in for the bank. Each test prepares the book and the
 * server, opens the window, answers its question about fetching, and then compares the rows of the
 * book with what the window shows. The failure tests cover a missing program, a silent service, a
 * bad rate, a full disk and a failed insert, and expect the rates to stay as they were. The path
 * of the companion has to be set after the main window opens and before the rate table does.
 */
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/ui/control.h"
#include "shell/installation.h"
#include "shell/settings/root_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "support/loopback_server.h"
#include "support/outside.h"
#include "support/ui/bookkeeper_test.h"
#include "support/unwritable.h"

namespace qal {
namespace {

using testing::ElementsAre;

/// The bank's tables of 2025.03.12 and 2025.03.13: the average rates of both days, buy and sell of the second.
const QByteArray table_a = R"json([
  {"table":"A","no":"049/A/NBP/2025","effectiveDate":"2025-03-12","rates":[
    {"currency":"euro","code":"EUR","mid":4.1800},{"currency":"dolar amerykański","code":"USD","mid":3.8400}]},
  {"table":"A","no":"050/A/NBP/2025","effectiveDate":"2025-03-13","rates":[
    {"currency":"euro","code":"EUR","mid":4.2000},{"currency":"dolar amerykański","code":"USD","mid":3.8500}]}])json";
// Has the euro only, so the dollar keeps zero buy and sell rates. The rates are stored under
// effectiveDate, 2025.03.13, and not under the trading day before it.
const QByteArray table_c = R"json([
  {"table":"C","no":"050/C/NBP/2025","tradingDate":"2025-03-12","effectiveDate":"2025-03-13","rates":[
    {"currency":"euro","code":"EUR","bid":4.1500,"ask":4.2500}]}])json";

QString tables(const char* kind, const char* from, const char* to)
{
    // The server is given its answers by request path, so kind and both days must match what the
    // companion asks, for example ".../tables/A/2025-01-01/2025-03-14/?format=json".
    return QString("/api/exchangerates/tables/%1/%2/%3/?format=json").arg(kind, from, to);
}

class RateTableWindow : public BookkeeperTest {
protected:
    // Adds a foreign-currency account to the chart, on which a document line can be entered with a
    // quantity and a rate.
    RateTableWindow()
    {
        Konto foreign;
        foreign.konto = Account("131-0000-000000");
        foreign.opis = "Rachunek walutowy";
        foreign.rodzaj = "D";
        book().insert(KONTA, foreign);
    }

    /// Lets the program run the real companion, which asks `service`.
    void use_companion(const QString& service)
    {
        install([&](Installation& installation) {
            installation.line_dysk_c = drive_c();
            installation.line_kursy_nbp = service;
        });
    }

    void open_rate_table()
    {
        open_main_window();
        click("Opcje dodatkowe");
        context().settings.general.std_ask_pth = built_program({});
        click("Tabela kursów");
    }

    /// The rows of a currency, newest first, as "date table average buy sell".
    QStringList rates_of(const QString& code)
    {
        QStringList texts;
        // An undated row sorts before the dated ones and so comes last here. Empty fields still
        // take part in the join, so a row with neither date nor table number starts with two
        // spaces.
        for (const TabKur& row : book().rows(tab_kur2).where(&TabKur::waluta, code).backwards().all())
            texts << QStringList{row.data.text(), row.tabela, row.kurs_sr.text(), row.kurs_kd.text(),
                                 row.kurs_sd.text()}
                         .join(u' ');
        return texts;
    }
};

TEST_F(RateTableWindow, FetchesTheYearOnOpeningAndADocumentLineProposesTheFetchedRate)
{
    // The server is a local of the test because it has to outlive every request that the companion
    // makes.
    LoopbackServer server({{tables("A", "2025-01-01", "2025-03-14"), {200, table_a}},
                           {tables("C", "2025-01-01", "2025-03-14"), {200, table_c}}});
    use_companion(server.address());
    open_rate_table();
    // The seeded rows have no date, so the whole year so far is fetched.
    answer_yes("Czy mam spróbować pobrać aktualną tabelę kursów?");
    // The row of 2025.03.13 joins the average from table A with buy and sell from table C;
    // 2025.03.12 has an average only, so its other rates stay zero.
    EXPECT_EQ(rates_of("EUR"),
              (QStringList{"2025.03.13 050/A/NBP/2025 4.200000 4.150000 4.250000",
                           "2025.03.12 049/A/NBP/2025 4.180000 0.000000 0.000000", "  4.000000 0.000000 0.000000"}));
    // The buttons do not follow the order of the saved names: the euro is in the first slot below
    // but on the second button here.
    EXPECT_EQ(text("bt_wal1"), "USD - dolar amerykański");
    EXPECT_EQ(text("bt_wal2"), "EUR - euro");
    EXPECT_FALSE(is_enabled("bt_wal3"));
    // Green marks the currency whose rates the grid shows, which is the euro on opening.
    EXPECT_EQ(colour("bt_wal2"), ui::colour::green);
    EXPECT_EQ(grid_column("grid_kursy", "Średni").first(2), (QStringList{"4.200000", "4.180000"}));
    EXPECT_EQ(text("pole_nazwa"), "euro");
    EXPECT_EQ(text("lab_jedn"), "zł / EUR");
    // The names are kept at once, so that the opening does not read older ones over them.
    const BankCurrencies saved = load_settings<BankCurrencies>(year_path());
    EXPECT_EQ(std::tie(saved.wal_k[0], saved.wal_n[0], saved.wal_k[1]), std::tuple("EUR", "euro", "USD"));
    screenshot("tab_nbp");

    // Choosing another currency changes the table number and the name shown along with it.
    click("bt_wal1");
    EXPECT_EQ(text("pole_tabela"), "050/A/NBP/2025");
    EXPECT_EQ(text("pole_nazwa"), "dolar amerykański");
    click("Rezygnacja");

    open_station(1);
    type_account("131");
    type("\n\n");
    fill("pole_ilosc", "100\ne\n\n+");
    EXPECT_EQ(text("lab_kurs_opis"), "Kurs z dn.2025.03.13");
    click("dopisz do listy");
    // The proposed rate is the average: 100.000 EUR at 4.20 make 420.00, where the buy rate would
    // give 415.00 and the sell rate 425.00.
    EXPECT_THAT(grid_rows("grid1")[0],
                ElementsAre("131", "Rachunek walutowy", "", "420.00", "", "", "100.000", "EUR", "/", "1"));
}

TEST_F(RateTableWindow, RefreshingARangeChangesTheRowsThatExistAndRefusesMoreThanThreeMonths)
{
    // The bank takes 93 days at most: the first query has no table, the second has the tables of March.
    LoopbackServer server({{tables("A", "2025-03-04", "2025-03-14"), {200, table_a}},
                           {tables("C", "2025-03-04", "2025-03-14"), {200, table_c}}});
    use_companion(server.address());
    // A row for a day that the bank will also send: refreshing must replace its average of 1 but
    // keep its table number.
    book().insert(TAB_KUR,
                  {.waluta = "EUR", .data = "2025.03.13"_date, .tabela = "stara", .kurs_sr = Decimal<6>::whole(1)});
    open_rate_table();
    answer_no("Czy mam spróbować pobrać aktualną tabelę kursów?");
    EXPECT_EQ(text("pole_od"), "2024.12.01");
    // One day before the earliest day allowed, 2024.12.01, so the refresh is refused and the row
    // stays untouched.
    fill("pole_od", "20241130");
    click("Odśwież tabelę");
    expect_message("Co najwyżej trzy miesiące...");
    EXPECT_EQ(rates_of("EUR").first(), "2025.03.13 stara 1.000000 0.000000 0.000000");

    // From 1 December, 93 days reach to 3 March (31 + 31 + 28 + 3), so the second query starts on
    // 4 March, the day the server's paths begin with.
    fill("pole_od", "20241201");
    // The second refresh meets the rows that the first one wrote and must change them, not add to
    // them.
    for (int round = 0; round < 2; ++round)
        click("Odśwież tabelę");
    EXPECT_EQ(rates_of("EUR").first(2), (QStringList{"2025.03.13 stara 4.200000 4.150000 4.250000",
                                                     "2025.03.12 049/A/NBP/2025 4.180000 0.000000 0.000000"}));
    // Two fetched days and the seeded row; a second row for one day would make it more.
    EXPECT_EQ(rates_of("USD").size(), 3);

    click("Eksport ");
    expect_message_titled("Gotowe...");
    EXPECT_TRUE(file_exists(drive_c("tab_kur_EUR.xls")));
}

TEST_F(RateTableWindow, NoCompanionOrNoAnswerChangesNothing)
{
    // Nothing is expected to listen on this port, so even a companion that runs gets no answer.
    use_companion("http://127.0.0.1:1");
    open_main_window();
    click("Opcje dodatkowe");
    // Points to a folder without the companion. The message has to name both the program's own
    // folder and the one in the setting.
    context().settings.general.std_ask_pth = "c:\\brak";
    click("Tabela kursów");
    answer_yes("Czy mam spróbować pobrać aktualną tabelę kursów?");
    EXPECT_THAT(expect_message_titled("Nic z tego...").text,
                HasText("z folderu programu:\n" + built_program({}) + "\n\nUstawienie wskazuje inny folder:\n" +
                        drive_c("brak") + "\n"));
    click("Rezygnacja");

    // Now the companion is found and started, so the failure that remains is the service's
    // silence, which has its own message.
    context().settings.general.std_ask_pth = built_program({});
    click("Tabela kursów");
    answer_yes("Czy mam spróbować pobrać aktualną tabelę kursów?");
    EXPECT_TRUE(expect_message_titled("Nic z tego...").text.startsWith("Nie uzyskano odpowiedzi..."));
    EXPECT_EQ(rates_of("EUR"), QStringList{"  4.000000 0.000000 0.000000"});
}

TEST_F(RateTableWindow, ARateBelowZeroInTheBanksAnswerIsNamedWithItsCurrencyAndDayAndStoresNoRate)
{
    QByteArray negative = table_a;
    // Spoils only the dollar's rate of the second day; the other rates of the answer remain valid.
    negative.replace("\"mid\":3.8500", "\"mid\":-4.1012");
    LoopbackServer server({{tables("A", "2025-01-01", "2025-03-14"), {200, negative}},
                           {tables("C", "2025-01-01", "2025-03-14"), {200, table_c}}});
    use_companion(server.address());
    open_rate_table();
    // Taken once the window is open, so that anything the opening itself writes does not count as
    // a change.
    const auto before = book().rows(TAB_KUR).all();
    answer_yes("Czy mam spróbować pobrać aktualną tabelę kursów?");
    EXPECT_THAT(expect_message_titled("Błędna odpowiedź banku").text,
                HasText("kurs waluty USD z dnia 2025.03.13 nie jest większy od zera: \"-4.101200\""));
    // The whole table is compared: one bad rate must also keep out the valid ones that came with
    // it.
    EXPECT_EQ(book().rows(TAB_KUR).all(), before);
    EXPECT_EQ(rates_of("EUR"), QStringList{"  4.000000 0.000000 0.000000"});
}

TEST_F(RateTableWindow, AnAnswerThatCannotBeWrittenIsNamedAndChangesNothing)
{
    LoopbackServer server({{tables("A", "2025-01-01", "2025-03-14"), {200, table_a}},
                           {tables("C", "2025-01-01", "2025-03-14"), {200, table_c}}});
    use_companion(server.address());
    open_main_window();
    click("Opcje dodatkowe");
    context().settings.general.std_ask_pth = built_program({});
    {
        // The companion inherits the limit, as it would find the same full disk.
        const auto full = disk_of(0);
        click("Tabela kursów");
        answer_yes("Czy mam spróbować pobrać aktualną tabelę kursów?");
        EXPECT_THAT(expect_message_titled("Nic z tego...").text, HasText("qv_nbp.txt"));
    }
    EXPECT_EQ(rates_of("EUR"), QStringList{"  4.000000 0.000000 0.000000"});
}

TEST_F(RateTableWindow, AnEmptiedTableGetsBothSampleRatesOrNeither)
{
    // Marks the rows as deleted, after which the table counts as empty and opening the window puts
    // in its sample rates.
    book().sql("UPDATE TAB_KUR SET deleted = 1").run();
    // The second row cannot be written, as on a disk that fills up between the two.
    book()
        .sql("CREATE TRIGGER no_usd BEFORE INSERT ON TAB_KUR WHEN NEW.waluta = 'USD' "
             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
        .run();
    open_main_window();
    click("Opcje dodatkowe");
    click("Tabela kursów");
    const auto refused = expect_message_titled("Nic z tego...");
    EXPECT_THAT(refused.text, HasText("Nie można zapisać przykładowych kursów walut"));
    EXPECT_THAT(refused.text, HasText(book().path()));
    // The euro row, written before the dollar row failed, must be undone too; left alone, it would
    // make the table look filled at the next opening.
    EXPECT_EQ(book().rows(TAB_KUR).count(), 0);

    book().sql("DROP TRIGGER no_usd").run();
    open_main_window();
    click("Opcje dodatkowe");
    click("Tabela kursów");
    // Without the trigger the next opening writes both rows. The two spaces after the date
    // surround an empty table number.
    EXPECT_EQ(rates_of("EUR"), QStringList{"1410.07.15  4.000000 0.000000 0.000000"});
    EXPECT_EQ(rates_of("USD"), QStringList{"1410.07.15  3.000000 0.000000 0.000000"});
    click("Rezygnacja");
}

} // namespace
} // namespace qal
