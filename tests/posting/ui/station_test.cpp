#include "posting/ui/station_test.h"

#include "shell/numbers.h"

namespace qal {

StationTest::StationTest()
{
    const std::tuple<const char*, const char*, const char*> chart[] = {
        {"130-0000-000000", "Rachunek bieżący", "B"},    {"131-0000-000000", "Rachunek walutowy", "D"},
        {"201-0000-000000", "Rozrachunki", "R"},         {"201-0001-000000", "Krajowe", "R"},
        {"201-0001-000007", "Żubr s.c.", "R"},           {"221-0000-000000", "VAT", "B"},
        {"310-0000-000000", "Materiały", "M"},           {"401-0000-000000", "Zużycie energii", "W"},
        {"490-0000-000000", "Rozliczenie kosztów", "W"}, {"550-0000-000000", "Koszty zarządu", "W"},
    };
    Transaction transaction = book().write();
    for (const auto& [number, description, kind] : chart) {
        Konto row;
        row.konto = Account(number);
        row.opis = description;
        row.rodzaj = kind;
        book().insert(KONTA, row);
    }
    transaction.commit();
}

void StationTest::open_station(int station)
{
    is_open("main_qal") ? activate("main_qal") : open_main_window();
    click("cmd" + strzero(station, 2));
    expect_window("Wprowadzanie nowego dokumentu - stanowisko nr " + QString::number(station));
}

void StationTest::type_header(const QString& symbol, const QString& number)
{
    fill("pole_symbol", symbol);
    fill("pole_dokument", number);
}

void StationTest::type_account(const QString& account)
{
    focus("pole_syn");
    type(account.split('-').join('\n'));
}

void StationTest::add_line(const QString& account, const QString& side, const QString& amount)
{
    type_account(account);
    fill("pole_strona", side);
    fill("pole_kwota", amount);
    click("dopisz do listy");
}

} // namespace qal
