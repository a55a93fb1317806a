#pragma once

#include <QString>

namespace qal {

class Book;

/// Asks for a day's working hours, shown with its date and weekday, and returns the first five characters of each,
/// from and to, as one text of ten. "Rezygnacja" and Esc give back the hours as they were.
QString get_godz(int year, int month, int day, const QString& from, const QString& to);

/// Opens the working-day calendar of the book on a month: each day's kind and hours, stored as they are changed.
void def_kale(Book& book, int year, int month);

} // namespace qal
