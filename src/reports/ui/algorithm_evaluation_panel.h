#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "reports/algorithm_evaluation.h"
#include "reports/ui/algorithm_layouts.h"
#include "reports/ui/algorithm_parameters_panel.h"
#include "reports/ui/open_algorithm.h"
#include "shell/tables/reports.h"

#include <optional>
#include <vector>

namespace qal {

/// The evaluation of the open algorithm: a button for each month of the fiscal year and one for the whole year, the
/// choice of earlier years and forecasts, the evaluated rows in the rows' grid, and the results stored in the book.
class AlgorithmEvaluationPanel {
public:
    /// The evaluated rows are shown in `sheet`; an evaluation leaves the parameter editor first.
    AlgorithmEvaluationPanel(const AlgorithmWork& work, OpenAlgorithm& algorithm, ui::Grid<AlgRow>& sheet,
                             AlgorithmParametersPanel& parameters);

    /// The month buttons and the choices, framed.
    ui::Item layout() const;
    /// The grid of the results stored in the book.
    ui::Grid<Wynik>* stored() const { return stored_grid_; }

    /// Captions the month buttons with the fiscal year's months and enables those up to the one after the active.
    void set_up_months();
    /// Shows the stored results in their own view only.
    void show(AlgorithmView view) { stored_grid_->shown(view == AlgorithmView::stored); }
    /// Forgets the month evaluated for the file loaded before.
    void forget() { evaluated_.reset(); }
    /// Shows the results stored in the book, or the definitions again when they are in sight.
    void switch_stored_view();
    /// Prints the evaluated month's active rows, when a month was evaluated.
    void print_results(const PrintedAlgorithm& algorithm);

private:
    void option_changed();
    void evaluate_month(const QString& caption);
    void ref_gridw();
    void evaluate_year();
    void show_faults(const EvaluationFaults& faults);

    AlgorithmWork work_;
    OpenAlgorithm& algorithm_;
    ui::Grid<AlgRow>& sheet_;
    AlgorithmParametersPanel& parameters_;
    std::optional<MonthEvaluation> evaluated_;

    std::vector<ui::Button*> months_;
    ui::Button* year_run_ = ui::button("bt_0", "Rok");
    ui::CheckBox* year_before_ = ui::check_box("ch_rok1", "dołącz rok: ");
    ui::CheckBox* older_ = ui::check_box("ch_roki", "dołącz starsze");
    ui::CheckBox* forecast_ = ui::check_box("ch_prog", "dołącz prognozę");
    ui::CheckBox* from_accounts_ = ui::check_box("ch_zkn", "prognoza z kont", true);
    ui::CheckBox* regression_ = ui::check_box("ch_rl", "regr.lin.", true);
    ui::CheckBox* weighted_ = ui::check_box("ch_sw", "sred.waż.");
    ui::Grid<Wynik>* stored_grid_ = ui::grid<Wynik>("grid_wyniki");
};

} // namespace qal
