#include "reports/ui/algorithms_page.h"

#include "ledger/formula.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "platform/values/clock.h"
#include "platform/values/picture.h"
#include "shell/numbers.h"
#include "shell/settings/report_settings.h"
#include "shell/user.h"
#include "shell/year_books.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

namespace qal {

namespace {

constexpr int month_buttons = 14;
constexpr auto no_month = "0000-00";
constexpr QColor inactive_grey{128, 128, 128};
constexpr QColor edited_green{0, 200, 0};

ui::CellStyle row_look(const AlgRow& row)
{
    return is_active(row) ? ui::CellStyle({}, ui::colour::black, true) : ui::CellStyle({}, inactive_grey, false);
}

QString month_caption(Month month)
{
    return strzero(month.year, 4) + u'-' + strzero(month.month, 2);
}

QString year_head(int year, int month)
{
    return strzero(year, 4) + " - " + strzero(month, 2);
}

} // namespace

AlgorithmsPage::AlgorithmsPage(const AlgorithmWork& work) : Page("algorytmy"), work_(work)
{
    show_fields({{&EditedRow::algorytm, formula_}, {&EditedRow::rodzaj, code_}});
    files_->set_columns({{"Nazwa", 230, &ListedAlgorithm::nazwa}, {"Plik", 80, &ListedAlgorithm::plik}});
    capitals_->compact();
    files_->on_select([this](const ListedAlgorithm& listed) { pole_pok(listed.plik); });
    grid_->row_style(row_look)->on_select([this](const AlgRow& row) { select_row(row); });
    stored_grid_->set_columns(
        {{"Rok", 50, &Wynik::rok},
         {"Mies.", 50, &Wynik::miesiac},
         {"Wielk.", 60, &Wynik::rodzaj},
         ui::Column<Wynik>(
             "Kwota", 140, [](const Wynik& row) { return format_picture(row.wartosc, u"999,999,999.99"); },
             ui::Align::right)});
    parameter_grid_->set_columns(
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
                 const auto number = parse_number(QString(typed).replace(u',', u'.'), 5);
                 if (number)
                     row.wartosc = Decimal<5>(*number);
                 return number.has_value();
             })});

    folder_button_->on_click([this] { change_folder(); });
    order_->on_click([this] { switch_order(); });
    title_button_->on_click([this] { change_title(); });
    stem_button_->on_click([this] { change_stem(); });
    new_file_->on_click([this] { new_file(); });
    delete_file_->on_click([this] { delete_file(); });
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
    parameters_button_->on_click([this] { parameters_button(); });
    print_->on_click([this] { print(); });
    clipboard_->on_click([this] { copy_to_clipboard(); });
    filter_->tip("prawy klawisz - zapamiętane wyniki")
        ->on_click([this] { switch_active_filter(); })
        ->on_right_click([this] { switch_stored_view(); });

    ui::Items month_row1, month_row2;
    for (int index = 1; index <= month_buttons; ++index) {
        ui::Button* button = ui::button("bt_" + QString::number(index), no_month)->chars_wide(7);
        button->on_click([this, button] { evaluate_month(button->text()); });
        months_.push_back(button);
        (index <= 7 ? month_row1 : month_row2).push_back(button);
    }
    year_run_->on_click([this] { evaluate_year(); });
    for (ui::CheckBox* box : {year_before_, older_, forecast_, from_accounts_, regression_, weighted_})
        box->on_change([this] { option_changed(); });
    regression_->on_change([this] {
        weighted_->set_value(!regression_->value());
        option_changed();
    });
    weighted_->on_change([this] {
        regression_->set_value(!weighted_->value());
        option_changed();
    });
    older_->on_change([this] {
        from_accounts_->set_value(true);
        option_changed();
    });
    forecast_->on_change([this] {
        from_accounts_->set_value(true);
        option_changed();
    });

    editor_ = ui::panel(
        "edytor",
        ui::column({
            ui::row({"Nazwa:", ui::grow(name_), capitals_, "Status (A,N)", status_, position_}),
            ui::row({"Treść (maks.250 znaków)", ui::grow(formula_)}),
            ui::row({"Zapisz jako wynik", code_, "Metoda prognoz.", method_, "Warunek", ui::grow(condition_)}),
            ui::row({edit_, save_, append_, insert_, remove_, ui::stretch()}),
        }));
    const ui::Item files = ui::column({
        ui::row({"Pliki algorytmów", ui::stretch(), order_}),
        ui::grow(files_),
        ui::row({"Nazwa raportu:", ui::grow(title_field_), title_button_}),
        ui::row({"Plik", stem_field_, stem_button_, ui::stretch(), new_file_, delete_file_}),
    });
    const ui::Item evaluation =
        ui::group("Obliczenia", ui::column({ui::row(month_row1), ui::row(month_row2),
                                            ui::row({year_run_, year_before_, older_, forecast_, ui::stretch()}),
                                            ui::row({from_accounts_, regression_, weighted_, ui::stretch()})}));
    const ui::Item grids = ui::column({ui::grow(grid_), ui::grow(parameter_grid_), ui::grow(stored_grid_)});
    set_content(ui::column({
        ui::row({"Folder definicji algorytmów", ui::grow(folder_), folder_button_}),
        ui::grow(
            ui::row({ui::grow(ui::column({ui::grow(files), evaluation}), 1),
                     ui::grow(ui::column({ui::grow(grids), editor_,
                                          ui::row({parameters_button_, print_, clipboard_, filter_, ui::stretch()})}),
                              3)})),
    }));
    parameter_grid_->shown(false);
    stored_grid_->shown(false);
    older_->shown(false);
    forecast_->shown(false);
    from_accounts_->shown(false);
    regression_->shown(false);
    weighted_->shown(false);
    ui::on(this, ui::Gesture::hover, [this] { apply_rights(); });

    // The page is made once for the open book: it takes the folder and is initialised.
    folder_->set_value(work_.folder.alg_pth);
    pole_init();
    const bool editor = may_edit();
    title_button_->enabled(editor);
    stem_button_->enabled(editor);
    clipboard_->enabled(editor);
}

