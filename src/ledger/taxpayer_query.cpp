#include "ledger/taxpayer_query.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/companions.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "shell/settings/general_settings.h"
#include "shell/texts.h"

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

TaxpayerAnswer read_answer(const QString& path)
{
    // The name lines end up in files of code page 1250, so they are reduced to it from the start.
    QString text = decode(encode(QString::fromUtf8(read_file(path)), CodePage::windows_1250), CodePage::windows_1250);
    text.replace("\r\n", "\n");
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const QStringList lines = text.split(u'\n');
    return {text, lines.size() > name_line_count ? lines.first(name_line_count) : QStringList()};
}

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
    const ProgramRun run = run_program(
        {*program, {nip, account.isEmpty() ? "XX" : account, query.day.text()}, companion.launch_folder}, patience);

    // Resolved anew: the companion may have made the folder or the file in another letter case.
    const QString path = paths.resolve(answer_file, base);
    if (run.end != ProgramRun::End::exited || !file_exists(path))
        return no_answer();
    return read_answer(path);
}

} // namespace qal
