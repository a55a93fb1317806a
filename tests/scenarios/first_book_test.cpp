/*
 * Walks one launch folder through the life of its first book, each step relying on the state left
 * by the one before. The book is built, opened by a user, held by a second copy, and followed by
 * the book of the next year. Open windows and a second holder must each stop the work on the
 * structure.
 */
#include "platform/store/schema.h"
#include "scenarios/empty_folder_test.h"
#include "shell/tables/catalogue.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"

namespace qal {
namespace {

/// From an empty launch folder to the book of a second year.
using FirstBook = EmptyFolderTest;

TEST_F(FirstBook, IsBuiltOpenedSharedAndHandedOnToTheNextYear)
{
    build_first_book();
    EXPECT_EQ(std::ranges::count_if(def_bazy(), [&](const AnyTable& table) { return has_table(book(), table.name); }),
              75);
    EXPECT_EQ(std::ranges::count_if(def_tagi(), [&](const AnyTag& tag) { return has_index(book(), tag); }), 82);

    add_user_and_log_in();
    book().insert(KONTA, {.konto = Account("100-0000-000000"), .saldo_wn = 50_zl});

    activate("sys_menu");
    choose_verification();
    expect_message("Pozamykaj najpierw aktywne okna programu");
    menu({"Narzędzia pomocnicze", "Otwarcie nowego roku księgi"});
    expect_message("Pozamykaj najpierw aktywne okna programu");
    {
        // Lives only to the end of this block: while it holds the book the verification must fail
        // and leave the program running.
        const Book second_copy(year_path());
        start();
        choose_verification();
        answer_yes("mogę rozpocząć?");
        expect_message("Niestety nie udało się");
        EXPECT_FALSE(has_ended());
    }

    menu({"Narzędzia pomocnicze", "Otwarcie nowego roku księgi"});
    screenshot("new_year");
    type("2025\n\n");
    expect_message("Taki rok jest już założony...");
    fill("pole_rok", "2026");
    click("Otwórz");
    confirm_verification_and_restart(2026);

    choose_year(2026);
    EXPECT_EQ(text("l_old"), "2025");
    screenshot("imp_wqal");
    click("Importuj wskazane dane");
    log_in("EWA", "klucz");
    click("Gotowe");
    expect_window("main_qal");
    const Book& next = context().book();
    EXPECT_EQ(next.active_month(), (Month{2026, 1}));
    EXPECT_EQ(next.rows(SYMBOLE).count(), 6);
    // The account comes over from 2025 without its balance, the 50 zł inserted above.
    EXPECT_EQ(next.rows(KONTA).first().value().saldo_wn, 0_zl);
}

} // namespace
} // namespace qal
