#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "reports/algorithm_evaluation.h"
#include "reports/ui/algorithm_layouts.h"
#include "shell/tables/reports.h"
#include "shell/ui/letterhead.h"

namespace qal {

class Clock;
class Paths;
struct AlgorithmFolder;
struct User;

/// What the algorithms page works with.
struct AlgorithmWork {
    Book& book;
    const WorkingRoot& root;
    const Paths& paths;
    const FiscalYear& fiscal_year;
    const User& user; ///< whoever is logged in now; the rights are read at every use
    AlgorithmFolder& folder;
    PrintedBy printer;
};

/// "Algorytmy obliczeniowe": the algorithm files of the shared folder, the loaded file's rows and parameters, and its
/// evaluation for a month or the whole year, with earlier years and forecasts.
class AlgorithmsPage : public ui::Page {
public:
    explicit AlgorithmsPage(const AlgorithmWork& work);

protected:
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class View { definitions, parameters, results, stored };

    bool may_edit() const;
    bool refuse_unless_allowed();
    void apply_rights();
    QString folder() const;

    // The files.
    void pole_init();
    void ref_lista();
    void show_list();
    void pole_pok(const QString& stem);
    void save_file();
    void change_folder();
    void change_title();
    void change_stem();
    void new_file();
    void delete_file();
    void switch_order();

    // The rows.
    void ref_grid();
    void set_view(View view);
    void alg_vis(bool shown);
    std::vector<AlgRow> shown_rows() const;
    std::optional<size_t> chosen_index() const;
    void select_row(const AlgRow& row);
    void clear_editor();
    void enable_row_buttons(bool chosen);
    void set_editing(bool editing);
    void edit_row();
    void save_row();
    void append_row();
    void insert_row();
    void delete_row();
    void delete_all_rows();
    void after_row_removal();
    void drop_parameter_edits();
    void switch_active_filter();
    void copy_to_clipboard();
    void parameters_button();
    void print();

    // The evaluation.
    void set_up_months();
    void option_changed();
    void evaluate_month(const QString& caption);
    void evaluate_year();
    void ref_gridw();
    void show_faults(const EvaluationFaults& faults);
    void switch_stored_view();

    AlgorithmWork work_;
    QString stem_;
    AlgorithmTitle title_;
    AlgorithmParameters parameters_;
    std::optional<std::vector<AlgRow>> rows_; ///< the work list; nothing before any file was loaded
    View view_ = View::definitions;
    bool active_only_ = false;
    bool by_title_ = true;
    bool initialised_ = false;
    bool watching_window_ = false;
    std::vector<ListedAlgorithm> listed_;
    std::optional<MonthEvaluation> evaluated_;

    ui::TextField* folder_ = ui::text_field("pole_folder", 150)->read_only()->stretchy();
    ui::Button* folder_button_ = ui::button("Command1", "zmień");
    ui::Grid<ListedAlgorithm>* files_ = ui::grid<ListedAlgorithm>("Grid2");
    ui::Button* order_ = ui::button("Command2", "<<>>");
    ui::TextField* title_field_ = ui::text_field("pole_tytul", 60)->read_only()->stretchy();
    ui::Button* title_button_ = ui::button("Command4", "zmień");
    ui::TextField* stem_field_ = ui::text_field("pole_plik", 8)->read_only();
    ui::Button* stem_button_ = ui::button("bt_zap_pl", "zmień");
    ui::Button* new_file_ = ui::button("bt_new_alg", "Nowy plik");
    ui::Button* delete_file_ = ui::button("bt_del", "Usuń plik");

    ui::Grid<AlgRow>* grid_ = ui::grid<AlgRow>("Grid1");
    ui::Grid<ParameterRow>* parameter_grid_ = ui::grid<ParameterRow>("grid_par");
    ui::Grid<Wynik>* stored_grid_ = ui::grid<Wynik>("grid_wyniki");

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

    ui::Button* parameters_button_ = ui::button("bt_pok_par", "parametry");
    ui::Button* print_ = ui::button("bt_dr_def", "wydrukuj");
    ui::Button* clipboard_ = ui::button("Command3", "do schowka");
    ui::Button* filter_ = ui::button("bt_a", "<>");

    std::vector<ui::Button*> months_;
    ui::Button* year_run_ = ui::button("bt_0", "Rok");
    ui::CheckBox* year_before_ = ui::check_box("ch_rok1", "dołącz rok: ");
    ui::CheckBox* older_ = ui::check_box("ch_roki", "dołącz starsze");
    ui::CheckBox* forecast_ = ui::check_box("ch_prog", "dołącz prognozę");
    ui::CheckBox* from_accounts_ = ui::check_box("ch_zkn", "prognoza z kont", true);
    ui::CheckBox* regression_ = ui::check_box("ch_rl", "regr.lin.", true);
    ui::CheckBox* weighted_ = ui::check_box("ch_sw", "sred.waż.");
};

} // namespace qal
