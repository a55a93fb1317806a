#pragma once

#include <QString>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace qal {

/// What a refusal asks the user to mend, named the way the rule knows it: a member of a row or of the rule's input
/// (`&DocumentHeader::data`), or a value of a small enum where the thing refused is no member. Only a window knows
/// which of its controls shows it.
class RefusedField {
public:
    /// No field: the focus stays where it is.
    RefusedField() = default;

    template <class Owner, class Member>
    RefusedField(Member Owner::*member) : owner_(&typeid(Owner))
    {
        // A member pointer is its member's offset; copying it out keeps the owner free of a probe object.
        static_assert(sizeof(member) == sizeof(index_));
        std::memcpy(&index_, &member, sizeof(index_));
    }

    template <class Enum>
    requires std::is_enum_v<Enum> RefusedField(Enum value)
        : owner_(&typeid(Enum)), index_(static_cast<std::ptrdiff_t>(value))
    {
    }

    bool is_empty() const { return owner_ == nullptr; }
    /// For a programmer's message: the owner's type and the member's offset or the enum's value.
    QString name() const { return is_empty() ? QString() : QString("%1:%2").arg(owner_->name()).arg(index_); }

    friend bool operator==(const RefusedField& a, const RefusedField& b)
    {
        if (a.is_empty() || b.is_empty())
            return a.is_empty() == b.is_empty();
        return *a.owner_ == *b.owner_ && a.index_ == b.index_;
    }

private:
    const std::type_info* owner_ = nullptr;
    std::ptrdiff_t index_ = 0;
};

} // namespace qal
