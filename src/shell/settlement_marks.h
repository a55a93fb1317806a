#pragma once

#include "platform/values/code.h"

#include <optional>

namespace qal {

/// The role in settlement that a line is given by hand, as `stat_roz` keeps it: "F" a charge (an invoice), "Z" a
/// payment. Blank or any other text leaves the role to the line's side and symbol.
class SettlementRole : public Code<SettlementRole, 1> {
public:
    enum Named : unsigned char { charge, payment };

    using Code::Code;
    constexpr SettlementRole(Named role) : Code(role == charge ? u"F" : u"Z") {}

    /// The role fixed by hand; nothing when the side and the symbol decide.
    constexpr std::optional<SettlementRole> fixed() const
    {
        return *this == charge || *this == payment ? std::optional(*this) : std::nullopt;
    }
};

/// Whether a line's settlement key has been found fully settled, as `rozlicz` keeps it: "R" once the pairing has
/// matched it. Any other text counts as not settled and is kept as it stands.
class SettledMark : public Code<SettledMark, 1> {
public:
    enum Named : unsigned char { settled };

    using Code::Code;
    constexpr SettledMark(Named) : Code(u"R") {}

    constexpr bool is_settled() const { return *this == settled; }
};

/// Whether an invoice is paid in instalments, as a journal line's `wskaznik` keeps it: "RAT" when it is. Any other
/// text is kept as it stands and is not.
class InstalmentMark : public Code<InstalmentMark, 3> {
public:
    enum Named : unsigned char { instalments };

    using Code::Code;
    constexpr InstalmentMark(Named) : Code(u"RAT") {}

    constexpr bool is_instalments() const { return *this == instalments; }
};

} // namespace qal
