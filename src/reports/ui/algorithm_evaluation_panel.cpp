/*
 * Runs the open algorithm for one month or for the whole fiscal year and shows, stores to files or
 * prints what comes out. A month button leads to evaluate_month, which keeps the evaluation in
 * evaluated_ and lets ref_gridw add forecasts and fill the sheet; print_results later uses that
 * same evaluation. The year run writes its sheets to the user's folder instead. The check boxes
 * form a chain in which each choice depends on the one before, and option_changed keeps their
 * values and visibility in step.
 */
#include "reports/ui/algorithm_evaluation_panel.h"

#include "platform/files/paths.h"
#include "platform/values/clock.h"
#include "platform/values/picture.h"
#include "shell/numbers.h"
#include "shell/user.h"
#include "shell/year_books.h"

namespace qal {

namespace {

// Buttons beyond the end of the fiscal year stay disabled under the no_month caption; a year of
// twelve months leaves two of them so.
constexpr int month_buttons = 14;
constexpr int buttons_in_a_row = 7;
constexpr auto no_month = "0000-00";

// evaluate_month reads the month back from this text, the year from the first four characters and
// the month from the two after the dash, so both must change together.
QString month_caption(Month month)
{
    return strzero(month.year, 4) + u'-' + strzero(month.month, 2);
}

QString year_head(int year, int month)
{
    return strzero(year, 4) + " - " + strzero(month, 2);
}

/// The columns of the evaluated rows: each year computed, with the three forecast years after them when asked for.
std::vector<ui::Column<AlgRow>> result_columns(const MonthEvaluation& evaluated, bool year_before, bool forecast)
{
    const int years = evaluated.years;
    const Month month = evaluated.month;
    // With more than three years the columns get narrower and show two decimals instead of four.
    const QString picture = years > 3 ? "999,999,999.99" : "999,999,999.9999";
    const auto amount = [&](const QString& head, Decimal<5> AlgRow::*member, bool current) {
        // The inner function captures the member and the picture by value, because the columns
        // live on in the grid after this function has returned.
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
    // Without the year before, the single value column comes from wartosc and not from the yearly
    // values, and no forecast columns follow.
    if (!year_before) {
        columns.push_back(amount(year_head(month.year, month.month), &AlgRow::wartosc, false));
        return columns;
    }
    // The oldest year comes first and the evaluated one last, in yellow. For 2025 and three years,
    // columns 1 to 3 are headed 2023, 2024 and 2025 and read entries 1 to 3 of alg_year_values.
    for (int column = 1; column <= years; ++column)
        columns.push_back(amount(year_head(month.year - years + column, month.month), alg_year_values[size_t(column)],
                                 column == years));
    if (forecast) {
        // The forecasts continue right after the computed years: with three years, steps 1 to 3
        // read entries 4 to 6, headed 2026 to 2028 for an evaluation of 2025.
        for (int step = 1; step <= 3; ++step)
            columns.push_back(
                amount(year_head(month.year + step, month.month), alg_year_values[size_t(years + step)], false));
        columns.push_back({"Metoda", 200, &AlgRow::uwagi});
        columns.push_back({"Warunek", 160, &AlgRow::warunek});
    }
    return columns;
}

} // namespace

AlgorithmEvaluationPanel::AlgorithmEvaluationPanel(const AlgorithmWork& work, OpenAlgorithm& algorithm,
                                                   ui::Grid<AlgRow>& sheet, AlgorithmParametersPanel& parameters)
    : work_(work), algorithm_(algorithm), sheet_(sheet), parameters_(parameters)
{
    stored_grid_->set_columns(
        {{"Rok", 50, &Wynik::rok},
         {"Mies.", 50, &Wynik::miesiac},
         {"Wielk.", 60, &Wynik::rodzaj},
         ui::Column<Wynik>(
             "Kwota", 140, [](const Wynik& row) { return format_picture(row.wartosc, u"999,999,999.99"); },
             ui::Align::right)});
    for (int index = 1; index <= month_buttons; ++index) {
        ui::Button* button = ui::button("bt_" + QString::number(index), no_month)->chars_wide(7);
        // The caption is read at the click, not here, since set_up_months gives the buttons their
        // months later.
        button->on_click([this, button] { evaluate_month(button->text()); });
        months_.push_back(button);
    }
    year_run_->on_click([this] { evaluate_year(); });
    for (ui::CheckBox* box : {year_before_, older_, forecast_, from_accounts_, regression_, weighted_})
        box->on_change([this] { option_changed(); });
    // Regression and weighted mean act as a pair of opposites: changing one sets the other to its
    // negation, so clearing one selects the other.
    regression_->on_change([this] {
        weighted_->set_value(!regression_->value());
        option_changed();
    });
    weighted_->on_change([this] {
        regression_->set_value(!weighted_->value());
        option_changed();
    });
    // Any change of the older years or of the forecast puts the forecast back to accounts, which
    // hides the two method boxes until that is unticked.
    older_->on_change([this] {
        from_accounts_->set_value(true);
        option_changed();
    });
    forecast_->on_change([this] {
        from_accounts_->set_value(true);
        option_changed();
    });
    stored_grid_->shown(false);
    // These boxes stay hidden until the choice that each depends on is made; see option_changed.
    for (ui::CheckBox* box : {older_, forecast_, from_accounts_, regression_, weighted_})
        box->shown(false);
}

ui::Item AlgorithmEvaluationPanel::layout() const
{
    const ui::Items first_row(months_.begin(), months_.begin() + buttons_in_a_row);
    const ui::Items second_row(months_.begin() + buttons_in_a_row, months_.end());
    return ui::group("Obliczenia", ui::column({ui::row(first_row), ui::row(second_row),
                                               ui::row({year_run_, year_before_, older_, forecast_, ui::stretch()}),
                                               ui::row({from_accounts_, regression_, weighted_, ui::stretch()})}));
}

void AlgorithmEvaluationPanel::set_up_months()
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
        // Only months inside the fiscal year count. From January 2025 the fourteen buttons run on
        // to February 2026, which would otherwise make the box offer 2025 instead of 2024.
        if (within)
            last_year = month.year;
        month = month.next();
    }
    year_run_->enabled(true);
    year_before_->setText("dołącz rok: " + QString::number(last_year - 1));
    const bool earlier = has_year_book(work_.root, last_year - 1);
    // A choice that can no longer be made must not stay ticked; option_changed below then clears
    // the ones that depend on it.
    if (!earlier)
        year_before_->set_value(false);
    year_before_->enabled(earlier);
    option_changed();
}

