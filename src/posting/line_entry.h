#pragma once

#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/tables/documents.h"

#include <QStringList>

namespace qal {

/// A unit price or an exchange rate.
using Price = Decimal<6>;

/// The units offered for a line on a material account.
QStringList tb_jm();

/// What an account asks of the lines typed on it.
struct AccountTerms {
    bool parallel = false; ///< it keeps quantities or currency amounts
    bool material = false; ///< it keeps quantities
    Price price;           ///< the average price of a material account's stock
};

/// The terms of an account; one that is missing from the chart asks for an amount alone.
AccountTerms account_terms(const Book& book, const Account& account);

/// The newest rates of a currency from strictly before a date, as tax law takes them.
std::optional<TabKur> rate_before(const Book& book, const QString& waluta, Date date);

/// The amount of a parallel entry; nothing when the quantity or the price is 0.
std::optional<Amount> amount_at(Quantity ilosc, Price price);

/// The fixed description that a lone digit stands for; empty when the text is anything else.
QString fixed_description(std::span<const QString> opst, const QString& typed);

/// Whether this user's lines of this document are described by the document that they settle.
bool describes_settlements(const QString& std_op2_kody, const QString& login, const QString& symbol);
/// Such a description.
QString settlement_description(const Dokum& line);

/// A typed line as it is stored: with its account's kind, and without a parallel entry that the account cannot keep.
Dokum as_stored(const Book& book, Dokum typed);
/// Everything that is wrong with such a line, so that one attempt reports it all.
std::vector<Refusal> line_faults(const Book& book, const Dokum& line);
/// The line `old` with everything that can be typed taken from `typed`.
Dokum corrected(const Dokum& old, Dokum typed);

/// The most journal lines that a keystroke in the document number counts, so that none waits on the size of the book.
inline constexpr qint64 most_lines_counted = 1000;
/// Says how many journal lines have a document number that begins so; empty when none has, or when the beginning is
/// too short to tell anything.
QString document_lines_text(const Book& book, const QString& beginning);

} // namespace qal
