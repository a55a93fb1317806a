#pragma once

#include "platform/ui/grid.h"
#include "settlement/payment_demand.h"
#include "settlement/ui/addressee_block.h"
#include "settlement/ui/settlement_share.h"

namespace qal {

/// `nal_wez`, "Wezwanie do zapłaty": a customer's overdue invoices less the open payments, at one of three levels,
/// printed with its copy and registered in the demands archive by its first print.
class PaymentDemandDialog : public ui::Dialog {
public:
    /// `lists` is a fresh analysis of the receivables account as of `as_of`, in złoty or in the analysed currency.
    PaymentDemandDialog(const SettlementShare& share, const AccountSettlement& lists, Date as_of);

private:
    ui::Item level_row();
    ui::Item letter_side();
    ui::Item lists_side();
    /// Sums both lists, and loads the first overdue invoice into the row fields.
    void show_amount();
    void load_invoice();
    void choose_level(int level);
    /// "popraw" and "dodaj".
    void edit_invoice(bool adding);
    void remove_row(ui::Grid<WezPart>* grid, std::vector<WezPart>& rows, const QString& question);
    void print();

    const SettlementShare share_;
    Account konto_;
    QString currency_;
    DateTime opened_;
    DemandLists lists_;
    int level_ = 1;
    Amount amount_;

    AddresseeBlock* addressee_;
    ui::Label* title_ = ui::label("LAB_TYT", demand_level(1).screen_title)->bold(14);
    std::array<ui::Button*, demand_levels> levels_{};
    ui::TextBox* text_1_ = ui::text_box("pole_info1");
    ui::TextBox* text_2_ = ui::text_box("pole_info2");
    ui::DateField* as_of_ = ui::date_field("pole_na_dzien");
    ui::AmountField* amount_field_ = ui::amount_field("pole_nasze")->read_only()->bold();
    ui::Grid<WezPart>* overdue_;
    ui::Grid<WezPart>* payments_;
    ui::TextField* invoice_document_ = ui::text_field("pole_fdok", 30);
    ui::TextField* invoice_symbol_ = ui::text_field("pole_fsym", 2)->upper_case()->chars_wide(3);
    ui::DateField* invoice_date_ = ui::date_field("pole_fdat");
    ui::DateField* invoice_due_ = ui::date_field("pole_ftrm");
    ui::AmountField* invoice_amount_ = ui::amount_field("pole_fkw", "9999999.99");
    ui::CheckBox* separate_copy_ = ui::check_box("ch_kart", "kopia na osobnej kartce", true);
    ui::CheckBox* registering_ = ui::check_box("ch_rej", "zarejestruj w archiwum", true);
    ui::DateField* prepared_ = ui::date_field("pole_data");
    ui::Button* print_;
};

} // namespace qal
