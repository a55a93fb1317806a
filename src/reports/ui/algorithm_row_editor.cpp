/*
 * Edits one row at a time of the work list in algorithm_.rows, through a grid that may show just
 * part of that list. Selecting a grid row copies it into read-only fields, edit_row() opens them,
 * and save_row() checks the text, stores it in the list and saves the file. The grid is a view:
 * changes go to the work list first, found by position, and the grid is then filled anew. The same
 * grid carries the evaluation's results, so selections count only in the definitions view.
 */
#include "reports/ui/algorithm_row_editor.h"

#include "shell/numbers.h"

namespace qal {

namespace {

constexpr QColor inactive_grey{128, 128, 128};

ui::CellStyle row_look(const AlgRow& row)
{
    return is_active(row) ? ui::CellStyle({}, ui::colour::black, true) : ui::CellStyle({}, inactive_grey, false);
}

} // namespace

AlgorithmRowEditor::AlgorithmRowEditor(OpenAlgorithm& algorithm, const AlgorithmRight& right, ui::Surface& host)
    : algorithm_(algorithm), right_(right), host_(host)
{
    // Ties members of the edited row to their fields, so that a refusal passed to the host can
    // lead to the field concerned.
    host.show_fields({{&EditedRow::algorytm, formula_}, {&EditedRow::rodzaj, code_}});
    capitals_->compact();
    grid_->row_style(row_look)->on_select([this](const AlgRow& row) { select_row(row); });
    capitals_->tip("prawy klawisz - małe litery")
        ->on_click([this] { name_->set_value(name_->value().toUpper()); })
        ->on_right_click([this] { name_->set_value(name_->value().toLower()); });
    edit_->on_click([this] { edit_row(); });
    save_->on_click([this] { save_row(); });
    append_->on_click([this] { append_row(); });
    insert_->on_click([this] { insert_row(); });
    remove_->tip("prawy klawisz - usuwa wszystkie wiersze")->on_click([this] { delete_row(); })->on_right_click([this] {
        delete_all_rows();
    });
    editor_ = ui::panel(
        "edytor",
        ui::column({
            ui::row({"Nazwa:", ui::grow(name_), capitals_, "Status (A,N)", status_, position_}),
            ui::row({"Treść (maks.250 znaków)", ui::grow(formula_)}),
            ui::row({"Zapisz jako wynik", code_, "Metoda prognoz.", method_, "Warunek", ui::grow(condition_)}),
            ui::row({edit_, save_, append_, insert_, remove_, ui::stretch()}),
        }));
}

void AlgorithmRowEditor::show_sheet(AlgorithmView view)
{
    grid_->shown(view == AlgorithmView::definitions || view == AlgorithmView::results);
}

void AlgorithmRowEditor::list_definitions()
{
    // The order matters: ref_grid() sets the definitions view, without which select_row() would
    // return at once.
    ref_grid();
    if (const auto first = grid_->current())
        select_row(*first);
}

void AlgorithmRowEditor::show_buttons(bool editor)
{
    // isHidden() tells whether the editor itself was hidden. It does not depend on the page being
    // on screen, so the buttons can be set before the page is first shown.
    for (ui::Button* button : {edit_, save_, insert_, remove_, append_})
        button->shown(editor && !editor_->isHidden());
}

std::optional<size_t> AlgorithmRowEditor::chosen_index() const
{
    const auto chosen = grid_->current();
    if (!chosen || !algorithm_.rows)
        return std::nullopt;
    const std::vector<AlgRow>& rows = *algorithm_.rows;
    // The row is looked up by position because the grid's line number need not match the work
    // list's index. If the row at position 2 is filtered out, position 3 stands on the second line
    // but has index 2 in the list.
    const auto found = std::ranges::find(rows, chosen->pozycja, &AlgRow::pozycja);
    return found == rows.end() ? std::nullopt : std::optional(size_t(found - rows.begin()));
}

std::optional<size_t> AlgorithmRowEditor::row_to_change() const
{
    if (right_.refused())
        return std::nullopt;
    return chosen_index();
}

void AlgorithmRowEditor::ref_grid()
{
    // The columns are set on every listing, because the evaluation gives the same grid columns of
    // its own.
    grid_->set_columns({{"Poz.", 45, &AlgRow::pozycja},
                        {"St.", 30, &AlgRow::status},
                        {"Nazwa", 220, &AlgRow::nazwa},
                        {"Definicja", 380, &AlgRow::algorytm},
                        {"Rodz.wyn.", 70, &AlgRow::rodzaj}});
    grid_->set_rows(algorithm_.shown_rows());
    algorithm_.view = AlgorithmView::definitions;
}

void AlgorithmRowEditor::clear_editor()
{
    for (ui::TextField* field : {name_, status_, formula_, code_, method_, condition_})
        field->set_value(QString());
    position_->setText("000");
}

void AlgorithmRowEditor::enable_row_buttons(bool chosen)
{
    for (ui::Button* button : {edit_, insert_, remove_, append_})
        button->enabled(chosen);
    // Choosing a row never allows saving by itself; only set_editing(true) turns the save button
    // on.
    save_->enabled(false);
    if (!chosen)
        set_editing(false);
}

void AlgorithmRowEditor::set_editing(bool editing)
{
    for (ui::TextField* field : {name_, status_, formula_, code_, method_, condition_})
        field->read_only(!editing);
    // Editing can start only when a row is current and no edit is under way, so the edit and save
    // buttons are never enabled together.
    edit_->enabled(!editing && grid_->current().has_value());
    save_->enabled(editing);
}

void AlgorithmRowEditor::select_row(const AlgRow& row)
{
    // In the results view the grid's rows are evaluated ones, and the editor keeps what it held.
    if (algorithm_.view != AlgorithmView::definitions)
        return;
    enable_row_buttons(true);
    // Moving to another row ends an edit in progress; its typed text is replaced by the new row's
    // values without being stored.
    set_editing(false);
    name_->set_value(row.nazwa);
    status_->set_value(row.status);
    formula_->set_value(row.algorytm);
    position_->setText(strzero(row.pozycja, 3));
    code_->set_value(row.rodzaj);
    method_->set_value(row.metoda);
    condition_->set_value(row.warunek);
}

void AlgorithmRowEditor::edit_row()
{
    if (!row_to_change())
        return;
    set_editing(true);
    name_->focus();
}

void AlgorithmRowEditor::save_row()
{
    const auto index = row_to_change();
    if (!index)
        return;
    AlgRow& row = (*algorithm_.rows)[*index];
    // The fields are checked as a whole before anything is stored. The last argument is the row's
    // place counted from 1, so index 4 is passed as 5.
    const auto stored = checked_row(row,
                                    {.nazwa = name_->value(),
                                     .status = status_->value(),
                                     .algorytm = formula_->value(),
                                     .rodzaj = code_->value(),
                                     .metoda = method_->value(),
                                     .warunek = condition_->value()},
                                    int(*index) + 1);
    if (!stored) {
        // The work list is unchanged and the fields stay open, so the user can mend the text and
        // save again.
        host_.refuse(stored.refusal());
        return;
    }
    // row is a reference into the work list, so this assignment changes the list that save() and
    // shown_rows() then use.
    row = *stored;
    set_editing(false);
    algorithm_.save();
    const int place = row.pozycja;
    grid_->set_rows(algorithm_.shown_rows(), ui::Place::keep);
    // Refilling replaces the grid's rows, so the saved one is found again by its position.
    grid_->go_to_first([place](const AlgRow& shown) { return shown.pozycja == place; });
    select_row(row);
}

void AlgorithmRowEditor::append_row()
{
    if (right_.refused() || !algorithm_.rows)
        return;
    std::vector<AlgRow>& rows = *algorithm_.rows;
    // The new row is made from the list and the chosen row's index, which may be absent. It exists
    // only in the work list for now; append_row() does not save the file.
    rows.push_back(appended_row(rows, chosen_index()));
    // A copy, so the search and the editor do not depend on a reference into the vector.
    const AlgRow added = rows.back();
    grid_->set_rows(algorithm_.shown_rows());
    grid_->go_to_first([&](const AlgRow& shown) { return shown.pozycja == added.pozycja; });
    select_row(added);
    // The new row opens read-only, so the focus goes to the button that starts editing it.
    edit_->focus();
}

void AlgorithmRowEditor::insert_row()
{
    if (right_.refused() || !algorithm_.rows)
        return;
    if (!ui::ask("Na pewno chcesz dołożyć pustą linię ponad aktywną?", "UWAGA !"))
        return;
    // The row is inserted whatever the answer to the second question; that answer decides only
    // whether the file is saved at once.
    insert_blank_row(*algorithm_.rows, chosen_index());
    algorithm_.show(AlgorithmView::definitions);
    if (ui::ask("Zapisać zmiany w pliku źródłowym?", "Na pewno?"))
        algorithm_.save();
}

void AlgorithmRowEditor::delete_row()
{
    const auto index = row_to_change();
    if (!index)
        return;
    if (ui::ask("Jesteś pewien?! Nie boisz się 'nieodwracalności' takiego kroku?", "Hm...")) {
        // The index is one of the work list, not of the grid, so the right row goes even when the
        // grid shows a part of the list.
        remove_row(*algorithm_.rows, *index);
        algorithm_.save();
    }
    after_row_removal();
}

void AlgorithmRowEditor::delete_all_rows()
{
    // A chosen row is required although all rows go, so with an empty grid nothing is asked.
    if (!row_to_change())
        return;
    if (ui::ask("Jesteś pewien że chcesz usunąć całą treść algorytmu?! Nie boisz się 'nieodwracalności' takiego "
                "kroku?",
                "Hm...")) {
        // The list is emptied but still present, which matters because append_row() refuses to
        // work when rows holds no value.
        algorithm_.rows->clear();
        algorithm_.save();
    }
    after_row_removal();
}

void AlgorithmRowEditor::after_row_removal()
{
    algorithm_.show(AlgorithmView::definitions);
    // Relisting fills the editor from the current row. With no row left it would keep the removed
    // one's text, so it is emptied here.
    if (!grid_->current()) {
        clear_editor();
        enable_row_buttons(false);
    }
}

} // namespace qal
