#pragma once

#include "platform/values/date.h"

namespace qal {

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
