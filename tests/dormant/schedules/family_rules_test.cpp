/*
 * Checks the rules behind the finder and schedule windows on rows stored directly: a client's
 * order lines, stock per warehouse, and an employee's month. Each test fills the tables through
 * store_rows, calls the function under test on the same store and compares texts or figures. The
 * sample rows include near misses, such as another client's order registered at the same moment,
 * so that a wrong join or filter changes the result. Copying a day also writes to the store, so
 * that test counts the rows at the end.
 */
#include "dormant/schedules/finders.h"
#include "dormant/schedules/month_schedule.h"

#include "support/values.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;

class FamilyRules : public testing::Test {
protected:
    // Row is deduced from the table argument alone, since nested braces deduce nothing; this lets
    // callers write plain designated initialisers. The rows of one call are committed together.
    template <class Row>
    void store_rows(const Table<Row>& table, std::initializer_list<Row> rows)
    {
        Transaction transaction = store.write();
        for (const Row& row : rows)
            store.insert(table, row);
        transaction.commit();
    }

    QTemporaryDir root;
    FamilyStore store{root.path()};
};

// Joins the four columns with bars, so an empty column remains visible, as in "Olej||1.500".
QStringList texts(const ClientOrders& orders)
{
    QStringList lines;
    for (const OrderLine& line : orders.tb_zl)
        lines << line.label + '|' + line.nazwa + '|' + line.pracownik + '|' + line.value;
    return lines;
}

TEST_F(FamilyRules, AClientsOrderListHasItsServicesThenItsMaterialsWithTheirEmployees)
{
    const DateTime first(Date(2025, 2, 3), 9), later(Date(2025, 3, 1), 8), bare(Date(2024, 12, 30), 12);
    // Orders 12 and 13 share a registration time but belong to different clients, so lines matched
    // by time alone would bring in "Inny klient".
    store_rows(ZLC, {{.klient = 7, .zlecenie = 12, .time_rej = first},
                     {.klient = 7, .zlecenie = 30, .time_rej = later},
                     {.klient = 8, .zlecenie = 13, .time_rej = first}});
    store_rows(ZLO, {{.time_rej = first, .zlecenie = 12, .nazwa = "Przegląd", .pracownik = 1, .cenab = 150_zl},
                     {.time_rej = first, .zlecenie = 13, .nazwa = "Inny klient", .pracownik = 1, .cenab = 1_zl}});
    // Employee 9 is not in the staff list, which leaves the name empty. Services show their price
    // with two decimals, materials their quantity with three.
    store_rows(ZLM, {{.time_rej = first, .zlecenie = 12, .nazwa = "Olej", .pracownik = 9, .ilosc2 = 1.5_qty},
                     {.time_rej = later, .zlecenie = 30, .nazwa = "Filtr", .pracownik = 1, .ilosc2 = 2_qty}});
    const std::vector<SiblingStaff> staff{{.kod = 1, .nazwa = " Ala "}};

    const ClientOrders orders = client_orders(store, staff, 7);
    EXPECT_THAT(texts(orders), ElementsAre("2025.02.03-    12|Przegląd|Ala|150.00", "2025.02.03-    12|Olej||1.500",
                                           "2025.03.01-    30|Filtr|Ala|2.000"));
    // tb_lp counts lines and glob_ilosc counts orders: three lines from two orders. The dates are
    // those of the earliest and latest order.
    EXPECT_EQ(orders.tb_lp, 3);
    EXPECT_EQ(orders.glob_ilosc, 2);
    EXPECT_EQ(orders.glob_od, Date(2025, 2, 3));
    EXPECT_EQ(orders.glob_do, Date(2025, 3, 1));

    // Orders without lines count, while the list stays one blank row; so does a client of number 0.
    store_rows(ZLC, {{.klient = 9, .zlecenie = 40, .time_rej = bare}});
    for (const int client : {9, 0}) {
        const ClientOrders none = client_orders(store, staff, client);
        EXPECT_THAT(texts(none), ElementsAre("|||0"));
        EXPECT_EQ(none.tb_lp, 0);
        EXPECT_EQ(none.glob_ilosc, client == 9 ? 1 : 0);
        EXPECT_EQ(none.glob_do, client == 9 ? Date(2024, 12, 30) : Date());
    }
}

