#pragma once

#include <QString>

#include <functional>

namespace qal {

class Book;
struct PrintedBy;

/// Administers the users of the open book, or else of the book in `folder`, behind the general password. `tev_help`
/// may be empty.
void sys_kody(const PrintedBy& printer, Book* open_book, const QString& folder,
              const std::function<void(const QString& topic)>& tev_help);

} // namespace qal
