#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "reports/ui/open_algorithm.h"

#include <optional>

namespace qal {

/// The open algorithm's rows: the grid of their definitions, and the editor of the chosen row with the buttons that
/// add, move and remove rows. The grid also shows the evaluated rows, with the columns that the evaluation gives it.
class AlgorithmRowEditor {
public:
    /// Refusals are shown on `host`, which moves the focus to the field to mend.
    AlgorithmRowEditor(OpenAlgorithm& algorithm, const AlgorithmRight& right, ui::Surface& host);

    /// The grid of the rows, which the evaluation fills with its results.
    ui::Grid<AlgRow>* sheet() const { return grid_; }
    /// The editor of the chosen row.
    QWidget* editor() const { return editor_; }

    /// Shows the grid in the views of the definitions and the results.
    void show_sheet(AlgorithmView view);
    /// Shows or hides the editor.
    void show_editor(bool shown) { editor_->setVisible(shown); }
    /// Lists the rows' definitions (`ref_grid`).
    void ref_grid();
    /// Lists the definitions and puts the first row into the editor.
    void list_definitions();
    /// Empties the editor.
    void clear_editor();
    /// Enables the buttons that act on the chosen row, or disables them when there is none.
    void enable_row_buttons(bool chosen);
    /// Shows the buttons that change rows to a user who may change them, and only while the editor is in sight.
    void show_buttons(bool editor);

private:
    /// The index of the grid's current row in the work list.
    std::optional<size_t> chosen_index() const;
    /// The chosen row's index, when there is one and the user may change it.
    std::optional<size_t> row_to_change() const;
    void select_row(const AlgRow& row);
    void set_editing(bool editing);
    void edit_row();
    void save_row();
    void append_row();
    void insert_row();
    void delete_row();
    void delete_all_rows();
    void after_row_removal();

    OpenAlgorithm& algorithm_;
    const AlgorithmRight& right_;
    ui::Surface& host_;

    ui::Grid<AlgRow>* grid_ = ui::grid<AlgRow>("Grid1");
    ui::TextField* name_ = ui::text_field("pole_nazwa", 60)->stretchy();
    ui::TextField* status_ = ui::text_field("pole_status", 1)->upper_case();
    ui::TextField* formula_ = ui::text_field("pole_tresc", 250)->stretchy();
    ui::Label* position_ = ui::label("lab_pozycja", "000");
    ui::TextField* code_ = ui::text_field("pole_rodz", 3)->upper_case();
    ui::TextField* method_ = ui::text_field("pole_met", 2)->upper_case();
    ui::TextField* condition_ = ui::text_field("pole_war", 250)->stretchy();
    ui::Button* capitals_ = ui::button("bt_cap", "C");
    ui::Button* edit_ = ui::button("bt_ed", "Edytuj");
    ui::Button* save_ = ui::button("bt_zapisz", "Zapisz");
    ui::Button* append_ = ui::button("bt_nowy", "nowy");
    ui::Button* insert_ = ui::button("bt_down", "Przesuń w dół")->chars_wide(14);
    ui::Button* remove_ = ui::button("bt_usun", "usuń rekord");
    QWidget* editor_ = nullptr;
};

} // namespace qal
