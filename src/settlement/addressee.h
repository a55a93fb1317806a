#pragma once

#include "shell/book.h"
#include "shell/tables/chart.h"

#include <QStringList>

// The addressee of the letters about an account: its contractor card, read, corrected and printed the same way by the
// balance confirmation and the payment demand.

namespace qal {

/// The contractor of an account as a letter shows it.
struct Addressee {
    QString name_1;
    QString name_2;
    QString postal_code; ///< the first six characters of the card's third line, when a blank follows them
    QString city;
    QString street;
    QString nip;
    QString e_mail;

    /// The four lines that a letter and its envelope print: two name lines, postal code and city, street.
    QStringList postal_lines() const;
    /// The card's third line: the postal code and the city, or the city alone.
    QString postal_line() const;
    /// The name lines joined, as a CRM note names the contractor.
    QString name() const;
};

/// The account's card as a letter shows it; all blank when the account has none.
Addressee addressee_of(const Book& book, const Account& account);

/// Writes the corrected addressee into the account's card, making the card when there is none. The card's other
/// fields stay as they are.
void store_addressee(Book& book, const Account& account, const Addressee& addressee);

/// The contractor's number in the sibling systems' registers: the second analytic part of the account when it is
/// used, otherwise the first.
int central_number(const Account& account);

/// What the sibling systems' central register holds of the account's customer, one field a line, or what kept it
/// from being read; nothing when the folder (a real path, empty when none is set) holds no register.
std::optional<QString> central_card(const QString& folder, const Account& account);

} // namespace qal
