/*
 * Gives the book of a station test its ten accounts, written in one transaction before the test
 * body runs.
 */
#include "posting/ui/station_test.h"

namespace qal {

StationTest::StationTest()
{
    // An account with analytic parts has a row at each level, as 201, 201-0001 and 201-0001-000007
    // do, because the station window shows the description of every level.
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

} // namespace qal
