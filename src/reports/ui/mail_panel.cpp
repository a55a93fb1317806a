#include "reports/ui/mail_panel.h"

#include "platform/files/files.h"
#include "platform/ui/desktop.h"
#include "shell/context.h"

namespace qal {
namespace {

enum ProgramOption { outlook, thunderbird };

} // namespace

MailPanel::MailPanel(Context& context, ui::Handler on_send) : Page("poczta"), context_(context)
{
    const GeneralSettings& settings = context.settings.general;
    recipient_->set_value(settings.std_mail);
    program_->set_value(settings.std_mail_mtyp == "T" ? thunderbird : outlook);
    folder_->with(settings.std_mail_mpth)->read_only(!uses_thunderbird());

    program_->on_change([this] { folder_->read_only(!uses_thunderbird()); });
    send_->on_click(std::move(on_send));
    const ui::Item controls = ui::form(
        {{"program pocztowy:", program_}, {"", folder_}, {"na adres:", ui::row({ui::grow(recipient_), send_})}});
    ui::fill(this, ui::group("E-mail", controls), 0);
}

void MailPanel::send(const QString& attachment, MailedReport report)
{
    if (!file_exists(attachment))
        return refuse({"Brak pliku załącznika...", "Nic z tego....", {}, 4});
    save_settings();

    const Mail mail = report_mail({recipient_->value(), report, attachment, context_.installation.line_adr,
                                   context_.user.full_name(), context_.clock.now()});
    const QString folder = folder_->value().trimmed();
    const Result<> opened = uses_thunderbird() ? open_in_thunderbird(mail, context_.resolve(folder), folder)
                                               : open_as_draft(mail, ui::open_document);
    if (!opened)
        refuse(opened.refusal());
}

bool MailPanel::uses_thunderbird() const
{
    return program_->value() == thunderbird;
}

void MailPanel::save_settings()
{
    GeneralSettings& settings = context_.restore(context_.settings.general);
    settings.std_mail = recipient_->value();
    settings.std_mail_mtyp = uses_thunderbird() ? "T" : "O";
    settings.std_mail_mpth = folder_->value();
    context_.save(settings);
}

} // namespace qal
