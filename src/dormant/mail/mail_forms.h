#pragma once

#include "platform/files/reading.h"
#include "platform/system/mail.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/result.h"
#include "platform/values/row.h"
#include "shell/family/invoices.h"
#include "shell/settings/mail_program.h"

#include <vector>

// The family's mail forms. Whatever mail program the user has takes the message into its compose window, from which
// the user sends it; nothing comes back.

namespace qal {

/// What the forms are told of a file copy of the chart printouts, by the numbers that its form uses.
struct CopyFile {
    int co = 2;  ///< 1 the chart of accounts, 2 the trial balance, any other a yearly statement
    int frm = 1; ///< 1 DBF, any other XLS
    int ork = 1; ///< of a yearly statement: 1 balances, any other turnovers
    QString plk; ///< the file's name without its extension
    QString pth; ///< its folder, as typed
};

/// A message as a form shows it before it goes.
struct MailDraft {
    QString recipient;
    QString subject;
    QString text;       ///< lines broken by LF CR, as the family's mail programs expect
    QString attachment; ///< as typed; empty for none
};

/// The message that carries a copy: `drk_mail` and `dr_mail` open with it.
MailDraft copy_mail(const CopyFile& file, const QString& std_mail, const QString& author, const QString& ver_nr,
                    const DateTime& now);

/// The message that `s_mail` opens with: the three given values, or when fewer are given a remark to the maker.
MailDraft free_mail(const QStringList& given, const QString& feedback_address);

/// The message as the mail program takes it: an empty subject becomes "bez tytułu", the text becomes HTML lines.
Mail as_mail(const MailDraft& draft, const QString& real_attachment);

/// Which program composes the message: Outlook cannot be reached from here.
struct MailProgram {
    MailProgramKind kind;
    QString folder;       ///< Thunderbird's, a real path
    QString typed_folder; ///< the same as the user typed it, for the message
};

/// The mail program that will compose a message: Thunderbird's path, or why there is none.
Result<QString> mail_client(const MailProgram& program);

/// Opens the message in the mail program's compose window and returns at once.
Result<> compose(const Mail& mail, const MailProgram& program);

// clang-format off
#define ODB_CARD_FIELDS(FIELD)                                                                                  \
    FIELD(kod, N<6>)                                                                                            \
    FIELD(nazwa_1, C<60>) FIELD(nazwa_2, C<60>) FIELD(nazwa_3, C<60>) FIELD(nazwa_4, C<60>)                    \
    FIELD(e_mail, C<60>)
// clang-format on
/// A customer of the invoicing system's `ODB`, by the fields that the notice uses.
QAL_ROW(OdbCard, ODB_CARD_FIELDS);

/// The invoicing system's customers, a DBF table of its folder (a real path); refused at a record that does not fit
/// the card. A folder without the table throws, as `InputFile::read` does.
Read<std::vector<OdbCard>> read_customers(const QString& folder);
static_assert(is_file_reader(read_customers));
/// Stores a customer's address as typed in its card, leaving the rest of the register as it was.
Result<> store_customer_address(const QString& folder, int customer, const QString& address);

/// What the invoice window that hosts the notice knows of its invoice.
struct InvoiceFacts {
    QString lab_nr_fak; ///< the invoice number
    Amount lab_brutto;  ///< its gross value
    Date pole_data;     ///< the invoice date
    Date pole_datas;    ///< the date of delivery or of the service
    Date pole_termin;   ///< the payment date
    int pole_odb = 0;   ///< the customer
    int pole_plt = 0;   ///< the payer; 0 and 999999 mean none apart
};

/// The customer whom the notice goes to: the payer, when there is one apart.
int notice_customer(const InvoiceFacts& facts);
/// "Informacja o fakturze nr: ..." with the company's apostrophes taken out.
QString notice_subject(const InvoiceFacts& facts, const QString& line_adr1);
/// The notice's HTML, every outside text escaped.
QString notice_html(const InvoiceFacts& facts, const std::array<QString, 3>& company, const QString& author,
                    bool with_sheet);
/// "FV_" and the whole trimmed number, every character but ASCII letters, digits and "-" made "_", and ".XLS".
QString notice_sheet_name(const QString& invoice_number);
/// Writes the invoice's lines as an Excel 5 sheet. Throws, naming the file, when it cannot be written.
void write_notice_sheet(const QString& path, const std::vector<InvoiceLine>& lines);

} // namespace qal
