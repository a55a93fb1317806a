#pragma once

#include "platform/print/report.h"
#include "settlement/balance_confirmation.h"
#include "settlement/payment_demand.h"

// The letters to contractors about their accounts, and their envelope. Each heads its pages with the sender.

namespace qal {

/// What a balance confirmation prints.
struct ConfirmationLetter {
    print::Letterhead sender;
    QStringList addressee; ///< the four postal lines
    Account konto;
    QString account_name;
    QString text; ///< with the date put in, and the request for payment when it goes with it
    Date as_of;
    Date prepared;
    QString prepared_by;
    ConfirmedBalance balance;
    const std::vector<ConfirmationRow>* specification = nullptr; ///< none for a letter without one
};

/// `drk_pts` with the list of entries, `drk_ptAB` without: part A to keep, part B to send back signed.
print::Report drk_pts(const ConfirmationLetter& letter);

/// What a payment demand prints; a copy says so.
struct DemandLetter {
    print::Letterhead sender;
    QStringList addressee;
    Account konto;
    QString title;  ///< the level's printed title
    QString text_1; ///< with the date and the amount put in
    QString text_2;
    QString amount; ///< as `demanded_amount_text` gives it
    Date as_of;
    Date prepared;
    QString prepared_by;
    const std::vector<WezPart>* overdue = nullptr;
};

/// The copy of a demand that goes on a sheet of its own: "Oryginał" or "Kopia".
print::Report drk_wez(const DemandLetter& letter, const QString& copy);
/// A demand of up to three invoices with its copy below it on one sheet.
print::Report drk_wez2(const DemandLetter& letter);
/// Whether a demand of so many invoices can share its sheet with its copy.
bool fits_one_sheet(size_t invoices);

/// The envelope: the sender, then `top` empty lines and the addressee `left` characters from the edge.
print::Report drk_wezk(const print::Letterhead& sender, const QStringList& addressee, int top, int left);

} // namespace qal
