#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "platform/ui/window.h"
#include "shell/settings/root_settings.h"

class QMenuBar;

namespace qal {

class Clock;
struct Installation;

/// The strip that carries the start-up menu, a status line and a clock for the whole run. The user cannot close it.
class ApplicationFrame : public ui::Window {
public:
    /// Stands where `stored` says, shrunk to a strip; its caption names the edition and the company of `main_adr`.
    ApplicationFrame(const Installation& installation, const QString& main_adr, const Clock& clock,
                     const FrameGeometry& stored);

    /// Adds a pad to the menu; "&" marks its access letter.
    ui::Menu* add_pad(const QString& caption, const QString& status);
    /// Takes every pad off the menu, to be built anew.
    void clear_pads();
    /// Takes the caption that the frame has once a book was opened.
    void name_as_working();
    /// Goes down to the task bar while the main window is open, so that no strip of it shows behind that window.
    void step_aside();
    /// Where the frame stands now.
    FrameGeometry placement() const;

private:
    QString edition() const;
    void show_time();
    bool event(QEvent* event) override;

    const Installation& installation_;
    const QString& main_adr_;
    const Clock& time_source_;
    QMenuBar* pads_;
    ui::Label* status_ = ui::label("lab_status");
    ui::Label* time_ = ui::label("lab_zegar");
    ui::Timer clock_{[this] { show_time(); }};
};

} // namespace qal
