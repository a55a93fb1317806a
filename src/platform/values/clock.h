#pragma once

#include "platform/values/date.h"

#include <functional>

namespace qal {

/// The source of the current time. It is passed in, so that tests and the sample book can set it.
class Clock {
public:
    /// The computer's local time.
    Clock();
    /// Stands still at `moment`.
    explicit Clock(DateTime moment);
    explicit Clock(std::function<DateTime()> source) : source_(std::move(source)) {}

    DateTime now() const { return source_(); }
    Date today() const { return now().date(); }

private:
    std::function<DateTime()> source_;
};

} // namespace qal