bool AlgorithmsPage::may_edit() const
{
    return work_.user.is_administrator();
}

bool AlgorithmsPage::refuse_unless_allowed()
{
    apply_rights();
    if (may_edit())
        return false;
    ui::message("Zmiany algorytmów wymagają uprawnienia \"A\"...", "Nic z tego...", 4);
    return true;
}

void AlgorithmsPage::apply_rights()
{
    const bool editor = may_edit();
    for (ui::Button* button : {edit_, save_, insert_, remove_, append_})
        button->shown(editor && editor_->isVisibleTo(this));
    new_file_->enabled(editor);
    delete_file_->enabled(editor);
    if (!editor) {
        title_button_->enabled(false);
        stem_button_->enabled(false);
        clipboard_->enabled(false);
    } else if (!title_field_->isReadOnly() || !stem_field_->isReadOnly()) {
        return;
    } else {
        title_button_->enabled(true);
        stem_button_->enabled(true);
        clipboard_->enabled(true);
    }
}

QString AlgorithmsPage::folder() const
{
    return work_.paths.resolve(work_.folder.alg_pth, work_.book.folder());
}

void AlgorithmsPage::activated()
{
    set_up_months();
    apply_rights();
    // Another user may log in while the page stays in sight; the window comes back to the front after the login.
    if (!watching_window_) {
        window()->installEventFilter(this);
        watching_window_ = true;
    }
}

bool AlgorithmsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        apply_rights();
    return Page::eventFilter(watched, event);
}

// ----- The files -----

void AlgorithmsPage::pole_init()
{
    by_title_ = true;
    ref_lista();
    if (listed_.empty()) {
        rows_.emplace();
        ref_grid();
    }
    initialised_ = true;
    enable_row_buttons(false);
    parameters_button_->setText("parametry");
    alg_vis(true);
}

