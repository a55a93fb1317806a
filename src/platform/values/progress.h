#pragma once

#include <QString>
#include <functional>

namespace qal {

/// Where long work says how far it has come. The default one tells nobody.
class Progress {
public:
    /// Receives what is being done and, when `total` is not 0, how much of it is done.
    using Listener = std::function<void(const QString& text, qint64 done, qint64 total)>;

    Progress() = default;
    explicit Progress(Listener listener) : listener_(std::move(listener)) {}

    void operator()(const QString& text, qint64 done = 0, qint64 total = 0) const
    {
        if (listener_)
            listener_(text, done, total);
    }

private:
    Listener listener_;
};

} // namespace qal
