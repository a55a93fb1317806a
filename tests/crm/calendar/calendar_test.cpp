/*
 * Lays out calendars over a store in a temporary folder and checks what is to be drawn: captions,
 * grids of months and weeks, day texts, and bars and ticks in pixels. The layout reads schedules,
 * working times, absences and appointments from the store, but it writes there as well: a month
 * that it draws gets its schedule rows and loses the rows without a type. Names of the firm,
 * employees and users come separately, in CalendarNames. The bar tests need no store and fix the
 * scale that the later pixel figures rest on.
 */
#include "crm/calendar/calendar.h"

#include "crm/calendar/schedule_month.h"
#include "shell/family/clients.h"
#include "shell/family/family_store.h"
#include "support/values.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

TEST(CalendarBars, AreCutToTheSpan)
{
    // A span of 06:00 to 22:00 gives a cell of 120 pixels 960 minutes: 8 minutes a pixel.
    const int from = 6 * 60;
    const int to = 22 * 60;
    // After cutting, left is the distance from 06:00 and width the length, both divided by 8. For
    // 20:00 to 24:00 that is (1200 - 360) / 8 = 105, and the 120 minutes up to 22:00 give 15. A
    // bar wholly outside the span is nullopt, while one that ends before it starts is still a bar,
    // of width 0.
    const std::tuple<int, int, std::optional<BarExtent>> cases[] = {
        {8 * 60, 16 * 60, BarExtent{15, 60}},
        {4 * 60, 8 * 60, BarExtent{0, 15}},     // began before the span: only its
                                                // part within it
        {20 * 60, 24 * 60, BarExtent{105, 15}}, // ends after it: never into the next day's cell
        {2 * 60, 23 * 60, BarExtent{0, 120}},
        {23 * 60, 24 * 60, std::nullopt},
        {3 * 60, 5 * 60, std::nullopt},
        {10 * 60, 9 * 60, BarExtent{30, 0}}, // ends before it starts
    };
    for (const auto& [start, end, extent] : cases)
        EXPECT_EQ(bar_extent(start, end, from, to), extent) << start << '-' << end;
    // With the ends swapped or equal there are no minutes to spread the 120 pixels over, so there
    // is no bar at all, not one of width 0.
    EXPECT_EQ(bar_extent(8 * 60, 9 * 60, to, from), std::nullopt) << "an empty span";
    EXPECT_EQ(bar_extent(8 * 60, 9 * 60, from, from), std::nullopt);
}

TEST(CalendarBars, ReadHoursAsTyped)
{
    EXPECT_EQ(minutes_of("08:30"), 510);
    // Hours and minutes are not held to those of a clock: 25 * 60 + 70 = 1570. An input mask left
    // blank counts as midnight, just as an empty text does.
    EXPECT_EQ(minutes_of("25:70"), 1570);
    EXPECT_EQ(minutes_of("  :  "), 0);
    EXPECT_EQ(minutes_of(""), 0);
    // The way back to text wraps at 24 hours: 1440 becomes 00:00, and 1570 - 1440 = 130 becomes
    // 02:10. A time past midnight therefore does not survive the round trip.
    EXPECT_EQ(clock_time(20 * 60 + 240), "00:00");
    EXPECT_EQ(clock_time(1570), "02:10");
}

class Calendar : public testing::Test {
protected:
    // Works on the fixture's one store, so rows that a layout writes are there for the next layout
    // of the same test.
    CalendarLayout lay_out(const CalendarRequest& request) { return lay_out_calendar(&store, request, names); }

    // Returns a reference into `layout`, so the layout has to be kept in a variable for as long as
    // the day is used. Cells of a week that lie outside its month are empty and are skipped. A
    // date without a cell throws, which fails the test at once.
    static const CalendarDay& day(const CalendarLayout& layout, Date date)
    {
        for (const CalendarMonth& month : layout.months)
            for (const CalendarWeek& week : month.weeks)
                for (const auto& day : week.days)
                    if (day && day->date == date)
                        return *day;
        throw std::logic_error("no such day");
    }

    QTemporaryDir root;
    // Declared after `root`, so that it opens in a folder that exists and is gone before the
    // folder is deleted.
    FamilyStore store{root.path()};
    // The spaces at the edges of the company's parts test the caption, which must have single ones
    // between the words. Employee 7 and user ANNA are looked up by the test of the appointments.
    CalendarNames names{
        .company = {"Firma ", " Sp. z o.o.", ""},
        .employees =
            std::vector<SiblingEmployee>{{.kod = 7, .imie = "Ewa", .nazwisko = "Lis", .stanowisko = "serwisant"}},
        .users = {{.kod = "ANNA", .imie = "Anna", .nazwisko = "Nowak"}}};
};

