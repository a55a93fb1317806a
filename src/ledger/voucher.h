#pragma once

#include "ledger/figures.h"
#include "ledger/journal.h"

#include <map>

namespace qal {

/// One document as an accounting voucher ("Polecenie księgowania"). Its heading is that of the first line.
struct Voucher {
    std::vector<Zapis> lines;
    QString pk_user; ///< who registered the document

    /// "2025 / 03 / 07 / 000012"; empty for a document that has no journal number yet.
    QString number() const;
    /// "FZ / 12/2025"; empty when there are no lines.
    QString source_document() const;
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

/// The voucher of a posted document; one without lines when the journal has none under that key.
Voucher posted_voucher(const Book& book, const JournalKey& document);

/// "2025 / 03 / 07 / 000012"
QString voucher_number(const JournalKey& document);

/// Writes the lines as a spreadsheet and as a posting file into a real folder, which is made when missing. Returns the
/// spreadsheet's name without its extension.
QString save_voucher(const Voucher& voucher, const JournalKey& document, const QString& folder);

} // namespace qal
