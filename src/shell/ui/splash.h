#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"

namespace qal {

struct BookVersion;

/// `starter`: names the program for seven seconds, without ever taking the keyboard.
class Starter : public QWidget {
public:
    explicit Starter(const BookVersion& version);

private:
    /// A text drawn by two labels, the darker one as its shadow.
    struct Caption {
        ui::Label* shadow;
        ui::Label* face;

        void move(QPoint corner) const;
    };

    Caption caption(const QString& name, const QString& text, int points, int top);
    void rearrange();
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Caption system_{};
    Caption description_{};
    ui::Timer rearrange_{[this] { rearrange(); }};
    ui::Timer time_out_{[this] { hide(); }};
};

} // namespace qal
