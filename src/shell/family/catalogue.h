#pragma once

#include "platform/store/table.h"

namespace qal {

/// The tables that the programs of the family share in the working root, beside every year's book, in the order in
/// which opening walks them.
std::span<const AnyTable> family_tables();

/// Their index tags, in building order.
std::span<const AnyTag> family_tags();

} // namespace qal
