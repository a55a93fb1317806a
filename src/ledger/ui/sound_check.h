#pragma once

namespace qal {

struct Context;

/// `czytaj_pliki`: offers to fetch the sounds when one is missing and the installation knows where from.
void offer_missing_sounds(const Context& context);

} // namespace qal
