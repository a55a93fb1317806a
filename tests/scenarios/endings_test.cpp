/*
 * Counts the STN_* files in the year folder to tell how many stations hold the book. Each orderly
 * way out must bring the two markers down to none and leave the book free for exclusive use.
 * Closing the main window alone is no such ending: choosing the year again then leads back to a
 * station, and a log-in is needed only after both stations are closed.
 */
#include "platform/files/files.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

class Endings : public ProgramTest {
protected:
    void open_two_stations()
    {
        open_main_window();
        for (const char* station : {"cmd03", "cmd12"}) {
            activate("main_qal");
            click(station);
        }
        EXPECT_EQ(markers(), 2u);
    }

    size_t markers() const { return list_files(year_path(), "STN_*").size(); }
};

TEST_F(Endings, EveryOrderlyOneReleasesTheStations)
{
    const std::pair<const char*, QStringList> ways[] = {
        {"main_qal", {"KONIEC PRACY"}},
        {"main_qal", {"Wyloguj użytkownika", "Rezygnacja"}},
        {"sys_menu", {"Koniec", "Zakończenie pracy programu"}},
        {"sys_menu", {"Narzędzia pomocnicze", "Informacje o programie", "zmień", "Rezygnacja"}},
    };
    for (const auto& [from, clicks] : ways) {
        SCOPED_TRACE(clicks.first().toStdString());
        open_two_stations();
        activate(from);
        for (const QString& caption : clicks)
            click(caption);
        EXPECT_EQ(markers(), 0u);
        // The temporary Book is destroyed with this statement, so it is gone before the next way
        // opens its stations.
        EXPECT_NO_THROW(Book(year_path(), Book::Use::exclusive));
    }
}

TEST_F(Endings, AStationKeepsItsBookOpenAfterTheMainWindowHasGone)
{
    open_two_stations();
    activate("main_qal");
    close_window();
    choose_year();
    expect_window("new_dok");
    EXPECT_EQ(focused(), "bt_qal");

    close_window();
    activate("new_dok");
    close_window();
    choose_year();
    log_in();
    expect_window("main_qal");
}

} // namespace
} // namespace qal
