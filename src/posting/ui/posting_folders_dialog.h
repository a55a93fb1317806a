#pragma once

namespace qal {

class Book;

/// Lets the user view and edit the open year's posting folders.
void deks_def(const Book& book);

} // namespace qal
