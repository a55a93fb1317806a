/*
 * Prepares an installation with a seeded book and one user in a folder of the test's own, then
 * runs the real program on it and steers it through the driver. The book has two possible holders:
 * the fixture's `own_book_` and the running program. `start` drops the first before the program is
 * made, and `book` picks whichever fits at the moment. The program is created and destroyed inside
 * `run`, as its windows may open dialogs.
 */
#include "support/ui/program_test.h"

#include "platform/files/files.h"
#include "platform/ui/window.h"
#include "shell/month_file.h"
#include "shell/seeds.h"
#include "shell/start_up.h"
#include "shell/tables/users.h"
#include "shell/version.h"
#include "support/book_test.h"

namespace qal {
namespace {

/// A digest of "SEZAM" with the cheapest parameters, which spares every test a tenth of a second.
constexpr auto quick_digest =
    "$argon2id$v=19$m=8,t=1,p=1$KNoDlw9XE/nQ3HEWrE380A$EW3VJkp3c1hn44NVzPybAjZa/0tqyLSM6Vx+eUCF7U4";

} // namespace

ProgramTest::ProgramTest()
{
    make_folder(drive_c());
    save_settings(launch_path(), RootPointer{"dane"});
    save_settings(launch_path(), Installation{.line_adr = {"Żuraw Sp. z o.o.", "ul. Długa 5", "80-827 Gdańsk"}});

    Book& ready = own_book_.emplace(new_book(year_path(), {2025, 3}));
    Transaction transaction = ready.write();
    seed_book(ready);
    ready.insert(
        KODY,
        {.kod = login, .imie = "Anna", .nazwisko = "Nowak", .pasword = quick_digest, .nr_prac = 7, .acc_mod = "A,D,O"});
    transaction.commit();
    mend_month_file(ready);
    save_settings(year_path(), FiscalYear::calendar(2025));
    stamp_version(year_path());
}

void ProgramTest::TearDown()
{
    WindowTest::TearDown();
    stop();
}

void ProgramTest::stop()
{
    // An action waiting in a dialog still has the program's code on its stack, so the dialogs must
    // end before the program does. With no program the reset does nothing.
    close_dialogs();
    run([this] { program_.reset(); });
}

void ProgramTest::start()
{
    stop();
    own_book_.reset();
    ended_ = false;
    run([this] {
        // The clock reads `now` at each call, so a change of that field reaches the running
        // program. Quitting only sets a flag, because the call comes from inside the program,
        // which must not be destroyed there.
        program_.emplace(Surroundings{.launch_folder = launch_path(),
                                      .paths = Paths(launch_path("drives")),
                                      .clock = Clock([this] { return now; }),
                                      .companions = companions,
                                      .quit = [this] { ended_ = true; }});
        program_->start();
    });
}

void ProgramTest::choose_year(int year)
{
    const std::vector<int>& years = context().root.tb_lata;
    // The menu numbers the years from the end of the list: of 2023, 2024 and 2025 the last is 1
    // and the first is 3. A year not in the list gives 0.
    const auto number = years.end() - std::ranges::find(years, year);
    activate("sys_menu");
    menu({"System Orvane-QAL", QString("%1 - QAL %2").arg(number).arg(year)});
}

void ProgramTest::log_in(const QString& as, const QString& with)
{
    // This window does not have to appear; when it does, it is rejected to get to the login.
    if (is_open("imp_wqal"))
        run([] { dynamic_cast<ui::Dialog&>(*QApplication::activeModalWidget()).reject(); });
    expect_window("get_user");
    fill("pole_ident", as);
    fill("pole_haslo", with);
    click("Zatwierdź...");
}

void ProgramTest::open_main_window()
{
    start();
    choose_year();
    log_in();
    expect_window("main_qal");
}

Book& ProgramTest::book()
{
    // The program's book serves only while it is the one in `year_path`; with another year open,
    // the fixture opens its own and keeps it for later calls.
    if (program_ && context().open_book && context().book().folder() == year_path())
        return context().book();
    return own_book_ ? *own_book_ : own_book_.emplace(year_path());
}

Program& ProgramTest::program()
{
    if (!program_)
        fail("the program has not been started");
    return *program_;
}

void ProgramTest::set_rights(const QString& rights)
{
    book().set(book().rows(kody).key(login), &Kod::acc_mod, rights);
}

void ProgramTest::install(const std::function<void(Installation&)>& change)
{
    // Loaded afresh and saved whole, so settings that `change` leaves alone keep their values.
    auto installation = load_settings<Installation>(launch_path());
    change(installation);
    save_settings(launch_path(), installation);
}

void ProgramTest::move_to_another_computer()
{
    // Once the other folder exists, `launch_path` leads there, so the program and the book of the
    // old one are let go first.
    stop();
    own_book_.reset();
    other_computer_.emplace();
    make_folder(drive_c());
}

QString ProgramTest::launch_path(const QString& name) const
{
    // An empty name leaves a slash at the end, which cleanPath takes off.
    return QDir::cleanPath((other_computer_ ? *other_computer_ : folder_).filePath(name));
}

void ProgramTest::time_passed(std::chrono::milliseconds time)
{
    unshown_time_ += time;
    // The clock moves in whole seconds and the rest is carried over. Two steps of 700 ms move it
    // by 0 and then by 1 second, with 400 ms kept; rounding each step down would lose both.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(unshown_time_);
    unshown_time_ -= seconds;
    now = now.plus_seconds(seconds.count());
}

} // namespace qal
