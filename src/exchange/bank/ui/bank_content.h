#pragma once

#include "exchange/bank/ui/bank_statement.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {

/// A row of the content grid: a line of the loaded file, or one of its statement lines.
struct ContentRow {
    size_t index = 0; ///< of the statement line in the list under review
    QString linia;    ///< the line of the file, before an MT940 statement is analysed
};

/// "Zawartość pliku": the loaded file's name over its lines as they stand in the file, or over the statement lines
/// read from it, whose row under the cursor is the one under review.
class BankContent {
public:
    explicit BankContent(const BankStatement& statement);

    ui::Item layout();

    /// Shows the file's name above the grid.
    void show_name(const QString& name) { file_name_->setText(name); }
    /// The lines of the file, one a row, before they are analysed.
    void show_file_lines(const std::vector<QString>& lines);
    /// The statement's lines as a posting list shows them.
    void show_list_rows();
    /// The lines of an analysed MT940 statement, which take turns in colour by statement.
    void show_statement_lines();
    /// No columns and no rows.
    void empty();

    /// The statement line under the cursor while the lines are reviewed.
    std::optional<size_t> current_index() const;
    const StatementLine* current_line() const;

    /// Handles every move to another row.
    void on_change(ui::Handler handler) { grid_->on_change(std::move(handler)); }
    void back_colour(const QColor& colour) { grid_->back_colour(colour); }
    /// Shows the lines again after a correction.
    void refresh() { grid_->refresh(); }
    void focus() { grid_->focus(); }

private:
    const BankStatement& statement_;
    ui::Label* file_name_;
    ui::Grid<ContentRow>* grid_;
};

} // namespace qal
