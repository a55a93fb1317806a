/*
 * Loads the whole user table of a book, turns each row into a line of a nine-column table and
 * prints it under the letterhead, with the system's name in the title.
 */
#include "shell/ui/users_print.h"

#include "platform/print/report.h"
#include "shell/book.h"
#include "shell/identity.h"
#include "shell/tables/users.h"
#include "shell/ui/letterhead.h"

namespace qal {

void print_users(const PrintedBy& printer, const Book& book)
{
    const std::vector<Kod> users = book.rows(kody).all();
    const print::Table table{
        .columns = {print::number("Lp."), print::label("Login"), print::label("Imię"), print::text("Nazwisko"),
                    print::number("Nr prac."), print::label("Uprawnienia"), print::text("Stanowiska"),
                    print::text("Folder bazowy"), print::label("Ostatnie logowanie")},
        .rows = print::rows_of(users,
                               [](const Kod& user, qint64 ordinal) {
                                   // Values meet their headings by position alone, so a new column
                                   // needs its value at the same place here: `acc_mod` falls under
                                   // "Uprawnienia", `katalog` under "Stanowiska". The `pasword`
                                   // field must stay out.
                                   return print::Row{{ordinal, user.kod, user.imie, user.nazwisko, user.nr_prac,
                                                      user.acc_mod, user.katalog, user.folder, user.log_in}};
                               }),
    };
    print::to_printer({.layout = "dr_kody",
                       .letterhead = letterhead(printer),
                       .title = QString("Lista użytkowników systemu ") + glob_sys,
                       .blocks = {table}});
}

} // namespace qal
