#pragma once

#include "exchange/sources/invoice_postings.h"

#include <map>

// Two text files that another accounting program exports, fields apart by ";", texts optionally in quotes, amounts
// with a decimal comma, no header: "e_dokum.txt", each document row ("DOK") followed by its lines ("ZAP" or "ZAK"),
// and "e_kontr.txt", the contractors by their codes. Sales and purchases go together into one file a day; each
// line keeps its side and amount, and the exporting program's account says only whether it is a VAT line ("221…").

namespace qal {

/// What the line of a document stands for.
enum class TextLineRole { net, vat, customer, supplier };

/// A posting line of a document, as the files give it.
struct TextLine {
    bool sale = false;
    QString dokument;
    Date data; ///< the document's; empty when its date is not a date
    Amount kwota;
    Side strona;
    TextLineRole role = TextLineRole::net;
    qint64 kod = 0; ///< the contractor's code, for the contractor's line
};

/// The two files read.
struct DocumentTexts {
    std::vector<TextLine> lines;                 ///< in file order
    std::map<qint64, InvoiceContractor> parties; ///< by code, the first row of each
    int undated = 0;                             ///< documents without a valid date
};

/// The documents and contractors of the two files. A line before the first document row is refused. The row kinds
/// are capitals, as the exporting program writes them: one of ours in small letters is refused, and a row of any
/// other kind is passed over. A line's amount that is there but no number refuses the file at its line; an empty one
/// is 0.
Read<DocumentTexts> read_document_texts(const InputFile& documents, const InputFile& contractors);
static_assert(is_file_reader(read_document_texts));

/// Which of the two files.
enum class DocumentTextFile { documents, contractors };

/// The name of the copy that a run leaves beside the file: "e_dokum2.txt" or "e_kontr2.txt".
QString converted_copy_name(DocumentTextFile kind);

/// That copy, for another program to load as comma-separated values: a line of field names, then each record with
/// its fields apart by ",", its numbers with decimal points, and its texts in quotes where they hold a comma or a
/// quote. The bytes of the texts stay as the source has them.
QByteArray converted_copy(const InputFile& source, DocumentTextFile kind);

/// The accounts of a run: customers with revenue and VAT, suppliers with cost and VAT.
struct DocumentTextAccounts {
    QString customers, suppliers; ///< synthetic accounts
    Account sales_net, sales_vat, purchase_net, purchase_vat;
};

/// One file a document date, "FU" when the first line of the day is a sale and "FZ" otherwise, each contractor's
/// account found by its tax number or created. Runs within the caller's transaction.
Result<SourcePostings> document_text_postings(Book& book, const DocumentTexts& texts,
                                              const DocumentTextAccounts& accounts);

/// The whole run: the accounts created and the files, marked 852, written into the real folder. Lines that make no
/// file (all undated) are refused before anything changes.
Result<SourcePostings> convert_document_texts(Book& book, const DocumentTexts& texts,
                                              const DocumentTextAccounts& accounts, const QString& folder);

} // namespace qal
