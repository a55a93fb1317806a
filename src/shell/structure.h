#pragma once

#include "platform/values/progress.h"

namespace qal {

class Book;

/// Gives a book, in one transaction, every table of the catalogue in its defined structure and every index tag.
/// This is also how a new book is made: `Book book(folder, Book::Use::exclusive); build_structure(book);`
void build_structure(Book& book, const Progress& progress = {});

} // namespace qal
