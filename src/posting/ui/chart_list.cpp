/*
 * Builds the account grid that callers extend with their own columns, and the indentation that
 * shows levels in plain text.
 */
#include "posting/ui/chart_list.h"

#include "ledger/accounts.h"
#include "shell/book.h"
#include "shell/program_state.h"
#include "shell/settings/colours.h"

namespace qal {

QString indented(const Account& account, const QString& text)
{
    // Level 1 gets no blanks, level 3 gets four.
    return QString(2 * (account.level() - 1), u' ') + text;
}

QString indented_description(const Book& book, const LedgerFlags& flags, const Konto& row)
{
    return indented(row.konto, def_ops(book, row, flags.glob_nazwy));
}

ui::Grid<Konto>* chart_list(const QString& name, std::vector<ui::Column<Konto>> further)
{
    // Inserted in front, so the caller's columns follow the number.
    further.emplace(further.begin(), "Konto", 135,
                    [](const Konto& row) { return indented(row.konto, fun_ko(row.konto)); });
    return ui::grid<Konto>(name, further)->row_style([](const Konto& row) {
        return QColor(level_colour(row.konto.level()));
    });
}

} // namespace qal
