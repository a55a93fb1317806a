/*
 * Wraps the operations that change a whole book in questions, locks and messages. `check_sys` and
 * `import_into_book` demand that no book be open, and their true result tells the caller to end
 * the program. Packing and re-sorting work on the open book instead, after taking it alone, and
 * answer with text for the console. Repair locks the folder of the damaged file for itself.
 */
#include "shell/ui/maintenance.h"

#include "platform/files/files.h"
#include "platform/ui/kit.h"
#include "platform/values/error.h"
#include "shell/context.h"
#include "shell/new_year.h"
#include "shell/repair.h"
#include "shell/structure.h"
#include "shell/tables/catalogue.h"

#include <QFileInfo>

namespace qal {
namespace {

constexpr auto book_in_use = "Błąd: Księga jest używana przez inną kopię programu.";

// Only reindexing can hand back a refusal; for the other modes the result is success once
// `wer_struc` returns. `tidy` runs it with validation off.
Result<> run_maintenance(Maintenance mode, const QString& folder)
{
    ui::WaitLine wait("Testowanie systemu... C Z E K A J...");
    if (mode == Maintenance::reindex)
        return reindex(folder, wait.progress());
    wer_struc(folder, mode == Maintenance::verify ? Validation::on : Validation::off, wait.progress());
    return {};
}

Repair repair_alone(const Context& context, const QString& folder)
{
    ui::WaitLine wait("C Z E K A J . . . trwa synchronizacja danych");
    // The lock has to live until `repair_book` has returned, which the named local ensures; an
    // unnamed temporary would be released at once.
    const FileLock alone = Book::lock(folder, FileLock::Mode::exclusive);
    return repair_book(folder, context.clock.now(), wait.progress());
}

void report_repair(const QString& file, const Repair& repair)
{
    const QString text = "Plik: " + file + " został naprawiony, kopia dostępna jest w pliku: " + repair.backup;
    if (repair.incomplete.isEmpty())
        return ui::message(text, "Gotowe...", 10);
    ui::message(text + "\n\nCzęści danych nie udało się odczytać z tabel: " + repair.incomplete.join(", ") +
                    ".\nSprawdź księgę i użyj opcji 'Odtwórz księgę' albo wróć do własnej kopii zapasowej.",
                "UWAGA", 0, ui::Icon::warning);
}

/// Runs the operation and says how it went; true when it was done and the program should end.
bool maintain_and_report(Maintenance mode, const QString& folder)
{
    if (const auto done = run_maintenance(mode, folder); !done) {
        ui::message(done.refusal());
        return false;
    }
    ui::message("Operacja zakończona, uruchom program ponownie...", "Gotowe...", 10);
    return true;
}

} // namespace

bool require_no_open_book(const Context& context)
{
    if (context.open_book)
        ui::message("Pozamykaj najpierw aktywne okna programu a potem spróbuj ponownie...", "Operacja niedostępna");
    return !context.open_book;
}

bool check_sys(Context& context, Maintenance mode, QString folder)
{
    if (!require_no_open_book(context))
        return false;
    const auto forced = take_forced_year(context.root, context.clock.today().year());
    // Declining the forced year leaves the folder that the caller asked for.
    if (forced && ui::ask("Wymuszono rok: " + QString::number(*forced), "Jesteś pewien?"))
        folder = context.root.year_folder(*forced);
    // Set before the question, so the root points at this folder even after a "no". Reindexing
    // starts without asking; for the other modes the question shows the folder's last four
    // characters as the year, "2024" for a path ending in "/2024".
    context.root.sys_dir = folder;
    if (mode != Maintenance::reindex &&
        !ui::ask("Weryfikacja struktury bazy danych (rok księgi - " + folder.right(4) + "), mogę rozpocząć?",
                 folder + '/', {.seconds = 10}))
        return false;
    return maintain_and_report(mode, folder);
}

bool offer_missing_book(Context& context, int year)
{
    const QString folder = context.root.year_folder(year);
    if (!ui::ask(QString("W folderze roku %1 nie ma księgi.\nCzy założyć w nim nową księgę?").arg(year), folder + '/'))
        return false;
    context.root.sys_dir = folder;
    // Goes past `check_sys`, since the user has already agreed to this folder: there is no second
    // question and no forced year.
    if (!maintain_and_report(Maintenance::verify, folder))
        return false;
    // As new a book as one the new-year tool makes, so the rates kept current the year before carry on here too.
    ui::guarded([&] { take_over_interest_periods(context.root, year); });
    return true;
}

bool import_into_book(Context& context, const std::function<void(Context&)>& dialog)
{
    if (!require_no_open_book(context))
        return false;
    // The dialog reports nothing back, so the result is true even when the user left it early.
    dialog(context);
    ui::message("Operacja zakończona, uruchom program ponownie...", "Gotowe...", 10);
    return true;
}

QString offer_packing(Book& book)
{
    if (!ui::ask("Jesteś gotów? To nie potrwa zbyt długo i chyba jest bezpieczne. :)", "Pytanie...",
                 {.default_no = true}))
        return {};
    // Taken after the question, so that the book is not held while the user thinks, and kept until
    // the packing has ended.
    const auto alone = book.take_alone();
    if (!alone)
        return book_in_use;
    const ui::WaitLine wait("Poczekaj chwilę, bo jeśli nikt inny nie korzysta z programu to zrobię trochę porządku");
    pack_dat(book);
    return "Wykonano";
}

QString one_sort(Book& book, const QString& table)
{
    // An unknown name is answered before the book is taken, so a typing error never touches other
    // copies.
    const AnyTable* found = find_table(table);
    if (!found)
        return "Błąd: Nie ma takiej tabeli: " + table;
    const auto alone = book.take_alone();
    if (!alone)
        return book_in_use;
    // Names are compared by content, as equal C strings may have different addresses. A table
    // without tags rebuilds nothing and still answers "Wykonano".
    for (const AnyTag& tag : def_tagi()) {
        if (qstrcmp(tag.table.name, found->name) != 0)
            continue;
        ui::message(QString("sortuję %1 wg %2").arg(found->name, tag.name), "Indeksowanie");
        const ui::WaitLine wait("Testowanie systemu... C Z E K A J...");
        rebuild_tag(book, tag);
    }
    return "Wykonano";
}

void napraw(const Context& context, const Error& damage)
{
    if (!ui::ask("Prawdopodobnie poważne uszkodzenie jednej z tabel bazy danych - czy mam spróbować dokonać naprawy? "
                 "Bez tego i tak nie da się pracować...\n\n" +
                     damage.text() +
                     "\n\nJeśli nie masz w tej chwili wyłączności na dostęp do tej tabeli to odpowiedz 'NIE' i spróbuj "
                     "ponownie, po uzyskaniu go...",
                 "Wymagany wyłączny dostęp do bazy danych i zapas miejsca na dysku w celu zrobienia kopii zapasowej "
                 "uszkodzonej tabeli..."))
        return;
    if (!file_exists(damage.path()))
        return ui::message(nic_z_tego("Brak wskazanej tabeli... Skontaktuj się z autorem programu..."));

    try {
        // The folder to lock comes from the file's path: "/q/2024/a.dbf" gives "/q/2024". An
        // `Error` thrown by the locking or the repair ends in the message below.
        report_repair(damage.path(), repair_alone(context, QFileInfo(damage.path()).path()));
    } catch (const Error& failure) {
        ui::message("Naprawa nie powiodła się, uszkodzony plik pozostał bez zmian.\n\n" + failure.text(),
                    "Nic z tego...", 0, ui::Icon::stop);
    }
}

} // namespace qal