void AlgorithmsPage::ref_lista()
{
    listed_ = list_algorithms(folder(), initialised_ && rows_.has_value());
    show_list();
    if (!listed_.empty())
        pole_pok(files_->current()->plik);
}

void AlgorithmsPage::show_list()
{
    std::vector<ListedAlgorithm> shown = listed_;
    if (by_title_)
        std::ranges::stable_sort(shown, {}, [](const ListedAlgorithm& listed) { return listed.nazwa.toUpper(); });
    else
        std::ranges::stable_sort(shown, {}, [](const ListedAlgorithm& listed) { return listed.plik.toUpper(); });
    files_->set_rows(std::move(shown));
}

void AlgorithmsPage::pole_pok(const QString& stem)
{
    if (stem.isEmpty())
        return;
    clear_editor();
    LoadedAlgorithm loaded = load_algorithm(folder(), stem);
    stem_ = stem;
    title_ = loaded.title;
    parameters_ = loaded.parameters;
    title_field_->set_value(title_.opis_alg);
    stem_field_->set_value(stem_);
    evaluated_.reset();
    // The rows of the file shown before must not stay under this stem, where the next save would write them.
    rows_ = std::move(loaded.rows).value_or(std::vector<AlgRow>());
    parameter_grid_->clear();
    set_view(View::definitions);
    if (!loaded.rows)
        ui::message("Brak pliku: " + algorithm_file(folder(), stem, ".ALG"), "Hm...", 4);
    enable_row_buttons(false);
    parameters_button_->setText("parametry");
    parameters_button_->back_colour({});
    alg_vis(true);
}

void AlgorithmsPage::save_file()
{
    if (!rows_)
        return;
    write_algorithm_rows(folder(), stem_, *rows_);
    if (stem_.isEmpty())
        return;
    write_algorithm_title(folder(), stem_, title_);
    write_algorithm_parameters(folder(), stem_, parameters_);
}

void AlgorithmsPage::change_folder()
{
    if (folder_->isReadOnly()) {
        folder_->read_only(false);
        folder_button_->setText("zapisz zmianę");
        folder_->focus();
        return;
    }
    folder_->read_only(true);
    folder_button_->setText("zmień folder");
    work_.folder.alg_pth = folder_->value().trimmed();
    save_settings(work_.book.folder(), work_.folder);
    pole_init();
}

void AlgorithmsPage::change_title()
{
    if (refuse_unless_allowed())
        return;
    if (title_field_->isReadOnly()) {
        title_field_->read_only(false);
        title_button_->setText("zapisz");
        title_field_->focus();
        return;
    }
    title_field_->read_only(true);
    title_button_->setText("zmień");
    title_.opis_alg = title_field_->value();
    write_algorithm_title(folder(), stem_, title_);
    ref_lista();
}

void AlgorithmsPage::change_stem()
{
    if (refuse_unless_allowed())
        return;
    if (stem_field_->isReadOnly()) {
        stem_field_->read_only(false);
        stem_button_->setText("zapisz");
        stem_field_->focus();
        return;
    }
    stem_field_->read_only(true);
    title_field_->read_only(true);
    stem_button_->setText("zmień");
    title_button_->enabled(true);
    const QString stem = algorithm_stem(stem_field_->value());
    const bool taken = file_exists(algorithm_file(folder(), stem, ".ALG"));
    if (!stem.isEmpty() && (!taken || ui::ask("Plik o takiej nazwie już istnieje, nadpisać go?!", "UWAGA !!!"))) {
        create_algorithm(folder(), stem, title_field_->value(), parameters_);
        rows_ = std::vector<AlgRow>{{.pozycja = 1, .nazwa = "wpisz nazwę", .status = "A", .algorytm = "0"}};
    }
    ref_lista();
}

