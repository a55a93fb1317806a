#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "platform/values/refused_field.h"

namespace qal {

/// Why a rule declined to act: the message for the user and the field that needs attention.
struct Refusal {
    QString text;
    QString title;
    RefusedField field; ///< the window moves the focus to the control that shows it; empty leaves the focus where it is
    int seconds = 0;    ///< the message closes by itself after this long; 0 waits for the user

    bool operator==(const Refusal&) const = default;
};

/// The commonest refusal: titled "Nic z tego...", gone after four seconds.
inline Refusal nic_z_tego(QString text, RefusedField field = {})
{
    return {std::move(text), "Nic z tego...", field, 4};
}

/// A value, or the refusal that stands in its place. A refusal of another kind, such as a file's, may take its place
/// too; one that can be thrown (`error()`) lets a caller that has no window take the value or throw.
template <class T = void, class Why = Refusal>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(Why refusal) : outcome_(std::move(refusal)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    T& operator*() { return std::get<0>(outcome_); }
    const T& operator*() const { return std::get<0>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Why& refusal() const { return std::get<1>(outcome_); }

    /// The value, or the refusal thrown as its error.
    T or_throw() && requires requires(const Why& why) { why.error(); }
    {
        if (!*this)
            throw refusal().error();
        return std::move(**this);
    }

private:
    std::variant<T, Why> outcome_;
};

/// Done (`return {};`) or refused.
template <class Why>
class [[nodiscard]] Result<void, Why> {
public:
    Result() = default;
    Result(Why refusal) : refusal_(std::move(refusal)) {}

    explicit operator bool() const { return !refusal_; }
    const Why& refusal() const { return refusal_.value(); }

private:
    std::optional<Why> refusal_;
};

} // namespace qal
