#pragma once

#include "ledger/ui/account_segments.h"
#include "ledger/ui/account_work.h"
#include "posting/file_documents.h"
#include "posting/ui/line_controls.h"

namespace qal {

/// The fields that show and correct the current line of a posting file. A value is stored when its field is left.
class FileLineEditor : public ui::Page {
public:
    explicit FileLineEditor(const AccountWork& work);

    /// `p_show_dek`: fills the fields; without a line they are empty and disabled.
    void show_line(const std::optional<Dekret>& line);
    /// Lets the user pick the line's account, and with it perhaps a settlement key; false when nothing was picked.
    bool pick_account();

    /// Gets the line after each change.
    std::function<void(const Dekret&)> line_changed;
    /// Gets the old and the new header of the line's document.
    std::function<void(const DocumentKey& from, const DocumentKey& to)> header_changed;
    /// Runs after the "?" button has set the account.
    ui::Handler account_picked;

private:
    template <class Field, class Member>
    void bind(Field* field, Member Dekret::*member);
    void bind_account();
    ui::Item layout_fields();

    void store(const Dekret& changed);
    void store_header();
    void store_account();
    void show_account(const Account& account);
    void pole_f2();

    const AccountWork work_;
    Dekret line_;
    Account account_; ///< the one in `pole_konto`, which the line may not have taken yet
    std::vector<ui::Handler> loaders_;

    ui::TextField* symbol_ = ui::text_field("pole_sym", 2);
    ui::TextField* document_ = ui::text_field("pole_dok", 30)->chars_wide(24);
    ui::DateField* date_ = ui::date_field("pole_dat");
    ui::TextField* description_ = ui::text_field("pole_opis_1", 50)->stretchy();
    ui::Label* description_length_ = ui::label("lab_opis_1")->chars_wide(2);
    ui::TextField* second_description_ = ui::text_field("pole_opis_2", 50)->stretchy();
    ui::Label* second_description_length_ = ui::label("lab_opis_2")->chars_wide(2);
    ui::TextField* key_symbol_ = ui::text_field("pole_sym_kor", 2);
    ui::TextField* key_document_ = ui::text_field("pole_dok_kor", 30)->chars_wide(24);
    ui::DateField* key_date_ = ui::date_field("pole_dat_kor");
    ui::DateField* due_date_ = ui::date_field("pole_dat_pl");
    ui::AmountField* amount_ = ui::amount_field("pole_kwota", "9999999999999.99");
    ui::TextField* side_ = side_field();
    AccountSegments segments_;
    ui::MaskedField* composed_ = ui::masked_field("pole_konto", "999-!!!!-!!!!!!")->read_only();
    ui::Label* account_name_ = ui::label("lab_konto")->stretchy();
    CategoryField first_category_;
    CategoryField second_category_;
};

} // namespace qal