void AlgorithmsPage::new_file()
{
    if (refuse_unless_allowed())
        return;
    title_field_->set_value("wpisz tytuł raportu");
    stem_field_->set_value("NAZWA");
    parameters_ = {};
    title_field_->read_only(false);
    stem_field_->read_only(false);
    stem_button_->enabled(true);
    stem_button_->setText("zapisz");
    title_button_->enabled(false);
    title_field_->focus();
}

void AlgorithmsPage::delete_file()
{
    if (refuse_unless_allowed() || stem_.isEmpty())
        return;
    if (!ui::ask("Czy jesteś przekonany, że chcesz to zrobić?!",
                 "Usuwanie pliku algorytmów: " + path_in(folder(), stem_)))
        return;
    delete_algorithm(folder(), stem_);
    ui::message("Stało się... usunięte...", "Sam tego chciałeś");
    ref_lista();
}

void AlgorithmsPage::switch_order()
{
    by_title_ = !by_title_;
    show_list();
}

// ----- The rows -----

std::vector<AlgRow> AlgorithmsPage::shown_rows() const
{
    std::vector<AlgRow> shown = rows_.value_or(std::vector<AlgRow>());
    if (active_only_)
        std::erase_if(shown, [](const AlgRow& row) { return !is_active(row); });
    return shown;
}

std::optional<size_t> AlgorithmsPage::chosen_index() const
{
    const auto chosen = grid_->current();
    if (!chosen || !rows_)
        return std::nullopt;
    const auto found = std::ranges::find(*rows_, chosen->pozycja, &AlgRow::pozycja);
    return found == rows_->end() ? std::nullopt : std::optional(size_t(found - rows_->begin()));
}

void AlgorithmsPage::ref_grid()
{
    grid_->set_columns({{"Poz.", 45, &AlgRow::pozycja},
                        {"St.", 30, &AlgRow::status},
                        {"Nazwa", 220, &AlgRow::nazwa},
                        {"Definicja", 380, &AlgRow::algorytm},
                        {"Rodz.wyn.", 70, &AlgRow::rodzaj}});
    grid_->set_rows(shown_rows());
    view_ = View::definitions;
}

void AlgorithmsPage::set_view(View view)
{
    view_ = view;
    grid_->shown(view == View::definitions || view == View::results);
    parameter_grid_->shown(view == View::parameters);
    stored_grid_->shown(view == View::stored);
    if (view == View::definitions) {
        alg_vis(true);
        ref_grid();
        if (const auto first = grid_->current())
            select_row(*first);
    } else if (view == View::parameters || view == View::stored) {
        alg_vis(false);
    }
}

void AlgorithmsPage::alg_vis(bool shown)
{
    editor_->setVisible(shown);
    apply_rights();
}

void AlgorithmsPage::clear_editor()
{
    for (ui::TextField* field : {name_, status_, formula_, code_, method_, condition_})
        field->set_value(QString());
    position_->setText("000");
}

void AlgorithmsPage::enable_row_buttons(bool chosen)
{
    for (ui::Button* button : {edit_, insert_, remove_, append_})
        button->enabled(chosen);
    save_->enabled(false);
    if (!chosen)
        set_editing(false);
}

void AlgorithmsPage::set_editing(bool editing)
{
    for (ui::TextField* field : {name_, status_, formula_, code_, method_, condition_})
        field->read_only(!editing);
    edit_->enabled(!editing && grid_->current().has_value());
    save_->enabled(editing);
}

void AlgorithmsPage::select_row(const AlgRow& row)
{
    if (view_ != View::definitions)
        return;
    enable_row_buttons(true);
    set_editing(false);
    name_->set_value(row.nazwa);
    status_->set_value(row.status);
    formula_->set_value(row.algorytm);
    position_->setText(strzero(row.pozycja, 3));
    code_->set_value(row.rodzaj);
    method_->set_value(row.metoda);
    condition_->set_value(row.warunek);
}

void AlgorithmsPage::edit_row()
{
    if (refuse_unless_allowed() || !chosen_index())
        return;
    set_editing(true);
    name_->focus();
}

