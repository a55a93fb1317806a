/*
 * Composes the HTML message that carries a report's file copy and opens it in a mail program,
 * either as a draft file or through Thunderbird's command line. `report_mail` trims the recipient,
 * so the emptiness checks of both openers also catch an address typed as blanks. Failures come
 * back as refusals to show to the user.
 */
#include "reports/report_mail.h"

#include "platform/files/files.h"
#include "shell/identity.h"
#include "shell/texts.h"

#include <QFileInfo>

namespace qal {
namespace {

QString contents(MailedReport report)
{
    switch (report) {
    case MailedReport::chart:
        return "'Plan kont'";
    case MailedReport::yearly_balances:
        return "Roczne zestawienie sald";
    case MailedReport::yearly_turnovers:
        return "Roczne zestawienie obrotów";
    case MailedReport::trial_balance:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumeration.
        break;
    }
    return "'Zestawienie sald i obrotów'";
}

QString bold(const QString& text)
{
    // Escaping keeps a name such as "A & B <C>" readable as typed instead of being taken for
    // markup.
    return "<b>" + text.trimmed().toHtmlEscaped() + "</b>";
}

QString body(const MailFacts& facts)
{
    // For "sums.2025.dbf" the message names "sums.2025" and gives the format as "DBF", since only
    // the part after the last dot is the suffix.
    const QFileInfo file(facts.attachment);
    QString html = R"(<html><font face="Tahoma" size="3" color="black">)";
    for (const QString& line : facts.company)
        html += bold(line) + "<br>";
    html += "<br>W załączniku przesyłam plik: " + bold(file.completeBaseName()) + " zawierający " +
            bold(contents(facts.report) + '.') + "<br>";
    html += "Plik został zapisany w formacie: " + file.suffix().toUpper().toHtmlEscaped() +
            " akceptowalnym przez typowe programy narzędziowe. <br><br></font>";
    html += R"(<font face="Tahoma" size="2" color="black">Sporządził: )" + bold(facts.author) + "<br><br><br></font>";
    html += QString(R"(<font size="1">UWAGA: mail automatyczny wygenerowany przez WIN_QAL (wersja: %1), w dniu: %2)"
                    " o godz.%3<br></font></html>")
                .arg(ap_ver, facts.now.date().text(), facts.now.time_text().left(5));
    return html;
}

Refusal no_recipient()
{
    return nic_z_tego("Zdefiniuj adres odbiorcy...", &Mail::to);
}

} // namespace

Mail report_mail(const MailFacts& facts)
{
    // Both yearly reports share the trial balance's topic; only the body tells them apart.
    const QString topic = facts.report == MailedReport::chart ? "Plan kont" : "Zestawienie sald i obrotów";
    return {facts.recipient.trimmed(), "WIN_QAL - " + topic, body(facts), facts.attachment};
}

Result<> open_as_draft(const Mail& mail, const std::function<bool(const QString&)>& open_file)
{
    if (mail.to.isEmpty())
        return no_recipient();
    const QString draft = write_mail_draft(mail);
    // The draft stays on disk when it was opened, since the mail program works from it; otherwise
    // it is removed before the refusal.
    if (open_file(draft))
        return {};
    remove_file(draft);
    return Refusal{"Brak dostępu do programu Outlook...", "Przykro mi, nic z tego...", {}, 4};
}

Result<> open_in_thunderbird(const Mail& mail, const QString& folder, const QString& typed_folder)
{
    if (mail.to.isEmpty())
        return no_recipient();
    // The search uses the real folder, while the refusal shows the typed one, which the user can
    // recognise and correct.
    const auto program = find_program("thunderbird.exe", folder);
    if (!program)
        return Refusal{'"' + fun_pth(typed_folder) +
                           "thunderbird.exe\"\nNie zdefiniowałeś poprawnie położenia Mozilla Thunderbird...",
                       "Nic z tego....",
                       {},
                       4};
    // Checked before the start, so that a missing attachment is refused here and no message window
    // opens.
    if (!file_exists(mail.attachment))
        return Refusal{"Nie ma pliku", ap_name};
    if (!start_program(thunderbird_command(*program, mail)))
        return Refusal{"Nie udało się uruchomić programu: " + *program, "Nic z tego...."};
    return {};
}

} // namespace qal
