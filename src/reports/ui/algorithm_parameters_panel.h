#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "reports/ui/algorithm_layouts.h"
#include "reports/ui/open_algorithm.h"

#include <vector>

namespace qal {

/// The open algorithm's parameters: their grid, and the button that brings it up and then stores what was typed.
class AlgorithmParametersPanel {
public:
    explicit AlgorithmParametersPanel(OpenAlgorithm& algorithm);

    ui::Grid<ParameterRow>* grid() const { return grid_; }
    ui::Button* button() const { return button_; }

    /// Shows the grid in its own view only.
    void show(AlgorithmView view) { grid_->shown(view == AlgorithmView::parameters); }
    /// Leaves the parameter view, if it is in sight, and drops what was typed there unsaved.
    void drop_edits();
    /// Forgets the grid of the file loaded before.
    void forget();
    /// Gives the button its first caption back.
    void reset_caption();
    /// The parameters in the grid that have a name or a value, for the printout.
    std::vector<ParameterRow> named() const;

private:
    void parameters_button();
    void plain_button();

    OpenAlgorithm& algorithm_;

    ui::Grid<ParameterRow>* grid_ = ui::grid<ParameterRow>("grid_par");
    ui::Button* button_ = ui::button("bt_pok_par", "parametry");
};

} // namespace qal
