/*
 * Fills one grid with either the raw lines of a file or the statement lines read from it. In the
 * second case a row holds just an index, and its cells are looked up in the shared statement when
 * the grid asks for them, so a corrected line needs only a refresh. The rows must therefore be set
 * anew whenever the list is replaced. Each way of showing sets its own columns and row style, as
 * the grid keeps those of the view before.
 */
#include "exchange/bank/ui/bank_content.h"

#include "platform/values/decimal.h"

namespace qal {
namespace {

const QColor light_blue{204, 232, 255};
const QColor light_yellow{255, 255, 204};

/// One row for each statement line.
std::vector<ContentRow> rows_of(const StatementList& lines)
{
    // The file text stays empty, since the columns of these views read the statement line behind
    // the index.
    std::vector<ContentRow> rows;
    for (size_t index = 0; index < lines.lines().size(); ++index)
        rows.push_back({index, {}});
    return rows;
}

} // namespace

// The statement is held by reference and must outlive this object.
BankContent::BankContent(const BankStatement& statement)
    : statement_(statement), file_name_(ui::label("lab_nazwa")), grid_(ui::grid<ContentRow>("Grid2"))
{
}

ui::Item BankContent::layout()
{
    return ui::group("Zawartość pliku", ui::column({file_name_, ui::grow(grid_)}));
}

void BankContent::show_file_lines(const std::vector<QString>& lines)
{
    grid_->clear();
    grid_->set_columns({{"Linia pliku", 1600, &ContentRow::linia}});
    // Replaces the style of show_statement_lines, which would look up a statement line for each
    // row, though these rows stand for lines of the file.
    grid_->row_style([](const ContentRow&) { return ui::CellStyle{}; });
    std::vector<ContentRow> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.push_back({rows.size(), line});
    grid_->set_rows(std::move(rows));
}

void BankContent::show_list_rows()
{
    // The rows go first, so that no column is asked about a row of the file shown before.
    grid_->clear();
    // Makes a column's reader out of a function on a statement line, finding the line by the row's
    // index. An index outside the list throws.
    const auto cell = [this](auto field) {
        return [this, field](const ContentRow& row) { return field(statement_.lines.line(row.index)); };
    };
    grid_->set_columns({
        {"Rejestr", 60, cell([](const StatementLine& line) { return line.list.rejestr; })},
        {"", 20, cell([](const StatementLine& line) { return line.list.dummy; })},
        {"Arkusz", 70, cell([](const StatementLine& line) { return line.list.arkusz; })},
        {"Lp", 40, cell([](const StatementLine& line) { return line.list.lp; })},
        {"Knt.WN", 110, cell([](const StatementLine& line) { return line.konto_b.text(); })},
        {"Knt.MA", 110, cell([](const StatementLine& line) { return line.konto.text(); })},
        {"Kwota", 90, cell([](const StatementLine& line) { return Number(line.kwota); })},
        {"Num.", 60, cell([](const StatementLine& line) { return line.list.nrwl; })},
        {"Komentarz", 160, cell([](const StatementLine& line) { return line.linia3; })},
        {"Opis - 1", 130, cell([](const StatementLine& line) { return line.opis_1; })},
        {"Opis - 2", 130, cell([](const StatementLine& line) { return line.opis_2; })},
    });
    // Takes off the colours that an MT940 statement may have left.
    grid_->row_style([](const ContentRow&) { return ui::CellStyle{}; });
    grid_->set_rows(rows_of(statement_.lines));
}

void BankContent::show_statement_lines()
{
    // The rows go first, so that no column is asked about a row of the file shown before.
    grid_->clear();
    const auto cell = [this](auto field) {
        return [this, field](const ContentRow& row) { return field(statement_.lines.line(row.index)); };
    };
    grid_->set_columns({
        {"Opis-1", 210, cell([](const StatementLine& line) { return line.opis_1; })},
        {"Opis-2", 140, cell([](const StatementLine& line) { return line.opis_2; })},
        {"Konto bankowe", 190, cell([](const StatementLine& line) { return line.bank; })},
        {"Wyciąg", 95, cell([](const StatementLine& line) { return line.numer; })},
        {"z dnia", 75, cell([](const StatementLine& line) { return line.data; })},
        {"Kwota", 90, cell([](const StatementLine& line) { return Number(line.kwota); })},
        {"Strona", 50, cell([](const StatementLine& line) { return line.str_b.text(); })},
    });
    // Neighbouring statements take the two colours in turn, so that one can be told from the next.
    grid_->row_style([this](const ContentRow& row) -> ui::CellStyle {
        // Statement 1 is yellow, 2 blue and 3 yellow again; all lines of a statement share its
        // pozycja and so its colour.
        return statement_.lines.line(row.index).pozycja % 2 == 0 ? light_blue : light_yellow;
    });
    grid_->set_rows(rows_of(statement_.lines));
}

void BankContent::empty()
{
    // With the columns gone first, no cell is left to ask about a row while the rows are cleared.
    grid_->set_columns({});
    grid_->clear();
}

std::optional<size_t> BankContent::current_index() const
{
    // Without this check a row of the raw file would pass for the statement line of the same
    // index.
    if (!statement_.pok_deks)
        return std::nullopt;
    const auto row = grid_->current();
    // Covers an empty grid and a row whose index the present list no longer reaches.
    if (!row || row->index >= statement_.lines.lines().size())
        return std::nullopt;
    return row->index;
}

const StatementLine* BankContent::current_line() const
{
    // The pointer leads into the list itself, so it must not be kept once the list is replaced; it
    // is null when no line is under review.
    const auto index = current_index();
    return index ? &statement_.lines.line(*index) : nullptr;
}

} // namespace qal