void AlgorithmEvaluationPanel::option_changed()
{
    // The order matters: clearing the year before clears the older years, and the next test then
    // clears the forecast. Visibility is set last, from the settled values.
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

void AlgorithmEvaluationPanel::evaluate_month(const QString& caption)
{
    if (!algorithm_.rows)
        return;
    // A button still captioned no_month gives year 0 and month 0, which the check below is there
    // to turn away.
    const Month month{caption.left(4).toInt(), caption.mid(5, 2).toInt()};
    if (!month.is_valid())
        return;
    parameters_.drop_edits();
    algorithm_.active_only = false;
    {
        // The block ends the wait line before any fault is shown. The progress function holds a
        // reference to it, so it must not be called after the block.
        ui::WaitLine wait("Trwa analiza, czekaj...");
        evaluated_ =
            licz_alg({work_.book, work_.root, [&wait](const QString& text) { wait.set_text(text); }}, *algorithm_.rows,
                     algorithm_.parameters.zp, month, {.year_before = year_before_->value(), .older = older_->value()},
                     work_.printer.clock.today());
    }
    show_faults(evaluated_->faults);
    ref_gridw();
}

void AlgorithmEvaluationPanel::ref_gridw()
{
    // Needs evaluated_ to be set, as evaluate_month does just before. The columns read the rows
    // when they are drawn, so they can be built before the forecast is worked out.
    const auto columns = result_columns(*evaluated_, year_before_->value(), forecast_->value());
    if (forecast_->value() && year_before_->value()) {
        const ui::WaitLine wait("Trwa analiza, czekaj...");
        const auto faults = licz_prog(
            {work_.book, work_.root}, *algorithm_.rows, algorithm_.parameters.zp, *evaluated_,
            {.from_accounts = from_accounts_->value(),
             .method = weighted_->value() ? ForecastMethod::weighted_mean : ForecastMethod::linear_regression});
        show_faults(faults);
    }
    sheet_.set_columns(columns);
    sheet_.set_rows(*algorithm_.rows);
    algorithm_.show(AlgorithmView::results);
}

void AlgorithmEvaluationPanel::evaluate_year()
{
    if (!algorithm_.rows)
        return;
    parameters_.drop_edits();
    algorithm_.active_only = false;
    const YearChoice choice{.year_before = year_before_->value(), .older = older_->value()};
    YearEvaluation evaluated;
    QStringList failed;
    const QString target = work_.paths.resolve(work_.user.has_folder, work_.book.folder());
    {
        // One wait line covers both steps, the evaluation and the writing of the files.
        ui::WaitLine wait("Trwa analiza, czekaj...");
        evaluated = licz_rok({work_.book, work_.root, [&wait](const QString& text) { wait.set_text(text); }},
                             *algorithm_.rows, algorithm_.parameters.zp, work_.fiscal_year, choice);
        wait.set_text("Generowanie plików z wynikami, czekaj...");
        failed = write_year_sheets(target, work_.fiscal_year, *algorithm_.rows, evaluated);
    }
    // Faults of the evaluation are reported but do not hold back the files, which are written by
    // then. A file that could not be written ends the method before the closing message.
    show_faults(evaluated.faults);
    if (!failed.isEmpty()) {
        ui::message("Nie mogę zapisać pliku:\n" + failed.join("\n"), "Problem z zapisem...", 0, ui::Icon::stop);
        return;
    }
    ui::message("Wyniki wygenerowano do: " + work_.user.has_folder, "Gotowe...", 4);
}

void AlgorithmEvaluationPanel::show_faults(const EvaluationFaults& faults)
{
    // Each part left out gets its own message, while the failed rows share one; with neither,
    // nothing appears.
    for (const Refusal& left_out : faults.left_out)
        ui::message(left_out);
    if (!faults.failed_rows.isEmpty())
        ui::message(faults.text(), "Błędy w algorytmie...", 0, ui::Icon::warning);
}

void AlgorithmEvaluationPanel::switch_stored_view()
{
    if (algorithm_.view == AlgorithmView::stored) {
        algorithm_.show(AlgorithmView::definitions);
        return;
    }
    // The query is set anew on each switch to this view, before the grid comes into sight.
    stored_grid_->set_query(work_.book.rows(wyniki));
    algorithm_.show(AlgorithmView::stored);
}

void AlgorithmEvaluationPanel::print_results(const PrintedAlgorithm& algorithm)
{
    if (!evaluated_)
        return;
    std::vector<AlgRow>& rows = *algorithm_.rows;
    // Must come before the copy, so that the copied rows carry the values to print. Inactive rows
    // are then removed from the copy only, and the sheet's own rows stay complete.
    fill_printed_values(rows, evaluated_->years);
    std::vector<AlgRow> active = rows;
    std::erase_if(active, [](const AlgRow& row) { return !is_active(row); });
    const Month month = evaluated_->month;
    // The heads are the same month in two successive years: for March 2025, "2024 - 03" and "2025
    // - 03".
    const PrintedResults results{year_head(month.year - 1, month.month), year_head(month.year, month.month),
                                 evaluated_->data_akt, evaluated_->wskaz};
    print::to_printer(dr_algw(letterhead(work_.printer), algorithm, results, active, year_before_->value()));
    sheet_.go_to_index(0);
}

} // namespace qal