void AlgorithmsPage::save_row()
{
    if (refuse_unless_allowed())
        return;
    const auto index = chosen_index();
    if (!index)
        return;
    AlgRow& row = (*rows_)[*index];
    const auto stored = checked_row(row,
                                    {.nazwa = name_->value(),
                                     .status = status_->value(),
                                     .algorytm = formula_->value(),
                                     .rodzaj = code_->value(),
                                     .metoda = method_->value(),
                                     .warunek = condition_->value()},
                                    int(*index) + 1);
    if (!stored) {
        refuse(stored.refusal());
        return;
    }
    row = *stored;
    set_editing(false);
    save_file();
    const int place = row.pozycja;
    grid_->set_rows(shown_rows(), ui::Place::keep);
    grid_->go_to_first([place](const AlgRow& shown) { return shown.pozycja == place; });
    select_row(row);
}

void AlgorithmsPage::append_row()
{
    if (refuse_unless_allowed() || !rows_)
        return;
    rows_->push_back(appended_row(*rows_, chosen_index()));
    const AlgRow added = rows_->back();
    grid_->set_rows(shown_rows());
    grid_->go_to_first([&](const AlgRow& shown) { return shown.pozycja == added.pozycja; });
    select_row(added);
    edit_->focus();
}

void AlgorithmsPage::insert_row()
{
    if (refuse_unless_allowed() || !rows_)
        return;
    if (!ui::ask("Na pewno chcesz dołożyć pustą linię ponad aktywną?", "UWAGA !"))
        return;
    insert_blank_row(*rows_, chosen_index());
    set_view(View::definitions);
    if (ui::ask("Zapisać zmiany w pliku źródłowym?", "Na pewno?"))
        save_file();
}

void AlgorithmsPage::delete_row()
{
    if (refuse_unless_allowed())
        return;
    const auto index = chosen_index();
    if (!index)
        return;
    if (ui::ask("Jesteś pewien?! Nie boisz się 'nieodwracalności' takiego kroku?", "Hm...")) {
        remove_row(*rows_, *index);
        save_file();
    }
    after_row_removal();
}

void AlgorithmsPage::delete_all_rows()
{
    if (refuse_unless_allowed() || !chosen_index())
        return;
    if (ui::ask("Jesteś pewien że chcesz usunąć całą treść algorytmu?! Nie boisz się 'nieodwracalności' takiego "
                "kroku?",
                "Hm...")) {
        rows_->clear();
        save_file();
    }
    after_row_removal();
}

void AlgorithmsPage::after_row_removal()
{
    set_view(View::definitions);
    if (!grid_->current()) {
        clear_editor();
        enable_row_buttons(false);
    }
}

void AlgorithmsPage::drop_parameter_edits()
{
    if (view_ != View::parameters)
        return;
    parameters_button_->setText("parametry");
    parameters_button_->back_colour({});
    parameter_grid_->clear();
    set_view(View::definitions);
}

void AlgorithmsPage::switch_active_filter()
{
    // Leaving the parameter editor by this button drops what it held unsaved.
    drop_parameter_edits();
    active_only_ = !active_only_;
    set_view(View::definitions);
}

void AlgorithmsPage::copy_to_clipboard()
{
    if (refuse_unless_allowed() || !rows_)
        return;
    QGuiApplication::clipboard()->setText(clipboard_text(shown_rows()));
    ui::message("Skopiowane do schowka, możesz wkleić do QV_QAL", "Gotowe...");
}

void AlgorithmsPage::parameters_button()
{
    if (view_ != View::parameters) {
        std::vector<ParameterRow> rows;
        for (int index = 0; index < parameter_count; ++index)
            rows.push_back({index + 1, parameters_.zp_n[size_t(index)], parameters_.zp[size_t(index)]});
        parameter_grid_->set_rows(std::move(rows));
        set_view(View::parameters);
        parameters_button_->setText("zapisz");
        parameters_button_->back_colour(ui::colour::green);
        return;
    }
    parameters_button_->setText("parametry");
    parameters_button_->back_colour({});
    for (const ParameterRow& row : parameter_grid_->rows()) {
        parameters_.zp_n[size_t(row.pozycja - 1)] = row.nazwa;
        parameters_.zp[size_t(row.pozycja - 1)] = row.wartosc;
    }
    parameter_grid_->clear();
    if (rows_)
        write_algorithm_rows(folder(), stem_, *rows_);
    if (!stem_.isEmpty())
        write_algorithm_parameters(folder(), stem_, parameters_);
    set_view(View::definitions);
}

