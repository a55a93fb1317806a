#pragma once

#include "platform/values/decimal.h"

#include <array>
#include <bitset>
#include <span>

namespace qal {

/// The rates that an entry keeps amounts for, in the order in which every window lists them.
enum class Rate { p24, p23, p22, p17, p12, p9, p8, p7, p6, p5, p4, p3, p2, p0, zw, np };

/// All sixteen, in that order.
inline constexpr std::array all_rates{Rate::p24, Rate::p23, Rate::p22, Rate::p17, Rate::p12, Rate::p9,
                                      Rate::p8,  Rate::p7,  Rate::p6,  Rate::p5,  Rate::p4,  Rate::p3,
                                      Rate::p2,  Rate::p0,  Rate::zw,  Rate::np};

/// The rate's place in `all_rates`.
constexpr size_t index_of(Rate rate)
{
    return static_cast<size_t>(rate);
}
/// Whether the rate has a VAT amount; the zero rate, "zw" and "np" have only a net.
constexpr bool is_taxed(Rate rate)
{
    return rate < Rate::p0;
}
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
