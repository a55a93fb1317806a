/*
 * Registers five console procedures that put together a fiscal receipt request by hand and issue
 * it. Their closures share one state object, so what one call enters is still there for the next.
 * Items normally come first, then a changed count or output switch if wanted, then the receipt,
 * and last a look at the collected bytes.
 */
#include "dormant/ui/fiscal_procedures.h"

#include "dormant/fiscal_receipt.h"
#include "dormant/ui/console_words.h"
#include "platform/files/settings.h"
#include "platform/values/error.h"
#include "shell/console.h"
#include "shell/context.h"

#include <memory>

namespace qal {
namespace {

/// What the family's programs keep between the calls: the items, the count and the line output.
struct FiscalState {
    FiscalRequest request;
    RawOutput output;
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
            // Bytes above 127 appear as their Latin-1 characters, whatever code page they were
            // written in.
            text += QChar::fromLatin1(byte);
        }
    }
    return text;
}

Error expected(const QString& form)
{
    return {ErrorKind::bad_format, "oczekiwano: " + form};
}

} // namespace

void add_fiscal_procedures(ConsoleProcedures& procedures, const Context& context)
{
    // Each closure holds a share of the state, which therefore outlives this function for as long
    // as the console keeps one of them.
    auto state = std::make_shared<FiscalState>();
    procedures.add("tb_fisk", [state](const QString& line) {
        const QStringList fields = line.split(u';');
        if (fields.size() != 4)
            throw expected("opis;ilość;cena;stawka");
        // The fields are converted before the item is added, so a conversion that throws leaves
        // the list and the count as they were.
        state->request.tb_fisk.push_back(
            {fields[0], Quantity::from_text(fields[1]), Quantity::from_text(fields[2]), leading_int(fields[3])});
        // The count is taken from the list again, which overrides one set by hand: with two items
        // and a count of 1, a third item gives 3.
        state->request.lp_fisk = int(state->request.tb_fisk.size());
        return QString("lp_fisk = %1").arg(state->request.lp_fisk);
    });
    procedures.add("lp_fisk", [state](const QString& line) {
        if (line.trimmed().isEmpty()) {
            // A blank line empties the whole request, items included, but leaves the line output
            // alone.
            state->request = {};
        } else {
            state->request.lp_fisk = leading_int(line);
        }
        return QString("lp_fisk = %1").arg(state->request.lp_fisk);
    });
    procedures.add("fisk_ek", [state](const QString& line) {
        // Any text other than ".T.", an empty line included, switches it off.
        state->output.fisk_ek = line.trimmed().compare(".T.", Qt::CaseInsensitive) == 0;
        return "fisk_ek = " + logical_text(state->output.fisk_ek);
    });
    procedures.add("glob_line", [state](const QString& line) {
        // Rendered before the clearing below, so "0" still returns the bytes that it drops.
        const QString text = shown(state->output.glob_line);
        if (line.trimmed() == u"0")
            state->output.glob_line.clear();
        return text;
    });
    // The context is held by reference and must outlive the registered procedure.
    procedures.add("fisk_fak", [state, &context](const QString& line) {
        const QStringList fields = line.split(u';');
        FiscalSettings settings;
        restore_settings(context.resolve(context.user.has_folder), settings);
        // Missing fields read as empty, so a short line is accepted: "X;;5" gives ops "X", tpb "N"
        // and zal_kw 5.
        const FiscalReceipt receipt{.ops = fields.value(0),
                                    .tpb = fields.value(1, "N").isEmpty() ? "N" : fields.value(1),
                                    .zal_kw = Amount::from_text(fields.value(2)),
                                    .glob_vat_a = context.vat_rates.glob_vat_a,
                                    .cashier_first = context.user.has_imie,
                                    .cashier_last = context.user.has_nazwisko,
                                    .today = context.clock.today()};
        return logical_text(fisk_fak(settings, state->request, receipt, state->output));
    });
}

} // namespace qal
