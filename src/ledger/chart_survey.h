#pragma once

#include <QStringList>

namespace qal {

class Book;

/// Deletes the chart's first row when its synthetic segment is blank or "000"; a second such row stays.
void drop_numberless_account(Book& book);

/// `tb_syn`: the synthetic segments "001" to "999" under which the chart has an account, ascending.
QStringList synthetic_segments(const Book& book);

} // namespace qal
