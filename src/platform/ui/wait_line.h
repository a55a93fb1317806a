#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "platform/values/progress.h"

class QLabel;
class QProgressBar;

namespace qal::ui {

/// The "czekaj..." line over the front window, shown for as long as the object lives. It paints itself without
/// running the event loop, so it may be shown and updated inside a transaction. When it goes, the memory that the
/// long work freed goes back to the system.
class WaitLine {
public:
    explicit WaitLine(const QString& text = "czekaj...");
    ~WaitLine();
    WaitLine(const WaitLine&) = delete;
    WaitLine& operator=(const WaitLine&) = delete;

    /// Changes the text.
    void set_text(const QString& text);
    /// The callback to hand to a long rule; cheap enough to call for every row.
    Progress progress();

private:
    void paint();

    QPointer<QWidget> line_;
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QElapsedTimer since_paint_;
};

} // namespace qal::ui
