/*
 * Builds a window around one journal line, whose input fields, labels and buttons are created by
 * member initialisers before the constructor's body runs. The opener passes a view flag, a
 * category picker and a handler through `Surroundings`, so the window needs to know nothing of the
 * page behind it. The line comes by value, while the book is held by reference and must outlive
 * the window. The two buttons lead to `save()` and `delete_or_restore()`.
 */
#pragma once

#include "ledger/ui/main_window_slots.h"
#include "platform/ui/kit.h"
#include "shell/tables/journal.h"

namespace qal {

class Book;
struct User;

/// `pok_dek`: one journal line with its document's totals; corrects the line, deletes or restores the document.
class PokDek : public ui::Window {
public:
    /// What the view needs of whoever opens it.
    struct Surroundings {
        bool with_deleted = false;
        CategoryPicker pick_category;
        ui::Handler changed; ///< told after each write
    };

    // No member keeps `user`, so whatever depends on the user has to be settled while the
    // constructor runs.
    PokDek(Book& book, const User& user, Zapis line, Surroundings surroundings);

private:
    /// The code of one type of category, with its picker button and its description.
    struct Category {
        // Has to stay the first member: the initialisers below build their names from it, in order
        // of declaration. Type "1" gives `pole_kat1` and `lab_kat1`.
        QString type;
        ui::TextField* code = ui::text_field("pole_kat" + type, 7)->upper_case();
        // Null until a button is assigned, unlike the field and the label, which exist from the
        // start.
        ui::Button* pick = nullptr;
        ui::Label* description = ui::label("lab_kat" + type);
    };

    void escape() override { close(); }

    ui::Item fields();
    ui::Item category_row(Category& category);
    void show_line();
    void show_descriptions();
    void show_totals();
    void set_correcting(bool on);
    Zapis typed_line() const;
    void save();
    void pick_category(const Category& category);
    void delete_or_restore();
    // A line that is itself deleted counts as well, so the window can deal with it even when the
    // opener's view hides deleted rows.
    bool sees_deleted() const { return surroundings_.with_deleted || line_.deleted; }

    Book& book_;
    Zapis line_;
    const Surroundings surroundings_;

    ui::TextField* reference_ = ui::text_field("pole_zapis", 12)->read_only();
    ui::IntegerField* number_ = ui::integer_field("pole_numer", 6);
    ui::TextField* symbol_ = ui::text_field("pole_symbol", 2)->upper_case();
    ui::TextField* document_ = ui::text_field("pole_dokument", 30);
    ui::DateField* issued_ = ui::date_field("pole_z_dnia");
    ui::DateField* posted_ = ui::date_field("pole_data");
    ui::MaskedField* account_ = ui::masked_field("pole_konto", "999-!!!!-!!!!!!");
    ui::Label* account_name_ = ui::label("lab_konto");
    ui::AmountField* amount_ = ui::amount_field("pole_kwota", "999,999,999,999.99");
    ui::TextField* side_ = ui::text_field("pole_strona", 2)->upper_case();
    ui::TextField* description_ = ui::text_field("pole_opis", 50);
    ui::TextField* description_2_ = ui::text_field("pole_opis_2", 50);
    ui::TextField* key_symbol_ = ui::text_field("pole_symbol_k", 2)->upper_case();
    ui::TextField* key_document_ = ui::text_field("pole_dokument_k", 30);
    ui::DateField* key_date_ = ui::date_field("pole_z_dnia_k");
    ui::DateField* due_ = ui::date_field("pole_data_plat");
    Category category_1_{"1"};
    Category category_2_{"2"};
    ui::QuantityField* quantity_ = ui::quantity_field("pole_ilosc", "999,999,999,999.999");
    ui::TextField* currency_ = ui::text_field("pole_waluta", 3)->upper_case();
    ui::TextField* outside_id_ = ui::text_field("pole_ext_id", 15);
    ui::CheckBox* instalment_ = ui::check_box("ch_rat", "znacznik \"ratalna\"");
    ui::Label* debit_ = ui::label("lab_wn")->right_aligned()->bold()->chars_wide(16);
    ui::Label* credit_ = ui::label("lab_ma")->right_aligned()->bold()->chars_wide(16);
    ui::Label* debit_excess_ = ui::label("lab_dif_wn")->right_aligned()->text_colour(ui::colour::red)->chars_wide(16);
    ui::Label* credit_excess_ = ui::label("lab_dif_ma")->right_aligned()->text_colour(ui::colour::red)->chars_wide(16);
    ui::Button* save_ = ui::button("bt_zapisz", "Zapisz", [this] { save(); });
    // Starts without a caption, because the same button and handler serve both deleting and
    // restoring.
    ui::Button* delete_ = ui::button("bt_del", {}, [this] { delete_or_restore(); });
};

} // namespace qal
