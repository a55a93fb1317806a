/*
 * Parameters go from algorithm_ into the grid on one press of the button, and back with a save on
 * the next. The current view, not the caption, decides which press it is. Until the second press
 * the typed values live in the grid alone, and drop_edits() or forget() discards them.
 */
#include "reports/ui/algorithm_parameters_panel.h"

namespace qal {

AlgorithmParametersPanel::AlgorithmParametersPanel(OpenAlgorithm& algorithm) : algorithm_(algorithm)
{
    grid_->set_columns(
        {ui::Column<ParameterRow>("Numer", 60, &ParameterRow::pozycja, ui::Align::centre),
         ui::Column<ParameterRow>("Nazwa", 300, &ParameterRow::nazwa)
             .editable(60,
                       [](ParameterRow& row, const QString& typed) {
                           row.nazwa = typed.trimmed();
                           return true;
                       }),
         ui::Column<ParameterRow>(
             "Wartość", 160, [](const ParameterRow& row) { return Number(row.wartosc); }, ui::Align::right)
             .editable(20, [](ParameterRow& row, const QString& typed) {
                 // A decimal comma is accepted by turning it into a point, so 12,5 is parsed as
                 // 12.5. Text that is no number returns false and leaves the row's value
                 // unchanged.
                 const auto number = parse_number(QString(typed).replace(u',', u'.'), 5);
                 if (number)
                     row.wartosc = Decimal<5>(*number);
                 return number.has_value();
             })});
    button_->on_click([this] { parameters_button(); });
    grid_->shown(false);
}

void AlgorithmParametersPanel::parameters_button()
{
    AlgorithmParameters& parameters = algorithm_.parameters;
    if (algorithm_.view != AlgorithmView::parameters) {
        std::vector<ParameterRow> rows;
        // Positions count from 1 and the arrays from 0: index 0 becomes position 1, and saving
        // subtracts the 1 again.
        for (int index = 0; index < parameter_count; ++index)
            rows.push_back({index + 1, parameters.zp_n[size_t(index)], parameters.zp[size_t(index)]});
        grid_->set_rows(std::move(rows));
        algorithm_.show(AlgorithmView::parameters);
        button_->setText("zapisz");
        button_->back_colour(ui::colour::green);
        return;
    }
    plain_button();
    for (const ParameterRow& row : grid_->rows()) {
        parameters.zp_n[size_t(row.pozycja - 1)] = row.nazwa;
        parameters.zp[size_t(row.pozycja - 1)] = row.wartosc;
    }
    // The grid may be cleared only after the loop has copied its rows back.
    grid_->clear();
    algorithm_.save_parameters();
    algorithm_.show(AlgorithmView::definitions);
}

void AlgorithmParametersPanel::drop_edits()
{
    if (algorithm_.view != AlgorithmView::parameters)
        return;
    plain_button();
    // Nothing is copied to algorithm_.parameters, so the next opening shows the values from before
    // the typing.
    grid_->clear();
    algorithm_.show(AlgorithmView::definitions);
}

void AlgorithmParametersPanel::forget()
{
    grid_->clear();
    plain_button();
}

void AlgorithmParametersPanel::reset_caption()
{
    button_->setText("parametry");
}

void AlgorithmParametersPanel::plain_button()
{
    reset_caption();
    button_->back_colour({});
}

// Reads the grid, so a printout includes values typed but not yet saved. A row with a name and a
// zero value stays; one with neither is dropped.
std::vector<ParameterRow> AlgorithmParametersPanel::named() const
{
    std::vector<ParameterRow> named;
    for (const ParameterRow& row : grid_->rows())
        if (!row.nazwa.isEmpty() || !row.wartosc.is_zero())
            named.push_back(row);
    return named;
}

} // namespace qal
