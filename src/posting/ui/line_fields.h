#pragma once

#include "ledger/ui/account_segments.h"
#include "platform/ui/kit.h"
#include "posting/line_entry.h"
#include "posting/settlement_pick.h"
#include "posting/ui/line_controls.h"
#include "shell/program_state.h"

namespace qal {

struct LineDescriptions;

/// The fields in which one line of a document is typed. They keep their values from one line to the next.
class LineFields {
public:
    /// Exchange rates are taken from before the day in `document_date`; `descriptions` are what the digits 1 to 6
    /// stand for.
    LineFields(Book& book, const LineDescriptions& descriptions, PostingDefaults& defaults,
               const ui::DateField& document_date);

    /// The fields laid out in the order of typing; `pick_settled` is the button beside the settlement key.
    ui::Item layout(ui::Button* pick_settled);

    /// The line as typed.
    Dokum value() const;
    /// Loads a line for correction.
    void set_value(const Dokum& line);
    /// Fills the three fields of the settlement key.
    void set_key(const PickedKey& key);
    /// The composed account.
    Account account() const { return account_.value(); }
    /// Looks the account up again as it stands in the fields.
    void look_account_up();
    /// Where a line begins: the account's first segment.
    ui::MaskedField* first_account_field() const { return account_.field(1); }
    /// Moves the focus to where a line begins.
    void focus_account() { first_account_field()->focus(); }

    ui::TextField* const side = side_field()->with("WN");
    ui::AmountField* const amount = ui::amount_field("pole_kwota", "999999999999.99");
    ui::TextField* const second_description = ui::text_field("pole_opis_2", 25);
    ui::TextField* const key_symbol = ui::text_field("pole_symbol_k", 2)->upper_case();
    ui::TextField* const key_document = ui::text_field("pole_dokument_k", 30);
    ui::DateField* const key_date = ui::date_field("pole_z_dnia_k");

private:
    void handle_parallel_entry();
    void follow_account();
    void look_up_rate();

    Book& book_;
    const LineDescriptions& descriptions_;
    PostingDefaults& defaults_;
    const ui::DateField& document_date_;
    bool material_ = false;
    AccountSegments account_;
    ui::MaskedField* composed_ = ui::masked_field("pole_konto", "999-!!!!-!!!!!!")->read_only();
    ui::TextBox* account_names_ = ui::text_view("pole_nazwa")->lines_high(3);
    ui::QuantityField* quantity_ = ui::quantity_field("pole_ilosc", "99999999999.999");
    ui::Label* unit_caption_ = ui::label("lab_wal_opis")->chars_wide(6)->right_aligned();
    ui::Combo* unit_ = ui::combo("pole_waluta")->chars_wide(8);
    ui::Label* price_caption_ = ui::label("lab_kurs_opis")->chars_wide(17)->right_aligned();
    ui::DecimalField<Price::places>* price_ = ui::decimal_field<Price::places>("pole_cena", "99.999999");
    ui::Label* price_unit_ = ui::label("lab_kurs")->chars_wide(7);
    ui::TextField* description_ = ui::text_field("pole_opis", 25);
    std::array<CategoryField, 2> categories_;
};

} // namespace qal
