/*
 * Lays out the controls that choose accounts and turns their state into the selection, the trial
 * balance's conditions and the print style. Nothing is cached: the getters read the controls at
 * the moment of the call. Two change handlers set related boxes when an option is chosen.
 */
#include "reports/ui/selection_panel.h"

namespace qal {

SelectionPanel::MaskList::MaskList(ui::CheckBox* box, const QString& field_prefix) : box_(box)
{
    for (int number = 1; number <= 9; ++number)
        fields_.push_back(ui::masked_field(field_prefix + QString::number(number), "!!!-!!!!")->with("000-0000"));
}

ui::Item SelectionPanel::MaskList::layout() const
{
    std::vector<ui::Items> rows(3);
    // Three masks a row: index 4, the fifth field, falls in row 1, the middle one.
    for (size_t index = 0; index < fields_.size(); ++index)
        rows[index / 3].emplace_back(fields_[index]);
    return ui::column({box_, ui::table(rows)});
}

QStringList SelectionPanel::MaskList::masks() const
{
    QStringList masks;
    // A ticked box yields all nine values, including fields still at their initial 000-0000.
    if (box_->value()) {
        for (const ui::MaskedField* field : fields_)
            masks << field->value();
    }
    return masks;
}

SelectionPanel::SelectionPanel() : Page("wybor_kont")
{
    // Choosing the parallel measure ticks the box; going back to money leaves it ticked.
    measure_->on_change([this] {
        if (measure() == Measure::parallel)
            only_used_->set_value(true);
    });
    no_descriptions_->on_change([this] {
        if (no_descriptions_->value())
            addresses_->set_value(false);
    });
    QWidget* structure = ui::group("Struktura konta", ui::column({level_, mask_}));
    QWidget* filters = ui::group(
        "Filtry", ui::column({ui::row({"pomiń konta typu:", types_}), only_used_, only_with_balance_, measure_}));
    QWidget* captions = ui::group("Opis kont", ui::column({no_descriptions_, addresses_, add_bis_, only_bis_}));
    QWidget* exceptions = ui::group("Wyjątki", ui::row({expanded_.layout(), ui::space(24), collapsed_.layout()}));
    ui::fill(this, ui::column({ui::row({ui::grow(structure), ui::grow(filters), ui::grow(captions)}), exceptions}), 0);
}

AccountSelection SelectionPanel::selection() const
{
    // The option group counts from 0 and the levels from 1, so the first choice, synthetic
    // accounts, gives level 1. The print style must use the same shift.
    return {types_->value().trimmed(), mask_->value(),     level_->value() + 1,
            expanded_.masks(),         collapsed_.masks(), only_used_->value()};
}

TrialChoice SelectionPanel::trial_choice(Month month) const
{
    return {month, measure(), only_used_->value(), only_with_balance_->value(), only_bis_->value()};
}

ChartStyle SelectionPanel::style(const print::Letterhead& letterhead) const
{
    // The flag ops_drk is the opposite of its box: true unless descriptions are hidden.
    return {letterhead,
            level_->value() + 1,
            measure(),
            {.add_kb = add_bis_->value(), .use_kb = only_bis_->value(), .ops_drk = !no_descriptions_->value()}};
}

Measure SelectionPanel::measure() const
{
    return measure_->value() == 0 ? Measure::money : Measure::parallel;
}

} // namespace qal
