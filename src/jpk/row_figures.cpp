#include "jpk/row_figures.h"

namespace qal {

namespace {

struct NetAndTax {
    Amount net;
    Amount tax;

    friend NetAndTax operator+(NetAndTax a, NetAndTax b) { return {a.net + b.net, a.tax + b.tax}; }
};

/// An entry's amounts at the rates that the files know; 7 % goes with 8 % and 22 % with 23 %.
struct RateGroups {
    template <class Row>
    explicit RateGroups(const Row& row)
        : lowest(at(row, Rate::p5)), reduced(at(row, Rate::p8) + at(row, Rate::p7)),
          standard(at(row, Rate::p23) + at(row, Rate::p22)), rated(lowest + reduced + standard),
          whole_net(net_at(row, Rate::zw) + net_at(row, Rate::np) + net_at(row, Rate::p0) + rated.net),
          whole_tax(all_tax(row))
    {
    }

    template <class Row>
    static NetAndTax at(const Row& row, Rate rate)
    {
        return {net_at(row, rate), vat_at(row, rate)};
    }
    /// The VAT at every rate, also at those that have no element of their own.
    template <class Row>
    static Amount all_tax(const Row& row)
    {
        Amount sum;
        for (Rate rate : all_rates)
            sum += vat_at(row, rate);
        return sum;
    }

    NetAndTax lowest;
    NetAndTax reduced;
    NetAndTax standard;
    NetAndTax rated; ///< the three together
    Amount whole_net;
    Amount whole_tax; ///< with the rates that have no element
};

using Elements = std::map<int, Amount>;

Elements zeros(int first, int last)
{
    Elements k;
    for (int number = first; number <= last; ++number)
        k[number] = {};
    return k;
}

/// A net amount and its tax always stand in neighbouring elements.
void put(Elements& k, int net_element, NetAndTax amounts)
{
    k[net_element] = amounts.net;
    k[net_element + 1] = amounts.tax;
}

Amount sum_of(const Elements& k, std::initializer_list<int> numbers)
{
    Amount sum;
    for (const int number : numbers)
        sum += k.at(number);
    return sum;
}

void put_domestic_sale(Elements& k, const Sprzedaz& row, const RateGroups& rates)
{
    k[10] = net_at(row, Rate::zw);
    k[13] = net_at(row, Rate::p0);
    if (!is_marked(row.obc)) {
        put(k, 15, rates.lowest);
        put(k, 17, rates.reduced);
        put(k, 19, rates.standard);
    }
}

// In the two below, rated amounts are an acquisition on which the company assesses the tax itself.

void put_eu_sale(Elements& k, const Sprzedaz& row, NetAndTax rated)
{
    if (is_marked(row.usl)) {
        k[11] = k[12] = net_at(row, Rate::p0) + net_at(row, Rate::np);
        put(k, 29, {rated.net + net_at(row, Rate::zw), rated.tax});
    } else {
        k[21] = net_at(row, Rate::p0);
        put(k, 23, rated);
    }
}

void put_foreign_sale(Elements& k, const Sprzedaz& row, NetAndTax rated, RowLayout layout)
{
    if (is_marked(row.usl)) {
        k[11] = net_at(row, Rate::p0) + net_at(row, Rate::np);
        put(k, 27, {layout == RowLayout::vat_3 ? rated.net : rated.net + net_at(row, Rate::zw), rated.tax});
    } else
        k[22] = net_at(row, Rate::p0);
}

} // namespace

RowFigures row_figures(const ReportedEntry<Sprzedaz>& entry, RowLayout layout)
{
    const Sprzedaz& row = entry.row;
    const RateGroups rates(row);
    const bool v7 = layout != RowLayout::vat_3;

    Elements k = zeros(10, v7 ? 36 : 39);
    if (row.status.is_intra_community()) {
        put_eu_sale(k, row, rates.rated);
        if (is_marked(row.poj))
            k[v7 ? 35 : 38] = rates.rated.tax;
    } else if (row.status == TradeStatus::import_export)
        put_foreign_sale(k, row, rates.rated, layout);
    else
        put_domestic_sale(k, row, rates);

    if (is_marked(row.obc)) {
        k[31] = net_at(row, Rate::np);
        if (!v7)
            put(k, 34, rates.rated);
    }

    const Amount shown =
        sum_of(k, {16, 18, 20, 24, 26, 28, 30}) + (v7 ? sum_of(k, {32, 33, 34}) : sum_of(k, {33, 35, 36, 37}));
    const Amount paid_separately = v7 ? sum_of(k, {35, 36}) : sum_of(k, {38, 39});
    // An invoice marked FP repeats a sale that the till's report has already counted.
    const bool counted = !v7 || !is_marked(row.fp);
    return {.k = std::move(k),
            .net = counted ? rates.whole_net : Amount(),
            .control_tax = counted ? shown - paid_separately : Amount(),
            .shown_tax = shown,
            .entry_tax = rates.whole_tax};
}

RowFigures row_figures(const ReportedEntry<Zakup>& entry, RowLayout layout)
{
    const Zakup& row = entry.row;
    const RateGroups rates(row);
    const auto with_sign = [&](Amount amount) { return entry.withdrawn ? -amount : amount; };
    const NetAndTax amounts{with_sign(rates.whole_net), with_sign(rates.rated.tax)};

    // Both layouts have the same eight elements: fixed assets, other purchases and four kinds of correction.
    const int first = layout == RowLayout::vat_3 ? 43 : 40;
    Elements k = zeros(first, first + 7);
    bool is_correction = false;
    int element = first + 4;
    for (const QString& marker : {row.k_47, row.k_48, row.k_49, row.k_50}) {
        if (is_marked(marker)) {
            k[element] = amounts.tax;
            is_correction = true;
        }
        ++element;
    }
    if (!is_correction)
        put(k, is_marked(row.est) ? first : first + 2, amounts);

    const Amount shown = sum_of(k, {first + 1, first + 3, first + 4, first + 5, first + 6, first + 7});
    return {.k = std::move(k),
            .net = amounts.net,
            .control_tax = shown,
            .shown_tax = shown,
            .entry_tax = with_sign(rates.whole_tax)};
}

} // namespace qal
