/*
 * Pins the row colour of a task and the texts shown for it, using plain values and no book. The
 * colour follows from status, due date, due hour, system and the moment passed in, so no case
 * depends on the real clock. The texts are built from the fields of one Crm record or from a bare
 * memo string.
 */
#include "crm/tasks/task_colours.h"
#include "crm/tasks/task_texts.h"
#include "support/values.h"

namespace qal {
namespace {

constexpr Rgb red = rgb(255, 0, 0), orange = rgb(192, 128, 0), yellow = rgb(255, 255, 0), green = rgb(0, 255, 0);

TEST(TaskColours, FollowTheStatusAndTheDueTimeAsTheClockStands)
{
    struct Case {
        const char* status;
        Date termin;
        const char* termin_g;
        const char* system;
        DateTime now;
        Rgb colour;
    };
    const Date today = "2025.03.14"_date;
    // The first two cases sit on either side of the due second: at 09:59:59 the task is yellow, at
    // 10:00:00 it already counts as due. The date outranks the hour, so yesterday at 23:59 is red
    // from midnight on, and an open task with no date is red too.
    for (const Case& c : std::initializer_list<Case>{
             {"NEW", today, "10:00", "", "2025.03.14 09:59:59"_time, yellow},
             {"NEW", today, "10:00", "", "2025.03.14 10:00:00"_time, orange},
             {"NEW", today, "", "", "2025.03.14 00:00:00"_time, orange},      // a blank hour has always passed
             {"NEW", today, "25:70", "", "2025.03.14 23:59:59"_time, yellow}, // an hour no clock shows never does
             {"NEW", "2025.03.13"_date, "23:59", "", "2025.03.14 00:00:00"_time, red},
             {"NEW", {}, "", "", "2025.03.14 10:00:00"_time, red},
             {"NEW", "2025.03.15"_date, "00:00", "", "2025.03.14 23:59:59"_time, green},
             {"AKT", {}, "", "", "2025.03.14 10:00:00"_time, rgb(0, 255, 255)},
             {"DEL", today, "", "", "2025.03.14 10:00:00"_time, rgb(192, 192, 192)},
             {"OLD", today, "", "", "2025.03.14 10:00:00"_time, rgb(240, 240, 240)},
             {"OLD", today, "", "WUD", "2025.03.14 10:00:00"_time, rgb(255, 255, 255)},
             {"", today, "", "MUV", "2025.03.14 10:00:00"_time, rgb(255, 255, 255)},
         })
        EXPECT_EQ(fun_kol_stat(c.status, c.termin, c.termin_g, c.system, c.now), c.colour)
            << c.status << ' ' << c.termin_g << ' ' << c.now;
}

TEST(TaskTexts, ShowTheFirstFourLinesOfAMemoAsItReadsFiftyCharactersWide)
{
    // CR, CRLF and LF each end one line, so CRLF leaves no empty line between; the fifth line
    // falls outside the default of four.
    EXPECT_EQ(first_lines("jeden\rdwa\r\ntrzy\ncztery\rpięć"), "jeden dwa trzy cztery");
    const QString long_line = QString("słowo ").repeated(12) + "koniec";
    // 8 words fill 48 characters; the ninth would pass the width.
    EXPECT_EQ(first_lines(long_line, 2), QString("słowo ").repeated(8).trimmed() + " słowo słowo słowo słowo koniec");
    // A word longer than the width is cut: 120 characters make lines of 50, 50 and 20, and the
    // limit of two drops the last.
    EXPECT_EQ(first_lines(QString(120, 'x'), 2), QString(50, 'x') + ' ' + QString(50, 'x'));
    EXPECT_EQ(first_lines({}), "");
}

TEST(TaskTexts, NameTheDueTimeOfAnOpenTaskAndTheClosingDayOfAClosedOne)
{
    Crm record{.status = "NEW", .termin = "2025.03.20"_date, .termin_g = "10:30"};
    // Both dates are filled in, so the status alone decides which one is shown.
    record.time_kon = "2025.03.18 12:00:00"_time;
    EXPECT_EQ(due_text(record), "2025.03.20 (10:30)");
    record.status = "OLD";
    EXPECT_EQ(due_text(record), "2025.03.18");

    const Crm demand{.kontrahent = 7, .typ_kontr = "O", .kategoria = 2, .kat_opis = "Wezwanie do zapłaty"};
    EXPECT_EQ(counterparty_text(demand), "     7 (O)");
    EXPECT_EQ(category_text(demand), "Wezwanie do zapłaty nieklasyfikowany");
    // With the same kategoria 2, a sub_kat of 1 leaves the description without the added
    // "nieklasyfikowany".
    EXPECT_EQ(category_text({.kategoria = 2, .sub_kat = 1, .kat_opis = "x"}), "x");
    EXPECT_EQ(contact_text({.osoba = "Jan ", .tel_osoba = "601 "}), "Jan  (601)");
}

} // namespace
} // namespace qal
