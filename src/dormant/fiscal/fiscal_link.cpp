/*
 * Turns a receipt into tagged text records and passes them to an external link program through an
 * exchange file. `fisk_hd` drives the work: it gets the text from `fiscal_link_text`, finds the
 * program, writes the file, runs the program on it and reads the answer from that same file. An
 * empty text ends the work early as a success. Items may be merged into one line per rate on the
 * way, which rewrites the caller's `request`.
 */
#include "dormant/fiscal/fiscal_link.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "shell/polish_letters.h"

#include <QStringList>

#include <map>
#include <span>

namespace qal {
namespace {

constexpr int name_width = 40;
constexpr auto alone = "3LINIE";
// The link program answers when the printer has; a printer that is out of paper keeps it waiting.
constexpr std::chrono::minutes link_patience{5};

// The clamp lets the negative counts that ask for reports yield no items, and cuts a count larger
// than the vector down to its size.
std::span<const FiscalItem> items_of(const FiscalRequest& request)
{
    return std::span(request.tb_fisk).first(size_t(std::clamp(request.lp_fisk, 0, int(request.tb_fisk.size()))));
}

/// One item per rate, named after the receipt.
void merge(FiscalRequest& request, const QString& description)
{
    // The text keys set the order of the merged lines: a blank sorts before a minus and a minus
    // before digits, so the rates 23, -1 and 8 come out as 8, -1, 23.
    std::map<QString, std::pair<int, Amount>> by_rate;
    for (const FiscalItem& item : items_of(request)) {
        auto& [rate, amount] = by_rate[QString::number(item.rate).rightJustified(2, u' ')];
        rate = item.rate;
        amount += item.quantity.times<2>(item.price);
    }
    const QString name = description + "....";
    // The vector may be cleared only now, because `items_of` gave a view into it and the sums had
    // to be finished first.
    request.tb_fisk.clear();
    for (const auto& [key, line] : by_rate)
        request.tb_fisk.push_back({.name = (line.first == 0 ? "0-" + name : name).left(name_width),
                                   .quantity = Quantity::whole(1),
                                   .price = Quantity(line.second),
                                   .rate = line.first});
    request.lp_fisk = int(request.tb_fisk.size());
}

QString item_name(const FiscalItem& item, int width)
{
    // The records are delimited by "@" tags, so an "@" within a name would read as the start of
    // one.
    QString name = cnv_pl_plain(QString(item.name).remove(u'@').remove(u'"'));
    if (item.quantity != Quantity::whole(1))
        name = 'x' + Decimal<1>(item.quantity).text() + ' ' + name;
    // A negative count makes `left` return the whole string and zero an empty one; the lower bound
    // of 1 avoids both.
    return name.left(std::max(width, 1));
}

QString initials(const LinkedReceipt& receipt)
{
    const QString first = receipt.cashier_first.trimmed().left(1);
    const QString last = receipt.cashier_last.trimmed().left(1);
    return first.isEmpty() && last.isEmpty() ? QString() : first + '.' + last;
}

QString record(const char* tag, const QString& content)
{
    return QString("@BEG@") + tag + content + "@END";
}

} // namespace

Result<QString> fiscal_link_text(const FiscalSettings& settings, FiscalRequest& request, const LinkedReceipt& receipt)
{
    // This text goes out as it stands, before any merging, so `request` is unchanged.
    if (receipt.ops == QLatin1String(alone))
        return QString(alone);
    if (request.lp_fisk > 0 && needs_merging(settings, request, receipt.zal_kw))
        merge(request, receipt.ops);

    // The total is gross, with VAT added for net kinds, because the advance is compared with what
    // the receipt charges.
    Amount total;
    for (const FiscalItem& item : items_of(request))
        total += fiscal_line_value(item, receipt.tpb);
    // An advance that covers the whole total leaves nothing to charge: 100.00 against 100.00 gives
    // an empty text, which `fisk_hd` takes as success.
    if ((receipt.zal_kw.is_positive() && total <= receipt.zal_kw) || total.is_negative())
        return QString();

    QStringList records;
    // Without an advance the flag starts as set, so no line is reduced or marked.
    bool advance_taken = receipt.zal_kw.is_zero();
    for (const FiscalItem& item : items_of(request)) {
        Amount gross = fiscal_line_value(item, receipt.tpb);
        QString name = item_name(item, settings.fisk_line);
        // The advance comes off one line only, the first at the main rate that is strictly
        // greater: 123.00 with an advance of 50.00 leaves 73.00.
        if (!advance_taken && item.rate == receipt.glob_vat_a && gross > receipt.zal_kw) {
            gross -= receipt.zal_kw;
            advance_taken = true;
            // The name is first brought to exactly 40 characters, since `replace` does nothing at
            // a position past the end of a shorter one. The mark then fills the last eight places.
            name = name.leftJustified(name_width, u' ', true).replace(32, 8, "-zalicz.").left(settings.fisk_line);
        }
        QString letter = fiscal_tax_letter(settings, item.rate, receipt.tpb, receipt.today).trimmed().toUpper();
        // A rate whose letter is not set in the settings is refused here too, and no record
        // reaches the link program.
        if (letter.size() != 1 || letter[0] < u'A' || letter[0] > u'G')
            return nic_z_tego("Niedopuszczalny kod stawki: (" + letter + ')');
        // "A" becomes 0 and "G" becomes 6; the check above keeps the result in that range.
        if (settings.fisk_tpd == u"P")
            letter = QString::number(letter[0].unicode() - u'A');
        records << "@BEG@OPS" + name + "@BRT" + QString::number(gross.units()) + "@VAT" + letter + "@END";
    }
    records << record("FRM", receipt.form);
    // Each remark keeps its own tag, also when the two read alike.
    const std::pair<const char*, QString> remarks[] = {{"UW1", receipt.ops}, {"UW2", initials(receipt)}};
    for (const auto& [tag, remark] : remarks)
        if (!remark.isEmpty())
            records << record(tag, remark);
    return records.join("\r\n");
}

Result<> fisk_hd(const FiscalSettings& settings, FiscalRequest& request, const LinkedReceipt& receipt)
{
    const Result<QString> text = fiscal_link_text(settings, request, receipt);
    if (!text)
        return text.refusal();
    if (text->isEmpty())
        return {};
    const auto program = find_program("fisk_phd.exe", receipt.program_folder);
    if (!program)
        return nic_z_tego("Brak programu komunikacyjnego FISK_PHD - fiskalizacja niemożliwa...");

    // The name takes the last four digits of each number: employee 12 at second 45678 gives
    // "PAR_00125678.FSK".
    const QString name = "PAR_" + QString::number(receipt.has_prac).rightJustified(6, u'0').right(4) +
                         QString::number(receipt.seconds_of_day).rightJustified(5, u'0').right(4) + ".FSK";
    const QString exchange = path_in(receipt.user_folder, name);
    const Refusal no_folder =
        nic_z_tego("Brak dostępu do foldera: " + receipt.typed_user_folder + " - fiskalizacja niemożliwa...");
    try {
        replace_file(exchange, encode(*text, CodePage::windows_1250));
    } catch (const Error&) {
        return no_folder;
    }
    // The file is read back before the program starts. The shortest text that can get here,
    // "3LINIE", has exactly six bytes and passes.
    if (!file_exists(exchange) || read_file(exchange).size() < 6)
        return no_folder;

    // The order of arguments is the protocol, then either the serial port or the address with its
    // port, and the exchange file last.
    QStringList arguments{settings.fisk_tpd};
    if (settings.fisk_com != 0)
        arguments << "COM" + QString::number(settings.fisk_com);
    else
        arguments << settings.fisk_ip << QString::number(settings.fisk_port);
    const ProgramRun run = run_program({*program, arguments << exchange}, link_patience);
    // The answer has to be read before the file is removed. A file that is gone gives an empty
    // answer, which counts as a failure below.
    const QString answer = file_exists(exchange) ? outside_text(read_file(exchange)) : QString();
    remove_file(exchange);
    // Both conditions are needed: if the program exits without writing an answer, the file still
    // holds the records, which do not start with "GOTOWE".
    if (run.end != ProgramRun::End::exited || !answer.startsWith("GOTOWE"))
        return Refusal{"Fiskalizacja nie powiodła się...\n" + answer, "Hm...", {}, 4};
    return {};
}

} // namespace qal
