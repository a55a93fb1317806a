#pragma once

#include "platform/ui/window.h"

namespace qal {

/// `tev_help`: one help text beside whatever window asked for it. It stays usable while modal dialogs are up, also
/// those opened after it, and outlives the window that opened it.
class TevHelp : public ui::Window {
public:
    explicit TevHelp(const QString& code);

private:
    void escape() override { close(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void follow_modal_window();
};

/// `help_obj`: the one help window of the program. Each opening replaces the window that is open.
class HelpObj {
public:
    void open(const QString& code);
    /// The open window, or null.
    TevHelp* get() const { return window_.get(); }

private:
    ui::Single<TevHelp> window_;
};

} // namespace qal
