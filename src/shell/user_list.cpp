/*
 * Adds, edits and blocks the users of a book. Adding and editing share `take_details`, which
 * leaves the login and password alone, and changes to an existing row go through `change_user`,
 * which throws when the row is gone.
 */
#include "shell/user_list.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/login.h"

namespace qal {
namespace {

void take_details(Kod& user, const Kod& details)
{
    user.imie = details.imie;
    user.nazwisko = details.nazwisko;
    user.nr_prac = details.nr_prac;
    user.acc_mod = details.acc_mod;
    user.kasa = details.kasa;
    user.info = details.info;
    user.katalog = details.katalog;
    user.folder = base_folder(details.folder);
    user.folder_prt = details.folder_prt;
}

void change_user(Book& book, RecordNo user, const std::function<void(Kod&)>& edit)
{
    if (!book.change(KODY, user, edit))
        throw Error(ErrorKind::missing, "Tego użytkownika nie ma już w księdze.", book.path());
}

} // namespace

void drop_nameless_user(Book& book)
{
    // Looks at the first row in login order only, so one call drops at most one row.
    if (const auto first = book.rows(kody).first(); first && is_blank(first->kod))
        book.remove(KODY, first->recno);
}

Result<Kod> add_user(Book& book, const Kod& details)
{
    // The login is trimmed and put in capitals before the search below, so " jan " meets an
    // existing "JAN".
    Kod user{.kod = upper(details.kod.trimmed())};
    if (user.kod.isEmpty())
        return nic_z_tego("Musisz podać identyfikator...", &Kod::kod);
    take_details(user, details);

    // The search and the insert share one write transaction, so that no other copy can take the
    // login between them.
    Transaction transaction = book.write();
    if (find_user(book, user.kod))
        return Refusal{"Wciśnij ENTER...", "Podałeś istniejący identyfikator..."};
    user.recno = book.insert(KODY, user);
    transaction.commit();
    return user;
}

void edit_user(Book& book, RecordNo user, const Kod& details)
{
    change_user(book, user, [&](Kod& row) { take_details(row, details); });
}

void clear_password(Book& book, RecordNo user)
{
    change_user(book, user, [](Kod& row) { row.pasword.clear(); });
}

void block_user(Book& book, RecordNo user)
{
    change_user(book, user, [](Kod& row) { row.acc_mod = blocked_mark; });
}

} // namespace qal
