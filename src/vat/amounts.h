#pragma once

#include "platform/values/decimal.h"
#include "shell/vat_rates.h"

#include <array>
#include <bitset>
#include <span>

namespace qal {

/// The percentage; 0 for a rate that is not taxed.
int percent(Rate rate);
/// "23", "0", "zw": the ending of the names of the rate's fields, switches and boxes.
QString rate_key(Rate rate);
/// "23%", "0%", "zw".
QString rate_caption(Rate rate);

/// A choice of rates.
class RateSet {
public:
    RateSet(std::initializer_list<Rate> rates = {});

    bool contains(Rate rate) const { return bits_[index_of(rate)]; }
    void set(Rate rate, bool included = true) { bits_[index_of(rate)] = included; }
    int size() const { return static_cast<int>(bits_.count()); }
    /// The chosen rates in their order.
    std::vector<Rate> list() const;

    bool operator==(const RateSet&) const = default;

private:
    std::bitset<all_rates.size()> bits_;
};

/// The amounts at one rate.
struct NetAndVat {
    Amount net;
    Amount vat;

    bool operator==(const NetAndVat&) const = default;
};

/// The gross of a document and its parts at each rate.
struct VatAmounts {
    Amount gross;
    std::array<NetAndVat, all_rates.size()> parts;

    NetAndVat& operator[](Rate rate) { return parts[index_of(rate)]; }
    const NetAndVat& operator[](Rate rate) const { return parts[index_of(rate)]; }

    /// The sum of the nets.
    Amount net() const;
    /// The sum of the VAT amounts.
    Amount vat() const;
    /// Whether the parts add up to the gross, as they must in a stored entry.
    bool balanced() const { return net() + vat() == gross; }

    VatAmounts& operator+=(const VatAmounts& other);
    bool operator==(const VatAmounts&) const = default;
};

} // namespace qal
