#pragma once

#include "exchange/bank/bank_settings.h"
#include "exchange/bank/statement_line.h"
#include "platform/files/reading.h"

namespace qal {

/// The date of every line of a posting list, which names its one posting file WB100715.QAL.
inline const Date list_date{1410, 7, 15};

/// The amount of a list's text, as `parse_field_amount` reads it: blanks left out, a minus before or after it and a
/// "zł" after it allowed. With both a point and a comma, the last of them is the decimal one and the other groups the
/// thousands, so that "1.234,56" and "1,234.56" both read 1234.56; a lone comma is the decimal one. An empty text is
/// 0; nothing for a text that is no amount.
std::optional<Amount> list_amount(QStringView text);

/// A list's account made whole: "201" and "201-0123" are filled out with zeros, and "201-000123", whose ninth
/// character is a digit, is read as 201-0123.
Account list_account(QStringView text);

/// The lines of a posting list in tab-separated text, in code page 1250, a value in quotes taken without them.
/// Rows whose amount is 0 or empty are left out, and so are headings: words for the amount in the first row or in one
/// of no accounts. Any other amount that is no number, or a number that is no whole number, refuses the list at its
/// row. Columns 1 to 9: register, a mark,
/// sheet, number, debit account, credit account, amount, "Num." and comment; columns 10 and 11 and 17 to 19 (the
/// settled document) are kept as read.
Read<std::vector<StatementLine>> read_tab_list(const InputFile& file, const BankSettings& settings);
static_assert(is_file_reader(read_tab_list));

/// The same list as the first sheet of an Excel 5 or Excel 97 workbook, its seventh cell the amount.
Read<std::vector<StatementLine>> read_sheet_list(const QString& path, const BankSettings& settings);
static_assert(is_file_reader(read_sheet_list));

} // namespace qal
