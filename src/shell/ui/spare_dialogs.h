#pragma once

#include <QString>

// Windows of the program family's common library, which only the console opens.

namespace qal {

class Book;
struct GeneralSettings;

/// Says that an option is not available for the moment.
void blokada();

/// Shows one line until Enter, Esc or six seconds have passed.
void short_info(const QString& text);

/// Reports a failure by the family's error number, in English.
void err_fix(int number, const QString& message);

/// The history of orders: a bare grid, since a book keeps no orders.
void hist_zam();

/// Lists the suppliers' cards, with their addresses.
void dostawcy(const Book& book, const GeneralSettings& settings);
/// Lists the suppliers' accounts and names alone.
void show_short_dst(const Book& book, const GeneralSettings& settings);

} // namespace qal
