#pragma once

#include "platform/files/files.h"
#include "support/ui/bookkeeper_test.h"

namespace qal {

/// The program in a launch folder where it has never run, and the steps that lead to a first book.
class EmptyFolderTest : public BookkeeperTest {
protected:
    EmptyFolderTest()
    {
        QDir(root_path()).removeRecursively();
        remove_file(launch_path("WIN_QAL.MEM"));
        remove_file(launch_path("INSTALL.MEM"));
    }

    /// Asks the start-up menu to verify the book of 2025.
    void choose_verification()
    {
        menu({"Narzędzia pomocnicze", "Weryfikacja struktury programu", "Struktura baz danych", "1 - QAL 2025"});
    }

    /// Lets the verification of that year run, after which the program ends, and starts it again.
    void confirm_verification_and_restart(int year)
    {
        answer_yes(QString("(rok księgi - %1), mogę rozpocząć?").arg(year));
        expect_message("Operacja zakończona, uruchom program ponownie...");
        ASSERT_TRUE(has_ended());
        start();
    }

    /// Takes the proposed working root and has the tables of 2025 built.
    void build_first_book()
    {
        start();
        click("Gotowe");
        expect_message("Teraz uruchom program ponownie...");

        start();
        choose_year();
        answer_yes("W folderze roku 2025 nie ma księgi.");
        expect_message("Operacja zakończona, uruchom program ponownie...");
        ASSERT_TRUE(has_ended());
        start();
    }

    /// Adds EWA, who chooses the password "klucz" and opens the book at January.
    void add_user_and_log_in()
    {
        start();
        menu({"Narzędzia pomocnicze", "Kody dostępu"});
        type("^^^^\n");
        click("Dopisz nowego");
        type("ewa\nEwa\nLis\n\nA,D,O");
        click("Zapisz do bazy");
        click("Zakończ");

        choose_year();
        expect_window("imp_wqal");
        click("Rezygnacja");
        type("ewa\nklucz\n\nklucz\n\n");
        expect_window("def_rbl");
        fill("pole_mm_miesiac", "1");
        click("Gotowe");
        expect_window("main_qal");
    }
};

} // namespace qal
