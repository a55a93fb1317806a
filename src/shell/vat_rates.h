#pragma once

#include "platform/values/date.h"

#include <array>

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

/// The three VAT rates in force, in percent.
struct VatRates {
    int glob_vat_a = 23;
    int glob_vat_b = 8;
    int glob_vat_c = 5;

    /// The Polish rates of a day.
    static VatRates polish(Date day) { return day < Date(2011, 1, 1) ? VatRates{22, 7, 3} : VatRates{}; }
    /// The rates of a working root marked with the file LANG.GER.
    static VatRates german() { return {19, 7, 0}; }

    bool operator==(const VatRates&) const = default;
};

} // namespace qal
