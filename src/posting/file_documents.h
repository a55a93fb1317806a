#pragma once

#include "ledger/figures.h"
#include "shell/tables/posting_files.h"

#include <span>

namespace qal {

/// What the rows of one document of a posting file have in common.
struct DocumentKey {
    QString symbol;
    QString dokument;
    Date z_dnia;

    /// The key of the document that a row belongs to.
    static DocumentKey of(const Dekret& line) { return {line.symbol, line.dokument, line.z_dnia}; }
    /// Moves a row into this document.
    void place(Dekret& line) const;

    bool operator==(const DocumentKey&) const = default;
    bool operator<(const DocumentKey& other) const;
};

/// `DK2`: a document of a posting file, summed up.
struct FileDocument {
    DocumentKey key;
    Sides turnover;
    bool bad_account = false; ///< one of its rows has failed the account check
    int pozycja = 0;          ///< the order number of its last row that has one
    QString system;           ///< like the two below, that of its last row
    int num_ewid = 0;
    QString dok_id;

    /// "##" when the document cannot be posted.
    QString error() const { return bad_account || turnover.wn != turnover.ma ? "##" : ""; }
};

/// The number with which a description that holds "<" begins, or 0; nothing for any other description.
std::optional<int> order_number(const Dekret& line);

/// The sums of the rows on "WN" and on "MA"; a row with any other side counts in neither.
Sides strict_totals(std::span<const Dekret> lines);

/// The documents of these rows as they first appear, wherever their other rows stand.
std::vector<FileDocument> documents_of(const std::vector<Dekret>& lines);

/// The rows cut into runs of neighbours that belong to one document.
std::vector<std::span<const Dekret>> document_runs(const std::vector<Dekret>& lines);

/// Orders rows by document; those of one document keep their order.
void sort_by_document(std::vector<Dekret>& lines);

} // namespace qal
