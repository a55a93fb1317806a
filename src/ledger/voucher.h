#pragma once

#include "ledger/figures.h"
#include "shell/tables/journal.h"

#include <map>

namespace qal {

/// One document as an accounting voucher ("Polecenie księgowania"). Its heading is that of the first line.
struct Voucher {
    std::vector<Zapis> lines;
    QString pk_user; ///< who registered the document

    /// "2025 / 03 / 07 / 000012"; empty for a document that has no journal number yet.
    QString number() const;
    /// `PK_TMP`: the turnover of each synthetic account.
    std::map<QString, Sides> synthetic_sums() const;
};

/// The voucher of lines of any kind, such as a station's or a posting file's; they are copied by field name.
template <DescribedRow Line>
Voucher make_voucher(const std::vector<Line>& lines, QString pk_user)
{
    Voucher voucher{{}, std::move(pk_user)};
    for (const Line& line : lines)
        voucher.lines.push_back(copy_by_name<Zapis>(line));
    return voucher;
}

} // namespace qal
