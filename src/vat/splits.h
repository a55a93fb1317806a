#pragma once

#include "vat/amounts.h"

// How typed amounts are spread over the rates. Whatever is left of the gross always lands on a later rate, so that
// typing the nets from the top down distributes a document over several of them.

namespace qal {

/// The rates that may be given the rest of the gross, and where it goes after a VAT amount has been typed.
struct Spreading {
    RateSet takers;
    /// The last rate that stays as it is when the VAT of a rate is typed.
    Rate (*kept_after_vat)(Rate typed) = [](Rate typed) { return typed; };
};

/// The spreading of a new entry, over its fixed eight rates.
Spreading new_entry_spreading();

/// A gross that lies wholly at one rate.
VatAmounts at_one_rate(Amount gross, Rate rate);

/// The gross typed: all of it goes to the first taker.
VatAmounts with_gross(Amount gross, const Spreading& spreading);
/// A net typed: its VAT follows, and the next taker gets the rest.
VatAmounts with_net(VatAmounts amounts, Rate rate, Amount net, const Spreading& spreading);
/// A VAT amount typed: it stands, and a later taker gets the rest.
VatAmounts with_vat(VatAmounts amounts, Rate rate, Amount vat, const Spreading& spreading);

/// The gross and the amounts at the eight rates of a new entry cut to 3 %. Rounding may leave them unbalanced.
VatAmounts scaled_to_3_percent(VatAmounts amounts);

/// How much of a vehicle's running cost is a tax cost. Half of the VAT is deductible either way.
enum class VehicleUse {
    mixed,           ///< "50 / 75 %"
    privately_owned, ///< "20 / 50 %"
};

/// The two parts of a vehicle's running cost; together they are the gross less the deductible VAT.
struct VehicleCosts {
    Amount kw_pal; ///< the tax cost
    Amount kw_knp; ///< the rest

    bool operator==(const VehicleCosts&) const = default;
};

/// A vehicle's running cost as the register and the ledger take it.
struct VehicleSplit {
    VatAmounts amounts;
    VehicleCosts costs;
};

/// Puts half of the gross at `rate` and the other half outside the tax.
VehicleSplit vehicle_split(Amount gross, Rate rate, VehicleUse use);

} // namespace qal
