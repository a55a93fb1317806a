#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "vat/registers.h"

namespace qal {

/// The list of registers with the fields of the current one, where registers are made, renamed and deleted.
class RegisterList {
public:
    /// `on_select` runs whenever a register has been made current, even the same one again.
    RegisterList(Book& book, ui::Handler on_select);
    RegisterList(const RegisterList&) = delete;

    /// The controls; to be placed in a window once.
    ui::Item layout() const;

    /// The current register as stored, whatever is being typed in the fields.
    const std::optional<VatRegister>& current() const { return current_; }
    /// Reads the list again and selects its current row, which ends any editing.
    void reload();
    /// Whether a register is being made or renamed.
    bool is_editing() const { return mode_ != Mode::viewing; }
    /// Offers to delete the current register, or not.
    void allow_deletion(bool allowed) { remove_->enabled(allowed); }

    /// The field of the register's number.
    ui::IntegerField* number() const { return number_; }
    ui::Handler on_number_change; ///< that field has changed, by typing or not

private:
    enum class Mode { viewing, adding, renaming };

    void select(const std::optional<Rejestr>& row);
    void show_fields(const Rejestr& row);
    void set_mode(Mode mode);
    void add();
    void rename();
    void remove();

    Book& book_;
    ui::Handler on_select_;
    std::optional<VatRegister> current_;
    Mode mode_ = Mode::viewing;

    ui::Grid<Rejestr>* list_;
    ui::IntegerField* number_ = ui::integer_field("pole_rejestr", 2);
    ui::TextField* kind_ = ui::text_field("pole_status", 1)->upper_case();
    ui::CheckBox* withdrawn_ = ui::check_box("ch_rewers", "rejestr VAT-u wycofanego");
    ui::TextField* name_ = ui::text_field("pole_nazwa", 50)->stretchy();
    ui::Button* rename_ = ui::button("bt_korekta", "korekta opisu", [this] { rename(); });
    ui::Button* add_ = ui::button("bt_nowy", "nowy rejestr", [this] { add(); });
    ui::Button* remove_ = ui::button("bt_usun", "usuń", [this] { remove(); });
};

} // namespace qal
