/*
 * Opens an e-mail with a report file attached in the mail program that the user chose. The
 * constructor fills the controls from the general settings and ties the button to the owner's
 * handler, which is to call send. That method checks the file, stores the choices, builds the
 * message and hands it to one of two programs, showing the refusal if the opening fails.
 */
#include "reports/ui/mail_panel.h"

#include "platform/files/files.h"
#include "platform/ui/desktop.h"
#include "platform/values/clock.h"
#include "shell/installation.h"
#include "shell/settings/mail_program.h"
#include "shell/settings/year_settings.h"
#include "shell/user.h"

namespace qal {
namespace {

// The values are option positions in program_, so their order must follow its captions.
enum ProgramOption { outlook, thunderbird };

} // namespace

MailPanel::MailPanel(const ReportWork& work, ui::Handler on_send) : Page("poczta"), work_(work)
{
    const GeneralSettings& settings = work.settings.general;
    show_fields({{&Mail::to, recipient_}});
    recipient_->set_value(settings.std_mail);
    // Any stored kind other than Thunderbird selects Outlook.
    program_->set_value(MailProgramKind(settings.std_mail_mtyp).is_thunderbird() ? thunderbird : outlook);
    // Comes after the program is set, because uses_thunderbird reads that control; the path can be
    // edited only for Thunderbird.
    folder_->with(thunderbird_folder(settings))->read_only(!uses_thunderbird());

    program_->on_change([this] { folder_->read_only(!uses_thunderbird()); });
    send_->on_click(std::move(on_send));
    const ui::Item controls = ui::form(
        {{"program pocztowy:", program_}, {"", folder_}, {"na adres:", ui::row({ui::grow(recipient_), send_})}});
    ui::fill(this, ui::group("E-mail", controls), 0);
}

void MailPanel::send(const QString& attachment, MailedReport report)
{
    // Tested before save_settings, so a missing attachment leaves the stored settings as they
    // were.
    if (!file_exists(attachment))
        return refuse({"Brak pliku załącznika...", "Nic z tego....", {}, 4});
    save_settings();

    const Mail mail = report_mail({recipient_->value(), report, attachment, work_.printer.installation.line_adr,
                                   work_.printer.user.full_name(), work_.printer.clock.now()});
    const QString folder = folder_->value().trimmed();
    const Result<> opened = uses_thunderbird() ? open_in_thunderbird(mail, work_.resolve(folder), folder)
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
    // Only the three mail fields are changed; the other general settings go to save just as
    // restore returned them.
    GeneralSettings& settings = work_.restore(work_.settings.general);
    settings.std_mail = recipient_->value();
    settings.std_mail_mtyp =
        MailProgramKind(uses_thunderbird() ? MailProgramKind::thunderbird : MailProgramKind::outlook).text();
    settings.std_mail_mpth = folder_->value();
    work_.save(settings);
}

} // namespace qal
