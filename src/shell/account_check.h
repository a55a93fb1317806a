#pragma once

#include "platform/values/code.h"

namespace qal {

/// What the check of a posting file's line found of its account, as `wskaznik` keeps it: "###" an account that takes
/// no postings. Blank when the account passed; any other text is kept as it stands.
class AccountCheckMark : public Code<AccountCheckMark, 3> {
public:
    enum Named : unsigned char { bad_account };

    using Code::Code;
    constexpr AccountCheckMark(Named) : Code(u"###") {}

    constexpr bool is_bad_account() const { return *this == bad_account; }
};

} // namespace qal
