#include "platform/ui/kit.h"
#include "shell/book_opening.h"
#include "shell/context.h"
#include "shell/ui/application_frame.h"
#include "shell/ui/fiscal_year_dialog.h"
#include "shell/ui/login_dialog.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/shell.h"
#include "shell/version.h"
#include "shell/year_books.h"

#include <QScopeGuard>

namespace qal {

void Shell::main_qal(int year)
{
    if (book_in_use())
        return windows_->bring_forward();

    close_book();
    // A book left open without a window would keep the other copies from their maintenance.
    const auto however_it_ends = qScopeGuard([this] { close_idle_book(); });

    // Entering the folder writes its settings, so a folder without a book is met before it: opened as a book, it
    // would read as one of an older version.
    if (!has_year_book(context_.root, year)) {
        if (offer_missing_book(context_, year))
            koniec_pracy();
        return;
    }
    if (const auto entered = enter_year_folder(context_, context_.root.year_folder(year)); !entered) {
        ui::message(entered.refusal());
        return end();
    }
    if (const auto verified = check_ver(context_.root.sys_dir); !verified)
        return ui::message(verified.refusal());
    if (!open_book())
        return;

    if (is_empty_book(context_.book()))
        imp_wqal(context_);
    get_user(context_);
    if (!context_.user.logged_in())
        return;
    if (!settle_active_month(context_.book()) && !start_new_book(year))
        return end();
    load_year_state(context_);

    frame_->name_as_working();
    windows_ = plugs_.book_windows();
    windows_->open_main_window();
    frame_->step_aside();
}

bool Shell::open_book()
{
    const auto failed = [this] {
        if (!ending_)
            ui::message("Uruchom program ponownie...", "Błąd otwarcia danych...", 0, ui::Icon::stop);
        return false;
    };
    for (;;) {
        Result<> opened;
        try {
            const ui::WaitLine wait("Inicjowanie systemu QAL, czekaj...");
            opened = open_all(context_);
        } catch (const Error& error) {
            if (error.kind() != ErrorKind::busy) {
                handle_error(error);
                return failed();
            }
            // A copy that holds the book in the middle of a long action lets go of it in the end.
            if (ui::ask("Inna kopia programu używa teraz tej księgi i może być zajęta, na przykład długą "
                        "operacją.\nCzy spróbować ponownie?",
                        "Błąd otwarcia danych...", {.icon = ui::Icon::warning}))
                continue;
            return false;
        }
        if (!opened) {
            ui::message(opened.refusal());
            return failed();
        }
        return true;
    }
}

bool Shell::start_new_book(int year)
{
    Book& book = context_.book();
    const auto alone = book.take_alone();
    if (!alone) {
        ui::message("Nie udało się, powtórz...", "DROBNY PROBLEM", 0, ui::Icon::warning);
        return false;
    }
    return def_rbl(book, propose_year_start(book, year));
}

} // namespace qal
