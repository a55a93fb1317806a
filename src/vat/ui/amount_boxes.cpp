/*
 * Keeps a set of VAT amounts in step with the boxes that show it. Typing in a box computes new
 * amounts from the held ones and sends them through change, which stores and shows them and then
 * calls on_change. set_value does the same without that call, for amounts that come from the
 * program. rows_ is filled in the order of all_rates, and index_of(rate) relies on this to find a
 * row.
 */
#include "vat/ui/amount_boxes.h"

namespace qal {
namespace {

// Showing a box its own value again would reformat what is half typed.
void show_amount(ui::AmountField* box, Amount amount)
{
    // The box is null for the VAT of an untaxed rate, so set_value can pass both boxes of a row
    // without asking.
    if (box && box->value() != amount)
        box->set_value(amount);
}

} // namespace

AmountBoxes::AmountBoxes() : on_gross_typed([this] { change(with_gross(gross_->value(), spreading)); })
{
    // Calls through the member at the time of typing, so a handler that an owner assigns later
    // replaces the default one.
    gross_->on_typed([this] { on_gross_typed(); });
    for (Rate rate : all_rates)
        rows_.push_back(make_row(rate));
}

AmountBoxes::RateRow AmountBoxes::make_row(Rate rate)
{
    const QString key = rate_key(rate);
    ui::AmountField* net = ui::amount_field("pole_n" + key);
    // amounts_ and spreading are read when the user types, not when the row is made, so a
    // spreading set after construction counts.
    net->on_typed([=, this] { change(with_net(amounts_, rate, net->value(), spreading)); });

    ui::AmountField* vat = is_taxed(rate) ? ui::amount_field("pole_v" + key) : nullptr;
    if (vat)
        vat->on_typed([=, this] { change(with_vat(amounts_, rate, vat->value(), spreading)); });

    ui::Label* label = ui::label("lab_" + key, rate_caption(rate))->centred();
    label->on_double_click([=, this] { on_label_double_click(rate); });
    return {net, label, vat};
}

ui::Item AmountBoxes::layout() const
{
    std::vector<ui::Items> lines{{"netto:", {}, "VAT:"}};
    for (const RateRow& row : rows_)
        lines.push_back({row.net, row.label, row.vat});
    lines.push_back({net_total_, "razem", vat_total_});
    return ui::table(lines);
}

void AmountBoxes::set_value(const VatAmounts& amounts)
{
    amounts_ = amounts;
    show_amount(gross_, amounts.gross);
    for (Rate rate : all_rates) {
        show_amount(rows_[index_of(rate)].net, amounts[rate].net);
        show_amount(rows_[index_of(rate)].vat, amounts[rate].vat);
    }
    net_total_->set_value(amounts.net());
    vat_total_->set_value(amounts.vat());
}

void AmountBoxes::change(const VatAmounts& amounts)
{
    // The amounts are stored first, because a handler of on_change may ask for value(), as the
    // entry form does to test the balance.
    set_value(amounts);
    on_change();
}

void AmountBoxes::set_rates(const RateSet& shown, const RateSet& typable)
{
    for (Rate rate : all_rates) {
        const RateRow& row = rows_[index_of(rate)];
        // A rate that is shown but not typable keeps its boxes on view, disabled.
        row.label->shown(shown.contains(rate));
        for (ui::AmountField* box : {row.net, row.vat})
            if (box)
                box->shown(shown.contains(rate))->enabled(typable.contains(rate));
    }
}

} // namespace qal
