#pragma once

#include "app/program.h"
#include "support/outside.h"
#include "support/ui/window_test.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {

/// Runs the real program from a temporary launch folder, which also holds its drive c:.
///
/// The working root has a ready book of 2025: seeded, without accounts, with March as its active month and with the
/// user ANNA (Anna Nowak, rights "A,D,O"). The clock stands at 2025.03.14 10:00:00 and moves only with `advance`.
///
///     book().insert(KONTA, {...});   // before or after the start
///     open_main_window();
///     click("Rejestry VAT");
class ProgramTest : public WindowTest {
protected:
    static constexpr auto login = "ANNA";
    static constexpr auto password = "sezam";

    ProgramTest();
    void TearDown() override;

    /// Starts the program, anew if it ran before, as far as the start-up menu.
    void start();
    /// Chooses a year in the start-up menu.
    void choose_year(int year = 2025);
    /// Answers the login dialog.
    void log_in(const QString& as = login, const QString& with = password);
    /// Starts the program, opens 2025 and logs in, which leaves the main window active.
    void open_main_window();
    /// The program has left its event loop.
    bool has_ended() const { return ended_; }

    /// The book of 2025: the program's own while that has it open, otherwise one that the next `start` closes.
    Book& book();
    /// The running program's state.
    Context& context() { return program().context(); }
    /// The running program.
    Program& program();
    /// Changes ANNA's rights for her next login.
    void set_rights(const QString& rights);
    /// Changes the launch folder's installation settings for the next start.
    void install(const std::function<void(Installation&)>& change);
    /// Stops the program and moves to a second launch folder with a drive c: of its own, where the program has never
    /// run, as on a client's computer. From then on every path below and `book()` are that folder's; the first
    /// folder stays as it was.
    void move_to_another_computer();

    /// The real path of a file or folder in the launch folder.
    QString launch_path(const QString& name = {}) const;
    /// The same in the working root.
    QString root_path(const QString& name = {}) const { return launch_path("dane/" + name); }
    /// The same in the folder of 2025.
    QString year_path(const QString& name = {}) const { return root_path("2025/" + name); }
    /// The same on drive c:.
    QString drive_c(const QString& name = {}) const { return launch_path("drives/c/" + name); }

    /// What the program's clock shows.
    DateTime now = "2025.03.14 10:00:00"_time;
    /// Where the program finds its companions from its next start: those that were built beside it.
    Companions companions{built_program({})};

private:
    void time_passed(std::chrono::milliseconds time) override;
    void stop();

    QTemporaryDir folder_;
    std::optional<QTemporaryDir> other_computer_;
    std::optional<Book> own_book_;
    std::optional<Program> program_;
    std::chrono::milliseconds unshown_time_{0};
    bool ended_ = false;
};

} // namespace qal
