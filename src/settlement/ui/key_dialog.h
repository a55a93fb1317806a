#pragma once

#include "platform/ui/kit.h"
#include "settlement/key.h"

namespace qal {

/// `get_trn`, "KOD TRANSAKCJI": asks for the key under which lines are connected.
class KeyDialog : public ui::Dialog {
public:
    explicit KeyDialog(const SettlementKey& offered);

    /// The confirmed key; nothing when the user cancelled or left the symbol empty.
    std::optional<SettlementKey> choice() const { return choice_; }

private:
    void confirm();

    std::optional<SettlementKey> choice_;
    ui::TextField* symbol_ = ui::text_field("pole_sym", 2)->upper_case();
    ui::TextField* document_ = ui::text_field("pole_dok", 30)->stretchy();
    ui::DateField* date_ = ui::date_field("pole_dat");
};

} // namespace qal
