#pragma once

#include "platform/ui/window.h"

namespace qal {

class Book;

/// The page "Kategorie dekretów", where the categories of each account mask are kept.
ui::Page* make_categories_page(Book& book);

} // namespace qal