TEST_F(FamilyRules, StockShowsPerWarehouseTheSmallerFigureOfEachRow)
{
    store_rows(MAG, {{.indeks = 5, .magazyn = "3", .stan = 4_qty, .stan_dp = 2.5_qty},
                     {.indeks = 5, .magazyn = "3", .stan = 1_qty, .stan_dp = 1_qty},
                     {.indeks = 6, .magazyn = "2", .stan = -3_qty, .stan_dp = 5_qty},
                     {.indeks = 6, .magazyn = "0", .stan = 1_qty, .stan_dp = 1_qty},
                     {.indeks = 6, .magazyn = "7", .stan = 2_qty, .stan_dp = 2_qty},
                     {.indeks = 6, .magazyn = "", .stan = 0_qty, .stan_dp = 4_qty}});
    // The smaller figures are 2.5 and 1, together 3.50. The second unit multiplies that by
    // przelicz: 3.5 x 0.5 = 1.75.
    const StockDisplay only_third = stock_of(store, {.indeks = 5, .przelicz = 0.5_qty});
    EXPECT_THAT(only_third.first, ElementsAre("---.--", "---.--", "      3.50", "---.--", "---.--", "---.--"));
    EXPECT_EQ(only_third.second[2], "      1.75");
    EXPECT_EQ(only_third.glob_mag, 3);

    // A negative stock adds nothing but shows its warehouse; codes outside 1 to 5 go to the last column.
    const StockDisplay mixed = stock_of(store, {.indeks = 6});
    // Warehouse 2 has a smaller figure of -3 and so shows 0.00. The last column adds 1 from "0", 2
    // from "7" and 0 from the empty code, giving 3.00. Without przelicz the second unit stays
    // dashes.
    EXPECT_THAT(mixed.first, ElementsAre("---.--", "      0.00", "---.--", "---.--", "---.--", "      3.00"));
    EXPECT_THAT(mixed.second, testing::Each(QString("---.--")));
    EXPECT_EQ(mixed.glob_mag, 6); // warehouse "0" comes before "2" in the tag
    EXPECT_EQ(stock_of(store, {.indeks = 99}).glob_mag, 0);
}

TEST_F(FamilyRules, AMonthOfScheduleShowsEachDayAndCopiesThePreviousDayIntoAnEmptyOne)
{
    store_rows(GRAF, {{.pracownik = 4, .data = Date(2024, 1, 31), .godzina = "22:00", .czas = 180},
                      {.pracownik = 4, .data = Date(2024, 2, 5), .godzina = "08:00", .czas = 450},
                      {.pracownik = 5, .data = Date(2024, 2, 9), .godzina = "07:00", .czas = 60}});
    const auto february = month_schedule(store, 4, 2024, 2);
    // 2024 is a leap year, so February has 29 entries. They count from 0: index 4 is the 5th.
    ASSERT_EQ(february.size(), 29u);
    EXPECT_EQ(february[4].date_text, "2024.02.05 - poniedziałek");
    EXPECT_EQ(february[4].schedule, "08:00 - 15:30     -    7.5 h");
    // The 9th has a row, but it belongs to employee 5.
    EXPECT_EQ(february[8].schedule, "brak danych");
    EXPECT_EQ(month_schedule(store, 4, 2024, 12).size(), 31u);
    // 180 minutes from 22:00 run past midnight, and the end wraps to 01:00.
    EXPECT_EQ(schedule_text(*day_schedule(store, 4, Date(2024, 1, 31))), "22:00 - 01:00     -    3.0 h");
    EXPECT_EQ(hours_of(450).text(), "7.5");

    // The day before 1 February lies in the previous month, so the copy has to look beyond the
    // month on show. The result has two layers: the outer one tells whether the store took it, the
    // inner one whether anything was copied.
    const auto copied = copy_previous_day(store, 4, Date(2024, 2, 1));
    ASSERT_TRUE(copied && *copied);
    // Passing false leaves out the end time.
    EXPECT_EQ(schedule_text(**copied, false), "22:00     -    3.0 h");
    EXPECT_EQ(day_schedule(store, 4, Date(2024, 2, 1))->czas, 180);
    // A day that has one, or whose previous day has none, stays.
    for (const Date day : {Date(2024, 2, 5), Date(2024, 2, 3)}) {
        const auto kept = copy_previous_day(store, 4, day);
        ASSERT_TRUE(kept);
        EXPECT_FALSE(*kept);
    }
    // Three rows stored at the start and one copied.
    EXPECT_EQ(store.rows(GRAF).count(), 4);
}

} // namespace
} // namespace qal
