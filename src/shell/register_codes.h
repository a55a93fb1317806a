#pragma once

#include "platform/values/code.h"

#include <optional>

namespace qal {

/// The kind of a VAT register, as a register's `status` and a symbol's `typ_rej` keep it: "Z" purchases, "S" sales.
/// Blank or any other text names no register.
class RegisterType : public Code<RegisterType, 1> {
public:
    enum Named : unsigned char { purchases, sales };

    using Code::Code;
    constexpr RegisterType(Named kind) : Code(kind == purchases ? u"Z" : u"S") {}

    /// The kind that the letter names; nothing for any other text, a blank one included.
    constexpr std::optional<Named> named() const
    {
        for (const Named kind : {purchases, sales})
            if (*this == kind)
                return kind;
        return std::nullopt;
    }
    constexpr bool is_purchases() const { return *this == purchases; }
};

/// Whether a purchase register holds withdrawn VAT, which counts with the opposite sign, as its `rodzaj` keeps it:
/// "R" when it does. Any other text counts as an ordinary register and is kept as it stands.
class WithdrawnMark : public Code<WithdrawnMark, 1> {
public:
    enum Named : unsigned char { withdrawn };

    using Code::Code;
    constexpr WithdrawnMark(Named) : Code(u"R") {}

    constexpr bool is_withdrawn() const { return *this == withdrawn; }
};

} // namespace qal
