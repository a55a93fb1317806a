#pragma once

#include "shell/tables/crm.h"

// The closed CRM entries that the letters about a customer's account leave: a registered or deleted payment demand
// or interest note.

namespace qal {

struct User;

/// What a closed entry says, and under which category number and text it is kept.
struct CrmNote {
    Account konto;
    QString contractor; ///< the contractor's description
    QString tresc;
    int kategoria = 0;
    QString kat_opis;
};

/// The contractor's number, by the part of the account that the customers' group leaves free.
int contractor_number(const Account& account, const QString& std_cent_odb);

/// A closed entry, recorded and done by the user at `now`.
Crm closed_crm_entry(const User& user, DateTime now, const QString& std_cent_odb, const CrmNote& note);

} // namespace qal
