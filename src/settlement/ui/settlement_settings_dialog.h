#pragma once

#include "platform/ui/kit.h"
#include "settlement/ui/settlement_share.h"

namespace qal {

struct SettlementSettings;

/// `nal_opc`, "NALEŻNOŚCI I ZOBOWIĄZANIA - PARAMETRY": which accounts are settled and how.
class SettlementSettingsDialog : public ui::Dialog {
public:
    explicit SettlementSettingsDialog(const SettlementShare& share);

private:
    /// Runs `visit(field, setting)` for every text of the window and its setting.
    template <class Settings, class Visit>
    void each_text(Settings& settings, const Visit& visit) const;
    ui::Item row_of(const std::vector<ui::TextField*>& fields) const;
    void show_folder_state();
    void save();

    const SettlementShare share_;
    std::vector<ui::TextField*> charge_symbols_;
    std::vector<ui::TextField*> payment_symbols_;
    std::vector<ui::TextField*> receivables_;
    std::vector<ui::TextField*> payables_;
    std::vector<ui::TextField*> currencies_;
    ui::CheckBox* with_date_ = ui::check_box("ch_dat", "w powiązaniach uwzględnij datę dokumentu");
    ui::CheckBox* per_currency_ = ui::check_box("ch_wal", "włącz rozliczenia wielowalutowe");
    ui::TextField* service_folder_ = ui::text_field("pole_muv", 200)->stretchy();
    ui::Label* folder_state_ = ui::label("lab_err")->chars_wide(6);
};

} // namespace qal
