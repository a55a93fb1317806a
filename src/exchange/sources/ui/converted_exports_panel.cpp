/*
 * Runs the converter on one file, shows the rows it gives back in an editable grid and posts what
 * the grid holds once that window closes. The columns are built from the row type's list of
 * fields, so a field's type, width and decimals decide both how its cells look and which typed
 * text they take. A refused conversion ends the run before the grid opens.
 */
#include "exchange/sources/ui/converted_exports_panel.h"

#include "exchange/sources/converted_exports.h"
#include "platform/ui/grid.h"
#include "platform/values/text.h"
#include "shell/settings/general_settings.h"

#include <algorithm>
#include <iterator>

namespace qal {
namespace {

/// The typed text as a value of the field; nothing when the field cannot hold it.
std::optional<Value> parse(const QString& typed, const FieldSpec& field)
{
    if (field.type == FieldType::number) {
        // A blank cell counts as 0. The length is tested on the number's own text, not on what was
        // typed: a text of 9 characters is turned down by a field of width 8.
        const std::optional<Number> number = parse_number(is_blank(typed) ? QString("0") : typed, field.decimals);
        return number && number->text().size() <= field.width ? std::optional<Value>(*number) : std::nullopt;
    }
    return fit_to_field(typed, field);
}

ui::Column<ConvertedRow> editable_column(const RowField& field)
{
    // Both lambdas hold a reference to the field, so it must outlive the grid's columns; a
    // temporary must not be passed.
    const auto cell = [&field](const ConvertedRow& row) { return as_text(field.get(&row)); };
    // Eight units a character, within limits: width 3 gives 24, raised to 40; width 10 gives 80;
    // width 30 gives 240, cut to 200.
    return ui::Column<ConvertedRow>(field.name, std::clamp(8 * field.width, 40, 200), cell,
                                    field.type == FieldType::number ? ui::Align::right : ui::Align::left)
        .editable(field.width, [&field](ConvertedRow& row, const QString& typed) {
            const std::optional<Value> value = parse(typed, field);
            // Text that does not fit leaves the row as it was, and the false result reports it.
            if (value)
                field.set(&row, *value);
            return value.has_value();
        });
}

/// The converter's rows, which the user may correct; closing the window goes on with them.
class ConvertedRowsWindow : public ui::Dialog {
public:
    explicit ConvertedRowsWindow(std::vector<ConvertedRow> rows)
        : Dialog("trg_edit", "Dane z programu konwertującego - popraw je w razie potrzeby i zamknij okno")
    {
        std::vector<ui::Column<ConvertedRow>> columns;
        std::ranges::transform(ConvertedRow::row_type().fields, std::back_inserter(columns), editable_column);
        rows_->set_columns(columns)->set_rows(std::move(rows));
        set_content(ui::column(
            {ui::grow(rows_), ui::row({ui::stretch(), ui::button("bt_ok", "dalej", [this] { accept(); })})}));
        resize(1200, 480);
    }

    const std::vector<ConvertedRow>& rows() const { return rows_->rows(); }

private:
    ui::Grid<ConvertedRow>* rows_ = ui::grid<ConvertedRow>("grid1");
};

} // namespace

AfterConversion convert_exports(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                const QString& path)
{
    const auto answer = run_converter(path, {work.general.std_ask_pth, work.general.std_temp_qv, work.companions},
                                      work.paths, work.year_folder);
    if (!answer) {
        panel.refuse(answer.refusal());
        return AfterConversion::stays_open;
    }
    ConvertedRowsWindow review(*answer);
    review.run();
    // A refusal is passed to announce() as well, which shows it and ignores the title; the title
    // must therefore test `made` before counting its files.
    const auto made =
        convert_invoices(work.book, converted_invoices(review.rows()),
                         converted_rules(accounts.prefix(), accounts.net_account(), accounts.vat_account()),
                         work.folder, as_marked_1250_sales_list);
    // The title counts the files written.
    return announce(panel, made, QString("Gotowe...%1").arg(made ? made->files.size() : 0, 5));
}

} // namespace qal
