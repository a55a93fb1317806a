#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/window.h"
#include "shell/tables/users.h"

namespace qal {

/// The fields of one user in the user administration.
class UserForm : public ui::Page {
public:
    /// `login_typed` hears of each keystroke in the login field.
    explicit UserForm(ui::Handler login_typed);

    /// The user as typed.
    Kod value() const;
    /// Shows a user.
    void set_value(const Kod& user);
    /// Shows all of a user but the login, which is being typed.
    void set_details(const Kod& user);
    /// Changes the rights field alone.
    void set_rights(const QString& rights) { rights_->set_value(rights); }
    /// Lets the fields be typed into, or not.
    void set_editable(bool editable);

private:
    ui::TextField* login_ = ui::text_field("pole_ident", 4)->upper_case()->chars_wide(7);
    ui::TextField* first_name_ = ui::text_field("pole_imie", 12)->stretchy();
    ui::TextField* surname_ = ui::text_field("pole_nazwisko", 25)->stretchy();
    ui::IntegerField* employee_ = ui::integer_field("pole_prac", 6);
    ui::TextField* rights_ = ui::text_field("pole_stat", 12)->upper_case()->stretchy();
    ui::IntegerField* cash_desk_ = ui::integer_field("pole_kasa", 2);
    ui::TextField* info_ = ui::text_field("pole_info", 200)->stretchy();
    ui::TextField* folder_ = ui::text_field("pole_folder", 200)->stretchy();
    ui::TextField* printers_ = ui::text_field("pole_fol_prt", 200)->stretchy();
    ui::TextField* stations_ = ui::text_field("pole_magazyn", 200)->stretchy();
};

} // namespace qal
