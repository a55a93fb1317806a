#pragma once

#include "platform/ui/grid.h"
#include "settlement/balance_confirmation.h"
#include "settlement/ui/addressee_block.h"
#include "settlement/ui/settlement_share.h"

namespace qal {

/// `nal_pts`, "Potwierdzenie salda": the letter that asks a contractor to confirm the account's balance as of a day,
/// with or without the entries that make it up.
class BalanceConfirmationDialog : public ui::Dialog {
public:
    /// `lists` is a fresh analysis of the account as of `as_of`.
    BalanceConfirmationDialog(const SettlementShare& share, SettlementKind kind, const AccountSettlement& lists,
                              Date as_of);

private:
    ui::Item letter_side();
    ui::Item list_side();
    /// Sums the list and shows on whose side the balance stands.
    void show_balance();
    void load_row();
    /// "zapisz" beside "Dokument": corrects the row for this letter only.
    void correct_row();
    void print();

    const SettlementShare share_;
    SettlementKind kind_;
    Account konto_;
    QString account_name_;
    Date as_of_;
    std::vector<ConfirmationRow> rows_;
    ConfirmedBalance balance_;
    std::optional<size_t> loaded_;

    AddresseeBlock* addressee_;
    ui::TextBox* text_1_ = ui::text_box("pole_info1");
    ui::TextBox* text_2_ = ui::text_box("pole_info2");
    ui::AmountField* ours_ = ui::amount_field("pole_nasze")->read_only();
    ui::AmountField* theirs_ = ui::amount_field("pole_wasze")->read_only();
    ui::Grid<ConfirmationRow>* list_;
    ui::TextField* symbol_ = ui::text_field("pole_sym", 2)->upper_case()->chars_wide(3);
    ui::TextField* document_ = ui::text_field("pole_dok", 20);
    ui::DateField* date_ = ui::date_field("pole_dat");
    ui::DateField* prepared_ = ui::date_field("pole_data");
    ui::CheckBox* without_specification_ = ui::check_box("ch_spec", "nie drukuj specyfikacji salda");
    ui::CheckBox* settlement_only_ = ui::check_box("ch_rozl", "wydrukuj rozliczenie a nie potwierdzenie salda");
    ui::Button* print_;
};

} // namespace qal
