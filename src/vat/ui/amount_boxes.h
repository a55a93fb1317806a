#pragma once

#include "platform/ui/kit.h"
#include "vat/splits.h"

namespace qal {

/// The gross of an entry, a row of boxes for each rate, and the totals. Typing in a box spreads the rest of the gross.
class AmountBoxes {
public:
    AmountBoxes();
    AmountBoxes(const AmountBoxes&) = delete;

    /// The rows and the totals; to be placed in a window once, as is the gross box.
    ui::Item layout() const;

    const VatAmounts& value() const { return amounts_; }
    /// Shows other amounts.
    void set_value(const VatAmounts& amounts);
    /// The same as a change by the user.
    void change(const VatAmounts& amounts);

    /// Which rates have a row and which of them can be typed. Amounts without a row still count in the totals.
    void set_rates(const RateSet& shown, const RateSet& typable);
    /// The gross box.
    ui::AmountField* gross() const { return gross_; }

    Spreading spreading;
    ui::Handler on_change;
    ui::Handler on_gross_typed; ///< at first spreads the gross
    std::function<void(Rate)> on_label_double_click;

private:
    struct RateRow {
        ui::AmountField* net;
        ui::Label* label;
        ui::AmountField* vat; ///< null for a rate that is not taxed
    };

    RateRow make_row(Rate rate);

    VatAmounts amounts_;
    ui::AmountField* gross_ = ui::amount_field("pole_brutto")->bold();
    std::vector<RateRow> rows_;
    ui::AmountField* net_total_ = ui::amount_field("pole_netto")->read_only();
    ui::AmountField* vat_total_ = ui::amount_field("pole_vat")->read_only();
};

} // namespace qal
