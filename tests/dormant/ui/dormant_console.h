#pragma once

#include "shell/settings/year_settings.h"
#include "support/ui/program_test.h"

namespace qal {

/// A developer at the console of the open year, from which the family's dormant routines are reached.
class DormantConsole : public ProgramTest {
protected:
    void open_console()
    {
        year_settings.std_kons_id = login;
        save_settings(year_path(), year_settings);
        open_main_window();
        click("Opcje dodatkowe");
        right_click("zmień / blokuj");
        type("TUP REL\n\n");
        expect_window("com_line");
    }

    /// Runs a line; what it answers is read with `answer` once any dialog that it opens is done.
    void execute(const QString& line)
    {
        logged_ = text("line_old").size();
        fill("pole_line", line);
        click("Wykonaj");
    }

    /// What the last line run answered: the log below the line itself.
    QString answer() { return text("line_old").mid(logged_).trimmed().section(u'\n', 1); }

    /// Runs a line and gives its answer.
    QString run(const QString& line)
    {
        execute(line);
        return answer();
    }

    /// The year's settings that the console opens with.
    GeneralSettings year_settings;

private:
    qsizetype logged_ = 0;
};

} // namespace qal
