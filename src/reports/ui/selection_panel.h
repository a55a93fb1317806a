#pragma once

#include "platform/ui/kit.h"
#include "reports/account_selection.h"
#include "reports/ui/chart_layouts.h"

namespace qal {

/// The controls of the chart printouts that choose the accounts and the way they are named.
class SelectionPanel : public ui::Page {
public:
    SelectionPanel();

    AccountSelection selection() const;
    /// The conditions that only the trial balance knows.
    TrialChoice trial_choice(Month month) const;
    ChartStyle style(const print::Letterhead& letterhead) const;
    bool with_addresses() const { return addresses_->value(); }

private:
    /// A tick box with the nine masks that it switches on.
    class MaskList {
    public:
        MaskList(ui::CheckBox* box, const QString& field_prefix);
        ui::Item layout() const;
        /// The masks; none while the box is clear.
        QStringList masks() const;

    private:
        ui::CheckBox* box_;
        std::vector<ui::MaskedField*> fields_;
    };

    Measure measure() const;

    ui::OptionGroup* level_ =
        ui::option_group("opc_lev", {"konta syntetyczne", "analityka pierwszy poziom", "analityka drugi poziom"});
    ui::MaskedField* mask_ = ui::masked_field("pole_konto", "!!!-!!!!-!!!!!!")->with(no_mask);
    ui::TextField* types_ = ui::text_field("pole_tpk", 5)->upper_case();
    ui::CheckBox* only_used_ = ui::check_box("ch_obr", "pomiń konta bez obrotów", true);
    ui::CheckBox* only_with_balance_ = ui::check_box("ch_sal", "pomiń konta bez sald");
    MaskList expanded_{ui::check_box("ch_roz", "rozwiń konta"), "r_s"};
    MaskList collapsed_{ui::check_box("ch_pom", "pomiń rozwinięcie kont"), "p_s"};
    ui::OptionGroup* measure_ = ui::option_group("opc_waluta", {"PLN", "dewizy / ilości"}, Qt::Horizontal);
    ui::CheckBox* no_descriptions_ = ui::check_box("ch_op", "ukryj opisy kont");
    ui::CheckBox* addresses_ = ui::check_box("ch_adr", "dołącz dane adresowe");
    ui::CheckBox* add_bis_ = ui::check_box("ch_adb", "dołącz konta 'bis'");
    ui::CheckBox* only_bis_ = ui::check_box("ch_usb", "użyj wyłącznie kont 'bis'");
};

} // namespace qal
