#pragma once

#include "platform/ui/grid.h"
#include "shell/tables/chart.h"

namespace qal {

class Book;

/// What the creator of the spare contractor picker gives it: its title and its grid's columns. Of its first two
/// columns a click on the heading orders the cards by account and by tax number.
struct ContractorPickerLook {
    QString title;
    std::vector<ui::Column<AdrKnt>> columns;
};

/// The spare contractor picker over the book's contractor cards. Its search field seeks an account when the text has
/// an account's shape, else a tax number. The card chosen by Enter, a double click or "OK" (an empty one when no
/// card stands current), or nothing after "Rezygnacja".
std::optional<AdrKnt> get_kli_class(const Book& book, const ContractorPickerLook& look);

} // namespace qal
