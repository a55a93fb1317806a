/*
 * Carries one user between a `Kod` record and ten entry fields, in both directions, without
 * checking what was typed. `value` and `set_details` have to cover the same fields, or one of them
 * would be lost between showing a user and reading the form back. Keystrokes in the login go to
 * the owner's handler, which can fill in the rest through `set_details` and leave the login alone.
 */
#include "shell/ui/user_form.h"

#include "platform/ui/controls.h"
#include "platform/values/text.h"
#include "shell/user.h"

namespace qal {
namespace {

void capitalise(ui::TextField* field)
{
    const QString text = field->text();
    // Replacing the text moves the cursor to the end, so without this a correction in the middle
    // of a name would jump there after one letter.
    const int cursor = field->cursorPosition();
    // Touches the first letter alone: "anna maria" becomes "Anna maria". An empty field stays
    // empty.
    field->setText(upper(text.left(1)) + text.mid(1));
    field->setCursorPosition(cursor);
}

QWidget* rights_legend()
{
    return ui::group("Uprawnienia",
                     ui::column({"A-administrator", "D-dyspozytor (kierownik)", "S-sprzedaż (doradca)",
                                 "Z-zakupy (magazynier)", "K-kasa", "B-bank", "M-mistrz", "R-recepcja", "U-uczeń",
                                 "G-gwarancje", "KL-zarządz.klientami", R"((przykład: "D,S,,Z"))"}));
}

} // namespace

UserForm::UserForm(ui::Handler login_typed) : Page("pg_uzytkownik")
{
    login_->on_typed(std::move(login_typed));
    show_fields({{&Kod::kod, login_}});
    for (ui::TextField* name : {first_name_, surname_})
        name->on_typed([name] { capitalise(name); });

    const ui::Item fields = ui::form({
        {"Identyfikator / login", login_},
        {"Imię", first_name_},
        {"Nazwisko", surname_},
        {"Nr.w kart.pracowników", employee_},
        {"Status dostępu (uprawnienia)", rights_},
        {"Numer kasy (jeśli korzysta)", cash_desk_},
        {"Informacje dodatkowe (fiszka pracownika)", info_},
        {"Folder bazowy", folder_},
        {"Definicja drukarek", printers_},
        {"N-ry magazynów (np. 01,02,MP) - HOB, WUD\nlub katalogów usług (np. 000,002) - JOX", stations_},
    });
    ui::fill(this, ui::row({ui::grow(fields), rights_legend()}), 0);
}

Kod UserForm::value() const
{
    // Record number, password and last login are not on the form and keep their defaults here, so
    // the result is no substitute for the stored record. Designated initialisers must follow the
    // order in which `Kod` declares its members.
    return {.kod = login_->value(),
            .imie = first_name_->value(),
            .nazwisko = surname_->value(),
            .nr_prac = employee_->value(),
            .acc_mod = rights_->value(),
            .kasa = cash_desk_->value(),
            .katalog = stations_->value(),
            .info = info_->value(),
            .folder = folder_->value(),
            .folder_prt = printers_->value()};
}

void UserForm::set_value(const Kod& user)
{
    login_->set_value(user.kod);
    set_details(user);
}

void UserForm::set_details(const Kod& user)
{
    first_name_->set_value(user.imie);
    surname_->set_value(user.nazwisko);
    employee_->set_value(user.nr_prac);
    rights_->set_value(user.acc_mod);
    cash_desk_->set_value(user.kasa);
    info_->set_value(user.info);
    // A blank folder is shown as the default of a fresh `User`, and `value` then returns that text
    // instead of the blank.
    folder_->set_value(is_blank(user.folder) ? User{}.has_folder : user.folder);
    printers_->set_value(user.folder_prt);
    stations_->set_value(user.katalog);
}

void UserForm::set_editable(bool editable)
{
    // Text and integer fields are different types, hence two lists. A new field must join one of
    // them, or it would stay open to typing while browsing.
    for (ui::TextField* field : {login_, first_name_, surname_, rights_, info_, folder_, printers_, stations_})
        field->read_only(!editable);
    for (ui::IntegerField* field : {employee_, cash_desk_})
        field->read_only(!editable);
}

} // namespace qal
