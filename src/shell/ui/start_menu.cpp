/*
 * Builds the start-up menu, whose items are closures holding references to the shell and its
 * context, so both must outlive the menu. The year items are copied from the root's list when the
 * menu is built, so a change of root or of its years needs a rebuild. Several tools go through
 * `maintain`, which first closes a book that nobody is using and ends the program when the tool
 * returns true.
 */
#include "shell/ui/start_menu.h"

#include "shell/context.h"
#include "shell/identity.h"
#include "shell/ui/about_box.h"
#include "shell/ui/application_frame.h"
#include "shell/ui/letterhead.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/served_company_dialog.h"
#include "shell/ui/shell.h"
#include "shell/ui/users_dialog.h"

namespace qal {
namespace {

QString program()
{
    return QString("%1 %2").arg(ap_name, ap_ver);
}

/// One item for each year, the newest first. `status`, when given, is followed by the year.
void add_years(ui::Menu* menu, const Shell& shell, const std::function<void(int year)>& action,
               const QString& status = {})
{
    // Walked from the back, so "newest first" relies on the list being in ascending order. For
    // 2022, 2023 and 2024 the items read "1 - QAL 2024", "2 - QAL 2023" and "3 - QAL 2022".
    const std::vector<int>& years = shell.context().root.tb_lata;
    int number = 0;
    for (auto year = years.rbegin(); year != years.rend(); ++year) {
        // The item keeps its own copy of the action and its year, so a caller may pass a
        // temporary.
        QAction* item = menu->add(QString("%1 - QAL %2").arg(++number).arg(*year), std::bind_front(action, *year));
        if (!status.isEmpty())
            item->setStatusTip(status + "  - księga roku: " + QString::number(*year));
    }
}

void add_slot(ui::Menu* menu, const QString& caption, const ui::Handler& slot)
{
    if (slot)
        menu->add(caption, slot);
}

/// Runs a tool that needs every book closed, and ends the program when it asks for that.
void maintain(Shell& shell, const std::function<bool(Context&)>& tool)
{
    shell.close_idle_book();
    if (tool(shell.context()))
        shell.koniec_pracy();
}

void add_years_pad(ApplicationFrame& frame, Shell& shell)
{
    ui::Menu* pad = frame.add_pad(QString("&System %1 ").arg(ap_name), "Rozpoczęcie pracy z programem " + program());
    add_years(
        pad, shell, [&shell](int year) { shell.main_qal(year); },
        "Uruchomienie programu " + program() + " (system finansowo-księgowy)");
    pad->addSeparator();
    pad->add("&Zakończenie pracy", [&shell] { shell.koniec_pracy(); })
        ->setStatusTip("Wyjście z programu  " + program() + " - powrót do Windows");
}

void add_maintenance(ui::Menu* tools, Shell& shell)
{
    ui::Menu* maintenance = tools->add_menu("&Weryfikacja struktury programu");
    maintenance->menuAction()->setStatusTip(
        "Sprawdzenie wewnętrznej struktury przechowywanych informacji - TRYB SERWISOWY");

    // Turns a mode into an action that takes a year. The returned action holds its own copy of the
    // mode, as it lives on in the menu after this function ends; the year's folder is worked out
    // when the item is chosen.
    const auto of_year = [&shell](Maintenance mode) {
        return [&shell, mode](int year) {
            maintain(shell, [=](Context& context) { return check_sys(context, mode, context.root.year_folder(year)); });
        };
    };
    add_years(maintenance->add_menu("&Pliki indeksowe"), shell, of_year(Maintenance::reindex), "Indeksowanie");
    add_years(maintenance->add_menu("&Struktura baz danych"), shell, of_year(Maintenance::verify));
    add_years(maintenance->add_menu("Porządkowanie &wewnętrzne"), shell, of_year(Maintenance::tidy));

    // Separator and submenu appear if at least one game is plugged in; `add_slot` then leaves out
    // the one that is empty, so the submenu is never bare.
    if (const ShellSlots& plugs = shell.plugs(); plugs.game1 || plugs.game2) {
        maintenance->addSeparator();
        ui::Menu* games = maintenance->add_menu("&Rozrywka");
        add_slot(games, "&Biorytmy", plugs.game1);
        add_slot(games, "&Powinowactwa", plugs.game2);
    }
}

void add_tools_pad(ApplicationFrame& frame, Shell& shell)
{
    Context& context = shell.context();
    ui::Menu* pad =
        frame.add_pad("&Narzędzia pomocnicze", "Opcje pomocnicze możliwe do wykonania bez uruchomienia systemu");
    pad->add("&Otwarcie nowego roku księgi", [&shell] { maintain(shell, new_year); });
    pad->add("&Adres firmy obsługiwanej", [&context] {
        // Company and folder are looked up when the item is chosen, so they follow a working root
        // entered after the menu was built.
        firm_adr(context.installation, {context.company, context.root.p_main});
    });
    // Tested once, while building. The shell's slots are const, so the answer holds for as long as
    // the menu does.
    if (shell.plugs().imp_qal)
        pad->add("Import &danych do księgi", [&shell] {
            maintain(shell, [&shell](Context& context) { return import_into_book(context, shell.plugs().imp_qal); });
        });
    pad->addSeparator();
    pad->add("&Informacje o programie", [&shell, &context] {
        // Does not go through `maintain`: an idle book stays open behind the box, and a true
        // result alone ends the program.
        if (sys_info(context.installation, context.paths, context.root))
            shell.koniec_pracy();
    });
    add_maintenance(pad, shell);
    pad->add("&Kody dostępu",
             [&shell, &context] {
                 // With no book open the pointer is null, and `sys_kody` opens the one in
                 // `sys_dir` itself. An open book is used as it is and not closed first.
                 sys_kody(PrintedBy::of(context), context.open_book.get(), context.root.sys_dir,
                          shell.plugs().tev_help);
             })
        ->setStatusTip("Wprowadzanie indywidualnych haseł dostępu do programu");
}

} // namespace

// Adds to the pads that the frame already has, so a rebuild must clear them first, as
// `Shell::move_working_root` does.
void sys_menu(ApplicationFrame& frame, Shell& shell)
{
    add_years_pad(frame, shell);
    add_tools_pad(frame, shell);
    frame.add_pad("&Koniec", "Koniec pracy - powrót do systemu operacyjnego")
        ->add("&Zakończenie pracy programu", [&shell] { shell.koniec_pracy(); });
}

} // namespace qal
