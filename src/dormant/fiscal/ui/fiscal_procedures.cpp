/*
 * Registers console commands that drive the fiscal receipt and the raw printing by hand. The
 * commands share one `FiscalState`: `tb_fisk` fills the item list that `fisk_fak` and `fisk_hd`
 * take, while `pri_prn` and `pri_prt` store choices that act only when `sprawdz_druk` runs. Lines
 * from `ldr`, `firm_nagl` and `dr_liczba` go to the shared output until `stop_druk` hands them
 * over. Each command takes the typed line and answers with text, mostly the new value or a logical
 * result.
 */
#include "dormant/fiscal/ui/fiscal_procedures.h"

#include "dormant/fiscal/fiscal_link.h"
#include "dormant/fiscal/fiscal_receipt.h"
#include "dormant/fiscal/raw_printing.h"
#include "dormant/fiscal/ui/printer_choice.h"
#include "dormant/ui/console_words.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "platform/ui/desktop.h"
#include "platform/ui/messages.h"
#include "platform/values/error.h"
#include "platform/values/picture.h"
#include "shell/console.h"
#include "shell/context.h"

#include <memory>

namespace qal {
namespace {

/// What the family's programs keep between the calls: the items, the count and the line output.
struct FiscalState {
    FiscalRequest request;
    RawOutput output;
    QString pri_prn = PrintTarget(PrintTarget::chosen_printer); ///< the route as typed, a `PrintTarget`
    QString pri_prt;                                            ///< the printer's kind
    QString pri_pag;                                            ///< its symbol set
    // Filled only by `sprawdz_druk`: before its first run `firm_nagl` prints without codes, and a
    // new `pri_prt` has no effect on them until the next run.
    PrinterCodes codes;
};

/// The collected bytes with the control codes named, one frame a line.
QString shown(const QByteArray& bytes)
{
    QString text;
    for (const char byte : bytes) {
        switch (byte) {
        case 27:
            text += "<ESC>";
            break;
        case 18:
            text += "<DC2>";
            break;
        case 13:
            text += "<CR>";
            break;
        case 10:
            text += "<LF>\n";
            break;
        default:
            // Each byte becomes one Latin-1 character, so letters recoded for the printer show as
            // their byte values and not as Polish letters.
            text += QChar::fromLatin1(byte);
        }
    }
    return text;
}

Error expected(const QString& form)
{
    return {ErrorKind::bad_format, "oczekiwano: " + form};
}

FiscalSettings user_settings(const Context& context)
{
    // Read again at each call, so settings saved in the meantime apply to the next receipt.
    FiscalSettings settings;
    restore_settings(context.resolve(context.user.has_folder), settings);
    return settings;
}

/// Fields of a line separated by ";".
QStringList fields_of(const QString& line, int least, const char* form)
{
    const QStringList fields = line.split(u';');
    // Fields beyond the required number are let through; only missing ones are refused.
    if (line.trimmed().isEmpty() || fields.size() < least)
        throw expected(form);
    return fields;
}

void add_raw_printing(ConsoleProcedures& procedures, const Context& context, const std::shared_ptr<FiscalState>& state)
{
    procedures.add("pri_prn", [state](const QString& line) {
        // A blank line goes back to the printer chosen beforehand, "W".
        state->pri_prn = line.trimmed().isEmpty() ? PrintTarget(PrintTarget::chosen_printer).text() : line.trimmed();
        return "pri_prn = " + state->pri_prn;
    });
    procedures.add("pri_prt", [state](const QString& line) {
        const QStringList words = console_words(line);
        // A missing word becomes empty, so "E" alone also clears the symbol set.
        state->pri_prt = words.value(0);
        state->pri_pag = words.value(1);
        return "pri_prt = " + state->pri_prt + ", PRI_PAG = " + state->pri_pag;
    });
    procedures.add("pd_tppl", [state](const QString& line) {
        // Stored unchecked: an unknown letter is echoed here and becomes "N" at the next `ldr`.
        state->output.pd_tppl = line.trimmed();
        return "pd_tppl = " + state->output.pd_tppl;
    });
    procedures.add("ldr", [state](const QString& line) {
        // The line is passed on untrimmed, since its blanks are part of the printed layout.
        state->output.ldr(line);
        return QString();
    });
    procedures.add("sprawdz_druk", [state, &context](const QString&) {
        // The codes are renewed even when the choice of a printer is then cancelled.
        state->codes = printer_codes(state->pri_prt, state->pri_pag);
        PrintRoute route{.pri_prn = state->pri_prn, .report_file = path_in(context.folder(), "RAPORT.TXT")};
        if (route.pri_prn.is_chosen_printer()) {
            PrinterChoice choice;
            // Cancelling returns before the output is touched, so its earlier route and waiting
            // lines stay.
            if (!choice.run() || choice.value().isEmpty())
                return logical_text(false);
            route.chosen_printer = choice.value();
        }
        return logical_text(sprawdz_druk(state->output, route));
    });
    procedures.add("stop_druk", [state](const QString&) {
        // The file is opened only after it has been handed over; a failure to open it is shown but
        // does not change the answer.
        const bool sent = stop_druk(state->output);
        // The file is the printout the user reads, so it opens at once.
        if (sent && !state->output.file.isEmpty() && !ui::open_document(state->output.file))
            ui::message("Nie mogę otworzyć pliku: " + state->output.file, "Nic z tego...", 4);
        return logical_text(sent);
    });
    procedures.add("dr_liczba", [state](const QString& line) {
        const QStringList fields = fields_of(line, 3, "liczba;maska;kolumna");
        const QString picture = fields[1].trimmed();
        // The picture decides with how many decimals the typed number is read, so it is needed
        // before the number.
        dr_liczba(state->output, leading_number(fields[0], picture_decimals(picture)), picture, leading_int(fields[2]));
        return QString();
    });
    procedures.add("firm_nagl", [state, &context](const QString&) {
        const int lines =
            firm_nagl(state->output, state->codes,
                      {context.installation.line_adr, context.company.foa_adr, context.installation.line_biuro});
        return QString("ll = %1").arg(lines);
    });
    procedures.add("cnv_fisk", [](const QString& line) { return cnv_fisk(line); });
    procedures.add("btoh", [](const QString& line) { return btoh(leading_int(line)); });
    procedures.add("numxor", [](const QString& line) {
        const QStringList words = console_words(line);
        // A missing word or one that is not a number counts as 0: "5 3" gives 6, and "5" alone
        // gives 5.
        return QString::number(numxor(words.value(0).toInt(), words.value(1).toInt()));
    });
    procedures.add("fisk_hd", [state, &context](const QString& line) {
        // No field is required: "a;;5" gives `ops` "a", `tpb` "N", `zal_kw` from "5" and `form`
        // "6".
        const QStringList fields = line.split(u';');
        const FiscalSettings settings = user_settings(context);
        const LinkedReceipt receipt{.ops = fields.value(0),
                                    .tpb = fields.value(1).isEmpty() ? QString("N") : fields.value(1),
                                    .zal_kw = Amount::from_text(fields.value(2)),
                                    .form = fields.value(3).isEmpty() ? QString("6") : fields.value(3),
                                    .glob_vat_a = context.vat_rates.glob_vat_a,
                                    .cashier_first = context.user.has_imie,
                                    .cashier_last = context.user.has_nazwisko,
                                    .has_prac = context.user.has_prac,
                                    .seconds_of_day = context.clock.now().seconds_since_midnight(),
                                    .user_folder = context.resolve(context.user.has_folder),
                                    .typed_user_folder = context.user.has_folder,
                                    .program_folder = context.resolve(settings.fisk_prg.trimmed()),
                                    .today = context.clock.today()};
        const Result<> printed = fisk_hd(settings, state->request, receipt);
        // A refusal is shown to the user and the command still answers with a logical value.
        if (!printed)
            ui::message(printed.refusal());
        return logical_text(bool(printed));
    });
}

} // namespace

void add_fiscal_procedures(ConsoleProcedures& procedures, const Context& context)
{
    // Each command holds a copy of this pointer, so the state lives as long as the commands do.
    // The context is captured by reference and has to outlive them.
    auto state = std::make_shared<FiscalState>();
    procedures.add("tb_fisk", [state](const QString& line) {
        const QStringList fields = line.split(u';');
        // Exactly four fields, so a description cannot contain ";".
        if (fields.size() != 4)
            throw expected("opis;ilość;cena;stawka");
        state->request.tb_fisk.push_back(
            {fields[0], Quantity::from_text(fields[1]), Quantity::from_text(fields[2]), leading_int(fields[3])});
        // The count is set from the list, which overrides a number typed with `lp_fisk`: with
        // three items and a typed 2, the next item makes it 4.
        state->request.lp_fisk = int(state->request.tb_fisk.size());
        return QString("lp_fisk = %1").arg(state->request.lp_fisk);
    });
    procedures.add("lp_fisk", [state](const QString& line) {
        if (line.trimmed().isEmpty()) {
            // A blank line discards the items along with the count, while a number changes the
            // count alone and leaves the items.
            state->request = {};
        } else {
            state->request.lp_fisk = leading_int(line);
        }
        return QString("lp_fisk = %1").arg(state->request.lp_fisk);
    });
    procedures.add("fisk_ek", [state](const QString& line) {
        // Anything other than ".T.", in either letter case, switches collecting off.
        state->output.fisk_ek = line.trimmed().compare(".T.", Qt::CaseInsensitive) == 0;
        return "fisk_ek = " + logical_text(state->output.fisk_ek);
    });
    procedures.add("glob_line", [state](const QString& line) {
        // The text is taken before the clearing, so "0" still answers with what it removes.
        const QString text = shown(state->output.glob_line);
        if (line.trimmed() == u"0")
            state->output.glob_line.clear();
        return text;
    });
    procedures.add("fisk_fak", [state, &context](const QString& line) {
        const QStringList fields = line.split(u';');
        const FiscalSettings settings = user_settings(context);
        const FiscalReceipt receipt{.ops = fields.value(0),
                                    .tpb = fields.value(1, "N").isEmpty() ? "N" : fields.value(1),
                                    .zal_kw = Amount::from_text(fields.value(2)),
                                    .glob_vat_a = context.vat_rates.glob_vat_a,
                                    .cashier_first = context.user.has_imie,
                                    .cashier_last = context.user.has_nazwisko,
                                    .today = context.clock.today()};
        // Unlike `fisk_hd`, this one is given the shared output, the object that `fisk_ek`,
        // `pd_tppl` and `sprawdz_druk` set up.
        return logical_text(fisk_fak(settings, state->request, receipt, state->output));
    });
    add_raw_printing(procedures, context, state);
}

} // namespace qal
