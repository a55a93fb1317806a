/*
 * Builds the command frames of a fiscal receipt or report and queues them in a `RawOutput`.
 * `fisk_fak` is the entry: it checks the settings, limits the item count, merges the items if
 * needed, decides whether anything is to be charged, and then queues the frames and sends them
 * unless the output is collecting. The line value, the tax letter and the merging test also serve
 * the link program's text, so a change to them affects both ways of printing.
 */
#include "dormant/fiscal/fiscal_receipt.h"

#include "shell/polish_letters.h"
#include "shell/texts.h"
#include "shell/yes_no.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <span>

namespace qal {
namespace {

constexpr QChar esc{27};
constexpr QChar dc2{18};
constexpr QChar cr{13};
constexpr int name_width = 40;
// Lines are numbered with two digits, so a longer list must go one line per rate.
constexpr int most_numbered_lines = 99;

/// Plain ASCII that the device's font has.
QString device_text(const QString& text)
{
    return only_asc(cnv_pl_plain(text));
}

QString fixed(const QString& text, int width)
{
    // The result has exactly `width` characters, which the replacements at position 32 of an
    // item's name rely on.
    return text.left(width).leftJustified(width, u' ');
}

/// With two decimals and a point, no blanks: "0.50", "-12.00".
QString amount_text(Amount amount)
{
    return amount.text();
}

/// The key by which merged lines are ordered: the rate as two right-aligned characters, compared byte by byte.
QString rate_key(int rate)
{
    // One-digit rates sort first, then the negative codes, then two-digit rates: " 8", "-1", "23".
    return QString::number(rate).rightJustified(2, u' ');
}

bool is_net(const QString& kind)
{
    // Margin receipts count as net here, so VAT is added to their prices as well.
    return kind == u"N" || kind == u"M";
}

} // namespace

Amount fiscal_line_value(const FiscalItem& item, const QString& kind)
{
    const Amount value = item.quantity.times<2>(item.price);
    if (!is_net(kind))
        return value;
    // Zero, exempt and not-subject rates are not above 0 and add nothing. Two pieces at 50.00 net
    // and 23 percent give 100.00 + 23.00 = 123.00.
    const Amount vat = item.rate > 0 ? value.times({item.rate, 0}, {100, 0}) : Amount();
    return value + vat;
}

QString fiscal_tax_letter(const FiscalSettings& settings, int rate, const QString& kind, const Date& today)
{
    // The margin kind changes the letter only for exempt, not-subject and unlisted rates; the
    // rates listed by number share one letter across all kinds.
    const bool margin = kind == u"M";
    switch (rate) {
    case 19:
        return settings.fisk_ks19;
    case 12:
        return settings.fisk_ks12;
    case 9:
        return settings.fisk_ks9;
    case 8:
        return settings.fisk_ks8;
    case 7:
        return settings.fisk_ks7;
    case 6:
        return settings.fisk_ks6;
    case 5:
        return settings.fisk_ks5;
    case 4:
        return settings.fisk_ks4;
    case 3:
        return settings.fisk_ks3;
    case 2:
        return settings.fisk_ks2;
    case 0:
        return settings.fisk_ks0;
    case exempt_rate:
        return margin ? settings.fisk_ksm0 : settings.fisk_kszw;
    case not_subject_rate:
        return margin ? settings.fisk_ksm0 : settings.fisk_ksnp;
    default:
        break;
    }
    // For a rate without its own case the day decides, not the rate: 23 on the last day of 2010
    // still takes the letter of `fisk_ks22`, and the first day of 2011 already takes `fisk_ks23`.
    const bool before_2011 = today < Date(2011, 1, 1);
    if (margin)
        return before_2011 ? settings.fisk_ksm22 : settings.fisk_ksm23;
    return before_2011 ? settings.fisk_ks22 : settings.fisk_ks23;
}

bool needs_merging(const FiscalSettings& settings, const FiscalRequest& request, Amount advance)
{
    const auto items =
        std::span(request.tb_fisk).first(size_t(std::clamp(request.lp_fisk, 0, int(request.tb_fisk.size()))));
    // Merging for an advance gives it a line large enough to come off: 100.00 exceeds neither of
    // two lines of 60.00 at the main rate, but fits their merged 120.00. The limit of 99 holds
    // even when `fisk_il_zb` is set higher.
    return settings.fisk_zbi == 1 || request.lp_fisk > settings.fisk_il_zb || request.lp_fisk > most_numbered_lines ||
           advance.is_positive() ||
           std::ranges::any_of(items, [](const FiscalItem& item) { return item.price.is_negative(); });
}

namespace {

/// One line per rate, each with the sum of its items.
void merge(FiscalRequest& request, const QString& description)
{
    std::map<QString, std::pair<int, Amount>> by_rate;
    // The count is used without a clamp, so it must lie between 0 and the size of the vector;
    // `fisk_fak` sees to that before it calls.
    for (const FiscalItem& item : std::span(request.tb_fisk).first(size_t(request.lp_fisk))) {
        auto& [rate, amount] = by_rate[rate_key(item.rate)];
        rate = item.rate;
        // The sums are of quantity times price without VAT, so for net kinds `fiscal_line_value`
        // later works out the VAT once on the whole sum of a rate.
        amount += item.quantity.times<2>(item.price);
    }
    const QString name = fixed(description, name_width);
    request.tb_fisk.clear();
    for (const auto& [key, line] : by_rate) {
        const auto& [rate, amount] = line;
        request.tb_fisk.push_back({.name = rate == 0 ? fixed("0-" + name, name_width) : name,
                                   .quantity = Quantity::whole(1),
                                   .price = Quantity(amount),
                                   .rate = rate});
    }
    request.lp_fisk = int(request.tb_fisk.size());
}

QString cashier(const FiscalReceipt& receipt)
{
    // The added dots fill up for missing names before the cut to three: "J.K" with both, ".K."
    // without the first name, "..." with neither.
    const QString initials =
        receipt.cashier_first.trimmed().left(1) + '.' + receipt.cashier_last.trimmed().left(1) + "...";
    return device_text(initials.left(3));
}

/// The two dates of a period report as "yy;mm;dd;yy;mm;dd".
QString period_fields(const QString& dates)
{
    QStringList fields;
    // The dates are taken from the two ends of the text, so whatever separates them does not
    // matter: "2024.01.01-2024.01.31" gives "24;01;01;24;01;31".
    for (const QString& date : {dates.left(10), dates.right(10)})
        fields << date.mid(2, 2) << date.mid(5, 2) << date.mid(8, 2);
    return fields.join(u';');
}

void receipt_frames(const FiscalSettings& settings, const FiscalRequest& request, const FiscalReceipt& receipt,
                    RawOutput& output)
{
    const QString description = device_text(receipt.ops).trimmed();
    // The DC2 character stands before the frame and is not part of its check sum.
    output.ldr(dc2 + fiscal_frame("0$e"));
    output.ldr(fiscal_frame(QString("0;3$h ") + cr + fixed(description, name_width) + cr + ' ' + cr));

    Amount total;
    bool advance_taken = receipt.zal_kw.is_zero();
    int number = 0;
    for (const FiscalItem& item : std::span(request.tb_fisk).first(size_t(request.lp_fisk))) {
        Amount value = fiscal_line_value(item, receipt.tpb);
        QString name = fixed(device_text(item.name).trimmed(), name_width);
        // The same rule as in `fiscal_link_text`: the advance comes off the first line at the main
        // rate that is strictly greater than it.
        if (!advance_taken && item.rate == receipt.glob_vat_a && value > receipt.zal_kw) {
            value -= receipt.zal_kw;
            advance_taken = true;
            name.replace(32, 8, "-zalicz.");
        } else {
            // The last eight places of the name carry the quantity, so 2 pieces show as "2.00"
            // after four blanks, and name text beyond 32 characters is overwritten.
            name.replace(32, 8, Amount(item.quantity).text().rightJustified(8, u' ').left(8));
        }
        // The value is added after the deduction, so the closing frame states the total without
        // the advance.
        total += value;
        const QString price = amount_text(value);
        // The frame always gives the quantity as "x1.0" and repeats the line's value as price and
        // as amount, because the real quantity stands only in the name.
        output.ldr(fiscal_frame(
            QString::number(++number).rightJustified(2, u'0') + "$l" + name + cr + fixed("x1.0", 16) + cr +
            fiscal_tax_letter(settings, item.rate, receipt.tpb, receipt.today) + '/' + price + '/' + price + '/'));
    }

    // Only a total above zero is closed with the cashier, the description and the amount;
    // otherwise the receipt ends with the command that was also sent before it.
    if (total.is_positive())
        output.ldr(fiscal_frame("1;0;3$e" + cashier(receipt) + cr + description + cr + QString(name_width, u' ') + cr +
                                QString(name_width, u' ') + cr + "0/" + amount_text(total) + '/'));
    else
        output.ldr(fiscal_frame("0$e"));
    output.ldr(dc2 + fiscal_frame("3$d"));
}

} // namespace

QString fiscal_frame(const QString& command)
{
    // The check sum covers the command alone, not the ESC sequences around it.
    return esc + QString("P") + cnv_fisk(command) + esc + '\\';
}

bool fisk_fak(const FiscalSettings& settings, FiscalRequest& request, const FiscalReceipt& receipt, RawOutput& output)
{
    if (!YesNo(settings.fisk_opc).is_yes() || settings.fisk_d_name.trimmed().isEmpty())
        return false;
    // The setting stays on the caller's `output` after the call.
    output.pd_tppl = "N";
    // Only the upper end is limited, so the report codes -1 and -2 pass through. `merge` and
    // `receipt_frames` depend on this limit.
    request.lp_fisk = std::min(request.lp_fisk, int(request.tb_fisk.size()));

    if (request.lp_fisk > 0) {
        Amount sum;
        if (needs_merging(settings, request, receipt.zal_kw)) {
            merge(request, receipt.ops);
            // What the advance is set against is what the receipt charges: the gross values of the lines.
            for (const FiscalItem& item : request.tb_fisk)
                sum += fiscal_line_value(item, receipt.tpb);
        }
        // The sum stays zero when nothing was merged. An advance above zero forces merging, so it
        // is compared with a real sum. On this early return `request` already holds the merged
        // lines.
        if ((receipt.zal_kw.is_positive() && sum <= receipt.zal_kw) || sum.is_negative())
            return true;
    }

    if (!output.fisk_ek)
        output.printer = settings.fisk_d_name.trimmed();
    // A count of 0, or a negative one that is neither report code, queues no frames.
    if (request.lp_fisk > 0)
        receipt_frames(settings, request, receipt, output);
    else if (request.lp_fisk == FiscalRequest::daily_report)
        output.ldr(dc2 + fiscal_frame("0#r"));
    else if (request.lp_fisk == FiscalRequest::period_report)
        output.ldr(dc2 + fiscal_frame(period_fields(receipt.ops) + "#o"));
    // A collecting output is left for the caller to send, and an empty queue counts as success
    // without opening the printer.
    return output.fisk_ek || output.pending.isEmpty() || output.send();
}

} // namespace qal
