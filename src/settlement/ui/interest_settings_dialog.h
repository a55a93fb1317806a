#pragma once

#include "platform/ui/kit.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/settlement_settings.h"

namespace qal {

/// `not_opc`, "Wartości odsetek": the rate periods of statutory interest and the texts of an interest note.
class InterestSettingsDialog : public ui::Dialog {
public:
    explicit InterestSettingsDialog(const SettlementShare& share);

private:
    void show_periods(const InterestSettings::Periods& periods);
    InterestSettings::Periods typed_periods() const;
    /// The arrows: every period one row up (`by` −1) or down (+1), the row left over empty.
    void shift(int by);
    void save();
    void restore_defaults();

    struct PeriodRow {
        ui::DateField* od;
        ui::DateField* to;
        ui::DecimalField<2>* rate;
    };

    const SettlementShare share_;
    std::vector<PeriodRow> rows_;
    ui::TextBox* header_ = ui::text_box("pole_ngl")->lines_high(3);
    ui::TextBox* footer_ = ui::text_box("pole_stp")->lines_high(6);
    ui::TextField* address_ = ui::text_field("pole_adr", 200)->stretchy();
};

} // namespace qal