void AlgorithmsPage::print()
{
    if (!rows_ || stem_.isEmpty()) {
        ui::message("Wskaż algorytm do wydruku...", "Nic z tego...", 4);
        return;
    }
    const PrintedAlgorithm algorithm{stem_, title_.opis_alg};
    if (view_ == View::parameters) {
        std::vector<ParameterRow> named;
        for (const ParameterRow& row : parameter_grid_->rows())
            if (!row.nazwa.isEmpty() || !row.wartosc.is_zero())
                named.push_back(row);
        print::to_printer(drk_alg_par(letterhead(work_.printer), algorithm, named));
    } else if (view_ == View::definitions) {
        print::to_printer(drk_alg_def(letterhead(work_.printer), algorithm, shown_rows()));
        grid_->go_to_index(0);
    } else if (view_ == View::results && evaluated_) {
        fill_printed_values(*rows_, evaluated_->years);
        std::vector<AlgRow> active = *rows_;
        std::erase_if(active, [](const AlgRow& row) { return !is_active(row); });
        const Month month = evaluated_->month;
        const PrintedResults results{year_head(month.year - 1, month.month), year_head(month.year, month.month),
                                     evaluated_->data_akt, evaluated_->wskaz};
        print::to_printer(dr_algw(letterhead(work_.printer), algorithm, results, active, year_before_->value()));
        grid_->go_to_index(0);
    }
}

// ----- The evaluation -----

void AlgorithmsPage::set_up_months()
{
    const Month active = work_.book.active_month();
    Month month = work_.fiscal_year.first;
    int last_year = month.year;
    for (ui::Button* button : months_) {
        const bool within = month <= work_.fiscal_year.last;
        button->setText(within ? month_caption(month) : no_month);
        button->enabled(within && month <= active.next());
        QFont font = button->font();
        font.setBold(within && month == active);
        button->setFont(font);
        button->back_colour(within && month == active ? ui::colour::green : QColor());
        if (within)
            last_year = month.year;
        month = month.next();
    }
    year_run_->enabled(true);
    year_before_->setText("dołącz rok: " + QString::number(last_year - 1));
    const bool earlier = has_year_book(work_.root, last_year - 1);
    if (!earlier)
        year_before_->set_value(false);
    year_before_->enabled(earlier);
    option_changed();
}

void AlgorithmsPage::option_changed()
{
    if (!year_before_->value()) {
        older_->set_value(false);
        forecast_->set_value(false);
    }
    if (!older_->value())
        forecast_->set_value(false);
    older_->shown(year_before_->value());
    forecast_->shown(older_->value());
    from_accounts_->shown(forecast_->value());
    regression_->shown(forecast_->value() && !from_accounts_->value());
    weighted_->shown(forecast_->value() && !from_accounts_->value());
}

void AlgorithmsPage::evaluate_month(const QString& caption)
{
    if (!rows_)
        return;
    const Month month{caption.left(4).toInt(), caption.mid(5, 2).toInt()};
    if (!month.is_valid())
        return;
    drop_parameter_edits();
    active_only_ = false;
    {
        ui::WaitLine wait("Trwa analiza, czekaj...");
        evaluated_ = licz_alg({work_.book, work_.root, [&wait](const QString& text) { wait.set_text(text); }}, *rows_,
                              parameters_.zp, month, {.year_before = year_before_->value(), .older = older_->value()},
                              work_.printer.clock.today());
    }
    show_faults(evaluated_->faults);
    ref_gridw();
}

