#pragma once

#include "dormant/fiscal/fiscal_receipt.h"
#include "platform/values/result.h"

// A receipt handed to the fiscal-link program FISK_PHD, which talks to the printer and answers in the same file.

namespace qal {

/// What the receipt is, besides the items.
struct LinkedReceipt {
    QString ops;         ///< the description, also the first remark; "3LINIE" is sent alone
    QString tpb = "N";   ///< "N" net prices, "B" gross
    Amount zal_kw;       ///< an advance already received
    QString form = "6";  ///< the payment form
    int glob_vat_a = 23; ///< the main VAT rate
    QString cashier_first;
    QString cashier_last;
    int has_prac = 0;          ///< the user's employee number
    int seconds_of_day = 0;    ///< names the exchange file
    QString user_folder;       ///< a real path, where the exchange file lies
    QString typed_user_folder; ///< the same as typed, for the message
    QString program_folder;    ///< a real path, where FISK_PHD lies
    Date today;
};

/// The records that the link program reads, one a line; a refusal for a rate that has no letter from A to G.
Result<QString> fiscal_link_text(const FiscalSettings& settings, FiscalRequest& request, const LinkedReceipt& receipt);

/// Hands the receipt to the link program and waits for its answer; true when the printer printed it or there was
/// nothing to print.
Result<> fisk_hd(const FiscalSettings& settings, FiscalRequest& request, const LinkedReceipt& receipt);

} // namespace qal
