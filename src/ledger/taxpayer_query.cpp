/*
 * Asks an outside program about a taxpayer: it is started with three arguments, waited for, and
 * its reply is picked up from a fixed text file. The old reply is deleted before the run, so that
 * a file found afterwards belongs to this run. Failures come back as refusals with a text for the
 * user, so the caller gets a whole answer or none.
 */
#include "ledger/taxpayer_query.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/reading.h"
#include "platform/system/companions.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "shell/settings/general_settings.h"
#include "shell/texts.h"

#include <QStringDecoder>

namespace qal {
namespace {

constexpr auto program_name = "de_rar_eru";
constexpr auto answer_file = "c:\\temp_qv\\qv_nip.txt";
constexpr std::chrono::minutes patience{2};
constexpr int name_line_count = 4;

Refusal no_answer(const QString& text = "Nie uzyskano odpowiedzi...")
{
    return {text, "Nic z tego..."};
}

QString letters_and_digits(QString text)
{
    return text.removeIf([](QChar character) { return !is_letter_or_digit(character); });
}

/// The companion's answer, which it writes in UTF-8; refused at a line that is not.
Read<TaxpayerAnswer> read_answer(const InputFile& file)
{
    QStringList read;
    for (const InputLine& line : lines_of(file)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        read << utf8(line.bytes);
        if (utf8.hasError())
            return Unreadable::at(file, FilePart::line, line.number, "tekst nie jest zapisany w UTF-8");
    }
    // The name lines end up in files of code page 1250, so they are reduced to it from the start.
    QString text = decode(encode(read.join(u'\n'), CodePage::windows_1250), CodePage::windows_1250);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // Trailing blank lines are cut by now and do not count here: a reply of exactly four lines is
    // a mere message without name lines, one of five or more gives its first four.
    const QStringList lines = text.split(u'\n');
    return TaxpayerAnswer{text, lines.size() > name_line_count ? lines.first(name_line_count) : QStringList()};
}
static_assert(is_file_reader(read_answer));

} // namespace

Result<TaxpayerAnswer> query_taxpayer(const TaxpayerQuery& query, const TaxpayerCompanion& companion)
{
    const Paths& paths = companion.paths;
    const QString& base = companion.base;
    const auto program =
        companion.companions.find(program_name, {companion.std_ask_pth, GeneralSettings().std_ask_pth, paths, base},
                                  no_answer("Niezdefiniowane położenie programu DE_RAR_ERU..."));
    if (!program)
        return program.refusal();

    const QString nip = letters_and_digits(query.nip);
    const QString account = letters_and_digits(query.bank_account);
    remove_file(paths.resolve(answer_file, base));
    if (nip.isEmpty())
        return no_answer();
    // The "XX" keeps the day in third place when there is no account number.
    const ProgramRun run = run_program(
        {*program, {nip, account.isEmpty() ? "XX" : account, query.day.text()}, companion.launch_folder}, patience);

    // Resolved anew: the companion may have made the folder or the file in another letter case.
    const QString path = paths.resolve(answer_file, base);
    // A run that ended in another way than by exiting counts as no answer, even if it left a file
    // behind, since that file may be half written.
    if (run.end != ProgramRun::End::exited || !file_exists(path))
        return no_answer();
    const auto answer = read_answer(InputFile::read(path));
    if (!answer)
        return answer.refusal().refusal();
    return *answer;
}

} // namespace qal
