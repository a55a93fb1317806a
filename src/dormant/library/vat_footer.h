#pragma once

#include "platform/values/decimal.h"
#include "shell/vat_rates.h"

#include <QString>

#include <vector>

namespace qal {

/// Rates of an invoice line that are not a percentage.
inline constexpr int rate_exempt = -1;      ///< "zw"
inline constexpr int rate_not_subject = -2; ///< "np"

/// One line of an invoice, as the footer takes it.
struct InvoiceVat {
    int rate = 0; ///< whole percent, or `rate_exempt`, `rate_not_subject`
    Amount net;
    Amount vat;
};

/// How the footer comes to its VAT.
enum class FooterVat {
    from_net_sums, ///< "N": each rate's net sum times the rate
    summed,        ///< "S": the lines' own VAT amounts added up
};

/// One row of the footer.
struct FooterRow {
    QString label; ///< "23", "zw", "np"
    Amount net;
    Amount vat;
};

/// The VAT footer printed under an invoice, and its totals.
struct VatFooter {
    std::vector<FooterRow> rows; ///< in the labels' order; as many as are shown, up to all sixteen
    Amount vat_sum_netto;
    Amount vat_sum_vat;
    Amount vat_sum_brutto;
};

/// The footer's sixteen labels, in the order in which it lists them.
const std::vector<QString>& footer_labels();

/// One row a rate of the lines, filled up to five rows with the main rate, the second rate, "0", "zw" and "np". A line
/// at a rate without a label counts nowhere.
VatFooter fill_stopka(const std::vector<InvoiceVat>& lines, FooterVat kind, const VatRates& rates);

} // namespace qal
