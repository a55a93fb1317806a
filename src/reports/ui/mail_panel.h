#pragma once

#include "platform/ui/kit.h"
#include "reports/report_mail.h"
#include "reports/ui/report_work.h"

namespace qal {

/// The controls that send a chart printout's file copy by e-mail.
class MailPanel : public ui::Page {
public:
    /// `on_send` is to call `send` with what the printout's controls name at that moment.
    MailPanel(const ReportWork& work, ui::Handler on_send);

    /// Enables or disables "Wyślij e-mailem".
    void offer(bool offered) { send_->setEnabled(offered); }
    /// Saves the mail settings and opens the message in the chosen program.
    void send(const QString& attachment, MailedReport report);

private:
    bool uses_thunderbird() const;
    void save_settings();

    const ReportWork work_;
    ui::TextField* recipient_ = ui::text_field("pole_adr", 100)->stretchy();
    ui::OptionGroup* program_ = ui::option_group(
        "opc_mail", {"Microsoft Outlook", "Mozilla Thunderbird (podaj ścieżkę programu)"}, Qt::Horizontal);
    ui::TextField* folder_ = ui::text_field("pole_ptm", 250)->stretchy();
    ui::Button* send_ = ui::button("bt_mail", "Wyślij e-mailem")->enabled(false);
};

} // namespace qal
