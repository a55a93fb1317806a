#pragma once

#include "platform/ui/grid.h"
#include "shell/tables/chart.h"

namespace qal {

class Book;
struct LedgerFlags;

/// A text about an account, moved in by two blanks for each level above it.
QString indented(const Account& account, const QString& text);
/// The description under which the user has chosen to see an account, moved in likewise.
QString indented_description(const Book& book, const LedgerFlags& flags, const Konto& row);

/// An empty list of accounts, coloured and indented by level: "Konto", then `further` columns.
ui::Grid<Konto>* chart_list(const QString& name, std::vector<ui::Column<Konto>> further);

} // namespace qal
