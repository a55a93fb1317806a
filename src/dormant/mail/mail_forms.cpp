/*
 * Prepares the texts, addresses and attachments of the mail forms and hands finished messages to
 * Thunderbird. A draft from `copy_mail` or `free_mail` is plain text that a form may edit;
 * `as_mail` turns it into HTML, and `compose` checks the program and the attachment before
 * starting anything. The invoice notice takes another path: its HTML is built directly, its
 * address comes from the customer register, and its lines may go into a spreadsheet. Expected
 * obstacles come back as a `Refusal`, while a register without the needed fields throws.
 */
#include "dormant/mail/mail_forms.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/values/error.h"
#include "shell/identity.h"
#include "shell/texts.h"

#include <algorithm>

namespace qal {
namespace {

constexpr auto line_break = "\n\r";
constexpr int no_payer = 999999;

QString extension(const CopyFile& file)
{
    return file.frm == 1 ? "DBF" : "XLS";
}

QString contents(const CopyFile& file)
{
    if (file.co == 1)
        return "'Plan kont'";
    if (file.co == 2)
        return "'Zestawienie sald i obrotów'";
    return file.ork == 1 ? "Roczne zestawienie sald" : "Roczne zestawienie obrotów";
}

QString bold(const QString& text)
{
    // Escapes the text itself, so callers pass it raw; escaping it beforehand would show the
    // entities to the reader.
    return "<b>" + text.toHtmlEscaped() + "</b>";
}

QString customer_path(const QString& folder)
{
    return path_in(folder, "ODBIORCY.DBF");
}

// The notice's texts write a font tag of each kind the same way, and never close one.
constexpr auto face = R"(<font face = "Tahoma">)";
constexpr auto black = R"(<font color = "black">)";

} // namespace

MailDraft copy_mail(const CopyFile& file, const QString& std_mail, const QString& author, const QString& ver_nr,
                    const DateTime& now)
{
    // The trimmed name serves both the text and the attachment path, so the two agree.
    const QString name = file.plk.trimmed();
    const QStringList lines{
        "W załączniku przesyłam plik: " + name + " zawierający " + contents(file) + ". ",
        "Plik został zapisany w formacie: " + extension(file) + " akceptowalnym przez typowe programy narzędziowe. ",
        "",
        "Sporządził: " + author,
        "",
        "",
        "UWAGA: mail automatyczny wygenerowany przez WIN_QAL (wersja: " + ver_nr + "), w dniu: " + now.date().text() +
            " o godz." + now.time_text().left(5),
    };
    // The name is appended straight to the result of `fun_pth`, so that result has to end with a
    // separator. A `plk` of "plan" with `frm` 1 ends the path with "plan.DBF".
    return {.recipient = std_mail,
            .subject = QString("WIN_QAL - ") + (file.co == 1 ? "Plan kont" : "Zestawienie sald i obrotów"),
            .text = lines.join(line_break),
            .attachment = fun_pth(file.pth) + name + '.' + extension(file)};
}

MailDraft free_mail(const QStringList& given, const QString& feedback_address)
{
    // One or two values are not used at all, and values beyond the third are ignored.
    if (given.size() >= 3)
        return {.recipient = given[0], .subject = given[1], .text = given[2]};
    return {.recipient = feedback_address,
            .subject = QString("Uwagi do programu: %1 %2 %3").arg(ap_name, ap_ver, ap_ver_data)};
}

Mail as_mail(const MailDraft& draft, const QString& real_attachment)
{
    const QString subject = draft.subject.isEmpty() ? QString("bez tytułu") : draft.subject;
    // Escaping comes before the breaks are inserted, otherwise the "<br>" tags would be escaped
    // too.
    QString html = draft.text.toHtmlEscaped();
    // The pair is replaced before the single characters, so "a\n\rb" becomes "a<br>b" with one
    // break and not two.
    html.replace(line_break, "<br>").replace('\n', "<br>").replace('\r', "<br>");
    return {draft.recipient.trimmed(), subject, "<html>" + html + "</html>", real_attachment};
}

Result<QString> mail_client(const MailProgram& program)
{
    if (program.kind.is_outlook())
        return Refusal{"Brak dostępu do programu Outlook...", "Przykro mi, nic z tego...", {}, 4};
    // The search uses the real folder, while the refusal below quotes the folder as the user typed
    // it.
    const auto found = find_program("thunderbird.exe", program.folder);
    if (!found)
        return Refusal{'"' + fun_pth(program.typed_folder) +
                           "thunderbird.exe\"\rNie zdefiniowałeś poprawnie położenia Mozilla Thunderbird...",
                       "Nic z tego....",
                       {},
                       4};
    return *found;
}

Result<> compose(const Mail& mail, const MailProgram& program)
{
    const Result<QString> client = mail_client(program);
    if (!client)
        return client.refusal();
    // An empty attachment means none and skips the check. A named one must exist before the
    // program is started.
    if (!mail.attachment.isEmpty() && !file_exists(mail.attachment))
        return Refusal{"Nie ma pliku", {}};
    if (!start_program(thunderbird_command(*client, mail)))
        return Refusal{"Nie udało się uruchomić programu: " + *client, "Nic z tego...."};
    // Success means that the program was started, not that the message was sent.
    return {};
}

Read<std::vector<OdbCard>> read_customers(const QString& folder)
{
    const InputFile register_file = InputFile::read(customer_path(folder));
    const auto table = read_dbf(register_file);
    if (!table)
        return table.refusal();
    return table->as<OdbCard>(register_file, FilePart::record);
}

Result<> store_customer_address(const QString& folder, int customer, const QString& address)
{
    const QString path = customer_path(folder);
    const DbfTable table = read_dbf(path);
    // Both columns are looked up before any record is touched, so a table lacking either one is
    // left unchanged.
    const int code = table.column_of(u"kod");
    if (code < 0 || table.column_of(u"e_mail") < 0)
        throw Error(ErrorKind::bad_format, "Tabela odbiorców nie ma pól kod i e_mail.", path);
    // The card is changed where it lies: the register is the invoicing system's, with its own fields, memos, deleted
    // cards and index, none of which a rewrite of the whole table would keep.
    const std::vector rows{OdbCard{.kod = customer, .e_mail = address}};
    // The view is limited to one field because the temporary card has empty names, which would
    // otherwise overwrite those in the register.
    const TableView address_only = TableView(rows).only({"e_mail"});
    // There is no early exit: each record with this number gets the address, duplicates included.
    // A cell that holds no number is passed over, and finding no match still counts as success.
    for (size_t row = 0; row < table.rows.size(); ++row)
        if (const auto* number = std::get_if<Number>(&table.rows[row][size_t(code)]);
            number && number->rescaled(0).units == customer)
            update_dbf_record(path, table.places[row], address_only);
    return {};
}

int notice_customer(const InvoiceFacts& facts)
{
    // With customer 120, a payer of 0 gives 120 and a payer of 77 gives 77.
    return facts.pole_plt == 0 || facts.pole_plt == no_payer ? facts.pole_odb : facts.pole_plt;
}

QString notice_subject(const InvoiceFacts& facts, const QString& line_adr1)
{
    return "Informacja o fakturze nr: " + facts.lab_nr_fak.trimmed() + " wystawionej przez " +
           del_znak(line_adr1.trimmed(), u'\'');
}

QString notice_html(const InvoiceFacts& facts, const std::array<QString, 3>& company, const QString& author,
                    bool with_sheet)
{
    QString html = QString("<html>") + face + "<font size = 3>" + black;
    QStringList lines;
    // Lines are escaped one by one before joining, so the "<br>" between them stays a tag.
    for (const QString& line : company)
        lines << line.toHtmlEscaped();
    html += "<b>" + lines.join("<br>") + "</b><br><br><br>";
    html += "Szanowni Państwo<br><br>";
    html += "Uprzejmie informujemy, że w dniu dzisiejszym wystawiliśmy fakturę nr: " + bold(facts.lab_nr_fak) + "<br>";
    // `black` is a plain character pointer, so the literal has to be a QString for `+` to join
    // them.
    html += black + QString("Data faktury: ") + bold(facts.pole_data.text()) + "<br>";
    html += black + QString("Data dostawy/wykonania usługi: ") + bold(facts.pole_datas.text()) + "<br>";
    html += black + QString("Termin płatności: ") + bold(facts.pole_termin.text()) + "<br>";
    html += black + QString("Wartość faktury brutto: ") + bold(facts.lab_brutto.text()) + " zł<br>";
    html += "<br>";
    html += face + QString("<font size = 2>") + black + "z poważaniem<br>" + author.toHtmlEscaped() + "<br>";
    // The column list in this text follows the order of `NOTICE_ROW_FIELDS` and has to be changed
    // along with it.
    if (with_sheet)
        html += "<br><font size = 1>PS.<br>W załączniku plik Excel-a z treścią faktury (kolumny: liczba porządkowa, "
                "opis, ilość, cena netto, wartość netto, stawka VAT, MPK/kategoria/numer rejestracyjny)<br><br>";
    return html + "</html>";
}

QString notice_sheet_name(const QString& invoice_number)
{
    QString name = invoice_number.trimmed();
    // "12/03/2024" becomes "FV_12_03_2024.XLS". Numbers that differ only in replaced characters,
    // such as "1/2" and "1_2", share one file name.
    std::ranges::replace_if(
        name, [](QChar character) { return !is_letter_or_digit(character) && character != u'-'; }, u'_');
    return "FV_" + name + ".XLS";
}

// Field order sets the order of the sheet's columns, and each type fixes the width and decimals.
#define NOTICE_ROW_FIELDS(FIELD) \
    FIELD(licz_porz, N<5>)       \
    FIELD(opis, C<250>)          \
    FIELD(ilosc, N<12, 3>)       \
    FIELD(cena, N<12, 3>)        \
    FIELD(wartosc, N<12, 2>)     \
    FIELD(stawka, N<2>)          \
    FIELD(kategoria, C<7>)
QAL_ROW(NoticeRow, NOTICE_ROW_FIELDS);

void write_notice_sheet(const QString& path, const std::vector<InvoiceLine>& lines)
{
    std::vector<NoticeRow> rows;
    for (const InvoiceLine& line : lines) {
        QString text = line.nazwa_1.trimmed();
        for (const QString& more : {line.nazwa_2, line.nazwa_3, line.nazwa_4}) {
            // The space is added even for a blank part: "Papier" and "A4" followed by two blanks
            // give "Papier", a space, a line break, "A4" and two spaces.
            text += u' ';
            if (!more.trimmed().isEmpty())
                text += "\r\n" + more.trimmed();
        }
        // The size is read before the row is added, so numbering starts at 1. The text is cut to
        // the 250 characters of its column, and the value is worked out here: 3 times 12.50 gives
        // 37.50.
        rows.push_back({.licz_porz = int(rows.size()) + 1,
                        .opis = text.left(250),
                        .ilosc = line.ilosc,
                        .cena = line.cenar,
                        .wartosc = line.ilosc.times<2>(line.cenar),
                        .stawka = line.vat,
                        .kategoria = line.kontr_kat});
    }
    write_xls(path, rows);
}

} // namespace qal
