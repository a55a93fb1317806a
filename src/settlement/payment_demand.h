#pragma once

#include "settlement/addressee.h"
#include "settlement/pairing.h"
#include "shell/tables/settlements.h"

// A payment demand lists a customer's overdue invoices, subtracts every payment still open and calls for the rest.
// Registering one writes its header, its invoices and a closed CRM note in one transaction:
//
//     DemandLists lists = demand_lists(fresh_analysis, as_of);
//     const Demand demand{.level = 2, .opened = now, ..., .amount = demanded_amount(lists), .overdue = lists.overdue};
//     const int number = register_demand(book, user, now, settings.general.std_cent_odb, demand);

namespace qal {

struct User;

/// The overdue invoices and the open payments of a demand, in the analysis's order. The rows have the layout of the
/// demand's archived items; a payment has no due date and no days.
struct DemandLists {
    std::vector<WezPart> overdue;
    std::vector<WezPart> payments;
};

/// The charges due by the as-of date (a charge without a due date is due on its document's date) and every payment.
DemandLists demand_lists(const AccountSettlement& lists, Date as_of);

/// The overdue invoices less the open payments; it may be zero or negative.
Amount demanded_amount(const DemandLists& lists);

/// The demanded amount as the letter states it: "1 234 567.89 zł", or the analysed currency's code after it.
QString demanded_amount_text(Amount amount, const QString& currency);

/// The three levels of a demand, from 1.
struct DemandLevel {
    QString button;
    QString screen_title;
    QString printed_title;
};
inline constexpr int demand_levels = 3;
/// Level 1, 2 or 3.
const DemandLevel& demand_level(int level);

/// A demand as it is printed and registered.
struct Demand {
    int level = 1;
    DateTime opened; ///< becomes its registration time
    Account konto;
    Date as_of;
    Date prepared;
    Amount amount;
    QString currency = "PLN";
    QString text_1; ///< as typed, with the placeholders
    QString text_2;
    Addressee addressee;
    std::vector<WezPart> overdue;
};

/// The CRM note is written unless the customers' group has no synthetic account ("000-...").
bool notes_demands(const QString& std_cent_odb);

/// Registers the demand under the next free number, which it returns, with its invoices and, where the customers'
/// group asks for it, a closed CRM note; all in one transaction.
int register_demand(Book& book, const User& user, DateTime now, const QString& std_cent_odb, const Demand& demand);

} // namespace qal