TEST_F(Calendar, ShowsWholeMonthsWithWeekNumbersFromTheSecondRow)
{
    // The months run from that of the date to that of date + days, and are shown whole. 15 January
    // + 90 days is 15 April, hence four; 31 January + 1 day already brings in February.
    const auto months_of = [&](Date date, int days) {
        std::vector<int> shown;
        for (const CalendarMonth& month : lay_out({.date = date, .days = days}).months)
            shown.push_back(month.month);
        return shown;
    };
    EXPECT_THAT(months_of("2026.01.15"_date, 90), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(months_of("2026.01.15"_date, 0), testing::ElementsAre(1));
    EXPECT_THAT(months_of("2026.01.31"_date, 1), testing::ElementsAre(1, 2));

    const CalendarLayout layout = lay_out({.date = "2026.01.15"_date, .days = 31});
    EXPECT_EQ(layout.caption, "Kalendarz - firma: Firma Sp. z o.o.");
    const CalendarMonth& january = layout.months[0];
    ASSERT_EQ(january.weeks.size(), 5u);
    // The first row of a month bears 0 instead of its week number. Weeks start on Monday, so index
    // 3 is Thursday; the rows from 5 January and 2 February open weeks 2 and 6.
    EXPECT_EQ(january.weeks[0].number, 0);
    EXPECT_EQ(january.weeks[1].number, 2) << "1 January 2026 is a Thursday of week 1";
    EXPECT_EQ(january.weeks[0].days[3]->date, "2026.01.01"_date);
    const CalendarMonth& february = layout.months[1];
    EXPECT_EQ(february.weeks[0].number, 0);
    EXPECT_FALSE(february.weeks[0].days[5]) << "1 February is a Sunday, alone in its row";
    EXPECT_EQ(february.weeks[1].number, 6);

    // Nothing was stored beforehand, so these are the firm's default days. 3 January is a
    // Saturday, and a day off shows its name where a working day shows its hours.
    EXPECT_EQ(day(layout, "2026.01.01"_date).text, "święto");
    EXPECT_EQ(day(layout, "2026.01.01"_date).look, DayLook::holiday);
    EXPECT_EQ(day(layout, "2026.01.03"_date).text, "dzień wolny");
    EXPECT_EQ(day(layout, "2026.01.05"_date).text, "08:00 - 16:00");
    EXPECT_TRUE(day(layout, "2026.01.05"_date).bars.empty()) << "the firm's days have no bars";
}

TEST_F(Calendar, DrawingAMonthDropsItsRowsWithoutAType)
{
    // Two rows for May, as the drawing has to drop all of them and not just the first that it
    // finds.
    for (int copy = 0; copy < 2; ++copy)
        store.insert(DAY, {.rok = 2026, .miesiac = 5});
    store.insert(DAY, {.rok = 2026, .miesiac = 6});
    lay_out({.date = "2026.05.10"_date, .type = "P", .number = 7});
    EXPECT_EQ(store.rows(day1).key(2026, 5, QString()).count(), 0);
    EXPECT_EQ(store.rows(day1).key(2026, 6, QString()).count(), 1) << "a month not drawn";
    // The request names employee 7 alone, yet the firm's month is there too, since an employee's
    // month is copied from it.
    EXPECT_TRUE(find_month(store, 2026, 5, "F", 0));
    EXPECT_TRUE(find_month(store, 2026, 5, "P", 7));
}

TEST_F(Calendar, AnEmployeesDayHasItsWorkingTimeAppointmentsAndTicks)
{
    // The second shift runs past midnight, and the leave below covers its day, so 6 May shows how
    // the two work together.
    store.insert(GRAF, {.pracownik = 7, .data = "2026.05.04"_date, .godzina = "08:00", .czas = 480});
    store.insert(GRAF, {.pracownik = 7, .data = "2026.05.06"_date, .godzina = "22:00", .czas = 480});
    store.insert(DWL, {.pracownik = 7, .rodzaj = 1, .data_od = "2026.05.06"_date, .data_do = "2026.05.07"_date});
    store.insert(KLI, {.kod = 3, .imie = "Jan ", .nazwisko = "Kowalski", .telefon = "123", .komorka = "456"});
    // The date, hour and length given here replace those in `more`. An employee of 0 counts as not
    // given and becomes 7.
    const auto entry = [&](const char* date, const char* hour, int minutes, Appointment more = {}) {
        more.data = Date::parse(QString(date));
        more.godzina = hour;
        more.czas = minutes;
        more.pracownik = more.pracownik ? more.pracownik : 7;
        store.insert(SCH, more);
    };
    // Of the entries for 4 May two become bars: this one, cut to 06:00 to 08:00, and the one at
    // 20:00, cut at 22:00. The rest are cancelled, start after the span (23:00, and 25:70 as
    // minute 1570) or belong to employee 8.
    entry("2026.05.04", "04:00", 240, {.typ = "1"});
    entry("2026.05.04", "05:00", 30, {.time_sks = "2026.05.03 08:00:00"_time}); // cancelled
    entry("2026.05.04", "20:00", 240,
          {.klient = 3,
           .kln_opis = "stały",
           .oznaczenie = "A1",
           .opis = "Przegląd",
           .uwagi = "pilne",
           .typ = "2",
           .zlecenie = 5,
           .time_rej = "2026.05.01 09:00:00"_time,
           .user_rej = "ANNA",
           .time_pot = "2026.05.02 10:00:00"_time,
           .user_pot = "XXXX"});
    entry("2026.05.04", "23:00", 60);
    entry("2026.05.04", "25:70", 30);
    entry("2026.05.04", "10:00", 30, {.pracownik = 8});
    entry("2026.05.02", "10:00", 60);

    const CalendarLayout layout = lay_out({.date = "2026.05.04"_date, .type = "P", .number = 7, .mode = 'D'});
    EXPECT_EQ(layout.caption, "Kalendarz - pracownik: (7)  Ewa Lis  -  serwisant");

    const CalendarDay& monday = day(layout, "2026.05.04"_date);
    ASSERT_EQ(monday.bars.size(), 3u);
    // Number 0 is the working time, 08:00 to 16:00, and comes first; the appointments count from
    // 1.
    EXPECT_EQ(monday.bars[0].number, 0);
    EXPECT_EQ(monday.bars[0].extent, (BarExtent{15, 60}));
    EXPECT_EQ(monday.bars[1].number, 1);
    EXPECT_EQ(monday.bars[1].extent, (BarExtent{0, 15}));
    EXPECT_FALSE(monday.bars[1].rounded);
    const CalendarBar& late = monday.bars[2];
    EXPECT_EQ(late.number, 2) << "the cancelled one takes no number";
    EXPECT_EQ(late.extent, (BarExtent{105, 15}));
    EXPECT_TRUE(late.rounded);
    EXPECT_EQ(late.typ, "2");
    // The end is 1200 + 240 = 1440 minutes, shown as 00:00 although the bar stops at 22:00. ANNA
    // is replaced by her name from `names`; XXXX is not found there, so that line ends after its
    // time. Lines are parted by a carriage return alone.
    EXPECT_EQ(late.tip, "2026.05.04\r20:00   A1   Planowany czas: 240 min  tj.do: 00:00\rKowalski Jan  (stały) 123; "
                        "456\r\rPrzegląd\r---\rpilne\rPracownik: Ewa  Lis\r\rZarejestrowano: 2026.05.01 09:00:00  Anna "
                        "Nowak\rPotwierdzono: 2026.05.02 10:00:00\r");
    // A tick for each hour after the start of the span. 07:00 lies at 60 / 8 = 7.5 and is rounded
    // to 8; index 5 is noon, at 360 / 8 = 45, and 22:00 falls on the right edge, at 120.
    ASSERT_EQ(monday.ticks.size(), 16u) << "07:00 to 22:00";
    EXPECT_EQ(monday.ticks[0].left, 8);
    EXPECT_EQ(monday.ticks[5].left, 45);
    EXPECT_TRUE(monday.ticks[5].major);
    EXPECT_FALSE(monday.ticks[6].major);
    EXPECT_EQ(monday.ticks.back().left, 120);

    const CalendarDay& saturday = day(layout, "2026.05.02"_date);
    EXPECT_EQ(saturday.text, "dzień wolny");
    ASSERT_EQ(saturday.bars.size(), 1u) << "an entry, but neither working time nor ticks";
    // Appointments start at 1 even where no working time has taken the 0.
    EXPECT_EQ(saturday.bars[0].number, 1);
    EXPECT_TRUE(saturday.ticks.empty());

    const CalendarDay& away = day(layout, "2026.05.06"_date);
    // The absence decides the text and the look of the day, but the working time keeps its bar and
    // the ticks stay.
    EXPECT_EQ(away.text, "urlop płatny");
    EXPECT_EQ(away.look, DayLook::absent);
    ASSERT_EQ(away.bars.size(), 1u);
    // The end wraps round to 06:00, as 1320 + 480 - 1440 = 360. The appointment above that ends at
    // 24:00 keeps its width.
    EXPECT_EQ(away.bars[0].extent.width, 0) << "a shift past midnight ends before it starts";
    EXPECT_FALSE(away.ticks.empty());
}

TEST_F(Calendar, AWorkstationsBarIsItsDaysHoursAndWithoutAStoreTheDaysAreBlank)
{
    // Nothing is stored for this workstation: the bar comes from the hours of a default Monday,
    // 08:00 to 16:00.
    const CalendarLayout layout = lay_out({.date = "2026.05.04"_date, .type = "M", .number = 2});
    EXPECT_EQ(day(layout, "2026.05.04"_date).bars.size(), 1u);
    EXPECT_EQ(day(layout, "2026.05.04"_date).bars[0].extent, (BarExtent{15, 60}));
    EXPECT_TRUE(day(layout, "2026.05.04"_date).ticks.empty());
    EXPECT_EQ(layout.caption, "Kalendarz");

    // The grid of days is built without a store too; otherwise day() would throw here.
    const CalendarLayout blank = lay_out_calendar(nullptr, {.date = "2026.05.04"_date, .type = "P", .number = 7}, {});
    EXPECT_EQ(blank.caption, "Kalendarz");
    EXPECT_EQ(day(blank, "2026.05.04"_date).text, "");
    EXPECT_TRUE(day(blank, "2026.05.04"_date).bars.empty());
}

} // namespace
} // namespace qal
