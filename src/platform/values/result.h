#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace qal {

/// Why a rule declined to act: the message for the user and the control that needs attention.
struct Refusal {
    QString text;
    QString title;
    QString focus;   ///< object name of the control that takes the focus; empty leaves it where it is
    int seconds = 0; ///< the message closes by itself after this long; 0 waits for the user

    bool operator==(const Refusal&) const = default;
};

/// The commonest refusal: titled "Nic z tego...", gone after four seconds.
inline Refusal nic_z_tego(QString text, QString focus = {})
{
    return {std::move(text), "Nic z tego...", std::move(focus), 4};
}

/// A value, or the refusal that stands in its place.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(Refusal refusal) : outcome_(std::move(refusal)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    T& operator*() { return std::get<0>(outcome_); }
    const T& operator*() const { return std::get<0>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Refusal& refusal() const { return std::get<1>(outcome_); }

private:
    std::variant<T, Refusal> outcome_;
};

/// Done (`return {};`) or refused.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Refusal refusal) : refusal_(std::move(refusal)) {}

    explicit operator bool() const { return !refusal_; }
    const Refusal& refusal() const { return refusal_.value(); }

private:
    std::optional<Refusal> refusal_;
};

} // namespace qal