void AlgorithmsPage::ref_gridw()
{
    const int years = evaluated_->years;
    const Month month = evaluated_->month;
    const QString picture = years > 3 ? "999,999,999.99" : "999,999,999.9999";
    const auto amount = [&](const QString& head, Decimal<5> AlgRow::*member, bool current) {
        ui::Column<AlgRow> column(
            head, years > 3 ? 110 : 130,
            [member, picture](const AlgRow& row) { return format_picture(row.*member, picture); }, ui::Align::right);
        if (current)
            column.style([](const AlgRow&) { return ui::CellStyle(ui::colour::yellow); });
        return column;
    };
    std::vector<ui::Column<AlgRow>> columns{
        {"Poz.", 45, &AlgRow::pozycja},
        {"Opis", 220, [](const AlgRow& row) { return is_active(row) ? row.nazwa.toUpper() : row.nazwa.toLower(); }}};
    if (!year_before_->value()) {
        columns.push_back(amount(year_head(month.year, month.month), &AlgRow::wartosc, false));
    } else {
        for (int column = 1; column <= years; ++column)
            columns.push_back(amount(year_head(month.year - years + column, month.month),
                                     alg_year_values[size_t(column)], column == years));
        if (forecast_->value()) {
            for (int step = 1; step <= 3; ++step)
                columns.push_back(
                    amount(year_head(month.year + step, month.month), alg_year_values[size_t(years + step)], false));
            columns.push_back({"Metoda", 200, &AlgRow::uwagi});
            columns.push_back({"Warunek", 160, &AlgRow::warunek});
        }
    }
    if (forecast_->value() && year_before_->value()) {
        const ui::WaitLine wait("Trwa analiza, czekaj...");
        const auto faults =
            licz_prog({work_.book, work_.root}, *rows_, parameters_.zp, *evaluated_,
                      {.from_accounts = from_accounts_->value(), .method = weighted_->value() ? "SW" : "RL"});
        show_faults(faults);
    }
    grid_->set_columns(columns);
    grid_->set_rows(*rows_);
    view_ = View::results;
    grid_->shown(true);
    parameter_grid_->shown(false);
    stored_grid_->shown(false);
    filter_->shown(true);
}

void AlgorithmsPage::evaluate_year()
{
    if (!rows_)
        return;
    drop_parameter_edits();
    active_only_ = false;
    const YearChoice choice{.year_before = year_before_->value(), .older = older_->value()};
    YearEvaluation evaluated;
    QStringList failed;
    const QString target = work_.paths.resolve(work_.user.has_folder, work_.book.folder());
    {
        ui::WaitLine wait("Trwa analiza, czekaj...");
        evaluated = licz_rok({work_.book, work_.root, [&wait](const QString& text) { wait.set_text(text); }}, *rows_,
                             parameters_.zp, work_.fiscal_year, choice);
        wait.set_text("Generowanie plików z wynikami, czekaj...");
        failed = write_year_sheets(target, work_.fiscal_year, *rows_, evaluated);
    }
    show_faults(evaluated.faults);
    if (!failed.isEmpty()) {
        ui::message("Nie mogę zapisać pliku:\n" + failed.join("\n"), "Problem z zapisem...", 0, ui::Icon::stop);
        return;
    }
    ui::message("Wyniki wygenerowano do: " + work_.user.has_folder, "Gotowe...", 4);
}

void AlgorithmsPage::show_faults(const EvaluationFaults& faults)
{
    for (const Refusal& left_out : faults.left_out)
        ui::message(left_out);
    if (!faults.failed_rows.isEmpty())
        ui::message(faults.text(), "Błędy w algorytmie...", 0, ui::Icon::warning);
}

void AlgorithmsPage::switch_stored_view()
{
    if (view_ == View::stored) {
        set_view(View::definitions);
        return;
    }
    stored_grid_->set_query(work_.book.rows(wyniki));
    set_view(View::stored);
    filter_->shown(true);
}

} // namespace qal
