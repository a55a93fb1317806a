#pragma once

#include "platform/values/result.h"
#include "posting/posting_file.h"
#include "shell/tables/documents.h"

#include <array>

namespace qal {

/// One part taken off a line.
struct SplitRow {
    Account konto;
    Side strona = Side::wn;
    Amount kwota;
    QString opis;

    /// Whether nothing has been typed into it.
    bool is_free() const { return konto.is_empty() && kwota.is_zero() && opis.isEmpty(); }
};

/// A line of a posting file being spread over further lines. Rows count from 1; row 0 is the line itself.
class LineSplit {
public:
    static constexpr int row_count = 15;

    /// All rows start free, on the line's side.
    explicit LineSplit(Dekret line);

    /// The line as it was.
    const Dekret& line() const { return line_; }
    /// A row; row 0 has the remainder for its amount.
    SplitRow row(int number) const;
    void set_row(int number, const SplitRow& row) { rows_.at(number - 1) = row; }
    /// What stays on the line: rows on its side take from it, the others add to it.
    Amount remainder() const;

    /// Whether two more rows fit below this one without pushing a typed one out.
    bool has_room_below(int number) const;
    /// Inserts the two lines of a re-posting rule below a row, provided that there is room.
    void repost(int number, const KsAut& rule);

    /// Leaves the remainder on the line and inserts the rows that have an amount after it.
    Result<> apply(PostingFile& file) const;

private:
    Dekret line_;
    std::array<SplitRow, row_count> rows_;
};

} // namespace qal
