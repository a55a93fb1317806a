#pragma once

#include "companions/qal_workbook/workbook_stream.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace qal::workbook {

/// A cell as the workbook's own records hold it; for a formula, the result that was stored with it.
struct StoredCell {
    enum class Kind { number, text, boolean, error };
    Kind kind = Kind::number;
    double number = 0; ///< a number, a boolean as 0 or 1, the code of an error
    QString text;
    int cell_format = 0;
};

/// Which cells of the first sheet to read: those that the library gives back empty (formulas, and errors), or all of
/// them, for a workbook that the library cannot read.
enum class CellsRead { left_by_the_library, every };

/// Where the records of a sheet stop reading cleanly: one runs past the stream or past its own length, has a length
/// that its kind cannot have, or the stream ends before the sheet does.
struct SheetDamage {
    std::optional<unsigned> last_row; ///< the row, from 0, of the last cell read before it; none before the first
};

/// The first sheet's cells, by row and column from 0, with the workbook's globals; nothing for a file that is not a
/// workbook, or whose first sheet cannot be found.
struct StoredSheet {
    Globals globals;
    std::map<std::pair<unsigned, unsigned>, StoredCell> cells;
    std::optional<SheetDamage> damage; ///< the cells are those before it
    /// The numbers of plain number cells that the format shows as a day or a time but that lie outside the calendar,
    /// which the library shows as a day all the same; read whichever cells are read.
    std::map<std::pair<unsigned, unsigned>, double> outside_calendar;
};
std::optional<StoredSheet> stored_cells(const QByteArray& file, CellsRead read);

/// A number of an RK record: a whole or a shortened floating number, perhaps in hundredths.
double rk_value(quint32 rk);

/// An error as a Polish spreadsheet shows it: "#DZIEL/0!".
QString error_name(int code);

} // namespace qal::workbook
