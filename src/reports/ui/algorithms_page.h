#pragma once

#include "platform/ui/kit.h"
#include "reports/ui/algorithm_evaluation_panel.h"
#include "reports/ui/algorithm_files_panel.h"
#include "reports/ui/algorithm_parameters_panel.h"
#include "reports/ui/algorithm_row_editor.h"
#include "reports/ui/open_algorithm.h"

namespace qal {

/// "Algorytmy obliczeniowe": the algorithm files of the shared folder, the loaded file's rows and parameters, and its
/// evaluation for a month or the whole year, with earlier years and forecasts. The page lays its panels out, brings
/// the view that one of them asks for up on all, and applies the right to change the algorithms to all.
class AlgorithmsPage : public ui::Page {
public:
    explicit AlgorithmsPage(const AlgorithmWork& work);

protected:
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply_rights();
    void set_view(AlgorithmView view);
    void file_loaded();
    void folder_listed(bool empty);
    void switch_active_filter();
    void copy_to_clipboard();
    void print();

    PrintedBy printer_;
    bool watching_window_ = false;
    OpenAlgorithm algorithm_;
    AlgorithmRight right_;
    AlgorithmFilesPanel files_;
    AlgorithmRowEditor rows_;
    AlgorithmParametersPanel parameters_;
    AlgorithmEvaluationPanel evaluation_;

    ui::Button* print_ = ui::button("bt_dr_def", "wydrukuj");
    ui::Button* clipboard_ = ui::button("Command3", "do schowka");
    ui::Button* filter_ = ui::button("bt_a", "<>");
};

} // namespace qal
