/*
 * Sums invoice lines by VAT rate, chooses which rates to show and derives the totals from the rows
 * shown. The position of a label in the fixed list is the key throughout: lines are mapped to it,
 * sums are indexed by it and rows come out in its order.
 */
#include "dormant/library/vat_footer.h"

#include <algorithm>
#include <array>

namespace qal {
namespace {

constexpr size_t fewest_rows = 5;

std::optional<size_t> row_of(const QString& label)
{
    const auto& labels = footer_labels();
    const auto found = std::ranges::find(labels, label);
    return found == labels.end() ? std::nullopt : std::optional(size_t(found - labels.begin()));
}

QString label_of(int rate)
{
    return rate == rate_exempt ? "zw" : rate == rate_not_subject ? "np" : QString::number(rate);
}

/// The rate of a percentage label; 0 for "0", "zw" and "np", which carry no VAT.
int percent_of(const QString& label)
{
    return label.toInt();
}

} // namespace

const std::vector<QString>& footer_labels()
{
    // The array of sums in `fill_stopka` has sixteen places indexed by this list, so both sizes
    // must change together.
    static const std::vector<QString> labels{"24", "23", "22", "19", "12", "9", "8",  "7",
                                             "6",  "5",  "4",  "3",  "2",  "0", "zw", "np"};
    return labels;
}

VatFooter fill_stopka(const std::vector<InvoiceVat>& lines, FooterVat kind, const VatRates& rates)
{
    struct Sum {
        Amount net;
        Amount vat;
        bool shown = false;
    };
    std::array<Sum, 16> sums{};
    for (const InvoiceVat& line : lines)
        if (const auto row = row_of(label_of(line.rate))) {
            sums[*row].net += line.net;
            // With `from_net_sums` the VAT given on the lines is ignored.
            if (kind == FooterVat::summed)
                sums[*row].vat += line.vat;
            sums[*row].shown = true;
        }

    // A rate without a label stands for the first row, as the main rates are looked up by their labels.
    const size_t main_rows[] = {row_of(label_of(rates.glob_vat_a)).value_or(0),
                                row_of(label_of(rates.glob_vat_b)).value_or(0), *row_of("0"), *row_of("zw"),
                                *row_of("np")};
    // Each pass reveals at most one row, in the order of `main_rows`. With lines at 8 alone and
    // main rates 23 and 8, it adds 23, 0, zw and np. If both main rates fall on one row, an
    // invoice without lines shows four.
    for (size_t pass = 0; pass < fewest_rows; ++pass) {
        if (size_t(std::ranges::count_if(sums, &Sum::shown)) >= fewest_rows)
            break;
        const auto hidden = std::ranges::find_if(main_rows, [&](size_t row) { return !sums[row].shown; });
        if (hidden != std::end(main_rows))
            sums[*hidden].shown = true;
    }

    VatFooter footer;
    for (size_t row = 0; row < sums.size(); ++row) {
        if (!sums[row].shown)
            continue;
        const QString& label = footer_labels()[row];
        // The rate is applied once to the summed net: 200.00 at 23 gives 46.00.
        const Amount vat = kind == FooterVat::summed ? sums[row].vat : sums[row].net.share(percent_of(label), 100);
        footer.rows.push_back({label, sums[row].net, vat});
        footer.vat_sum_netto += sums[row].net;
        footer.vat_sum_vat += vat;
    }
    footer.vat_sum_brutto = footer.vat_sum_netto + footer.vat_sum_vat;
    return footer;
}

} // namespace qal
