/*
 * Times the way from a bank file to posting files, on made-up input. Each of the two public
 * functions builds its text in memory and hands it, with the matching reader, to one shared
 * template, which stores the file once and then times reading, conversion and writing together.
 * The content is worked out from running numbers, so equal counts give equal files.
 */
#include "bench/bank_files.h"

#include "exchange/bank/bank_postings.h"
#include "exchange/bank/mt940.h"
#include "exchange/bank/posting_lists.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"

namespace qal::bench {
namespace {

constexpr int statement_length = 250;
const char* const bank_account = "61109010140000071219812874";

// The 020 and PRZELEW set here are spelled out again in the :86: lines of statement_text, so
// change both together; the account number is shared through bank_account.
BankSettings bench_settings()
{
    BankSettings settings;
    settings.bnk_b[0] = bank_account;
    settings.bnk_k[0] = "130-0001-000000";
    settings.bnk_on[0] = "020";
    settings.bnk_ok[0] = "201-0001-000000";
    settings.bnk_op[0] = "PRZELEW ";
    return settings;
}

QByteArray statement_text(int transactions)
{
    QString text;
    // Only the inner loop advances done, so the last statement may be shorter: 600 transactions
    // give statements of 250, 250 and 100. The day stays within 1 to 28: statement 27 falls on
    // 250328 and statement 28 on 250301.
    for (int done = 0, statement = 1; done < transactions; ++statement) {
        const QString day = QString("2503%1").arg(statement % 28 + 1, 2, 10, QChar('0'));
        text += QString("\x01\r\n:20:ST%1\r\n:25:PL%2\r\n:28C:%3/2025\r\n:60F:C%1PLN1000,00\r\n")
                    .arg(day, bank_account)
                    .arg(statement);
        // Every third transaction, from the first of each statement, is a debit. With done at 250,
        // statement 2 opens with 2503030303D350,50.
        for (int line = 0; line < statement_length && done < transactions; ++line, ++done)
            text += QString(":61:%1%2%3%4,%5NTRFNONREF\r\nREF %6\r\n:86:020PRZELEW Zapłata za fakturę FV %6/03 "
                            "od Śląskiej Spółdzielni\r\nUl. Źródlana 7, 40-001 Katowice\r\n")
                        .arg(day, day.right(4), line % 3 ? "C" : "D")
                        .arg(100 + done)
                        .arg(done % 100, 2, 10, QChar('0'))
                        .arg(done);
        text += QString(":62F:C%1PLN1000,00\r\n-\r\n").arg(day);
    }
    return encode(text, CodePage::iso_8859_2);
}

QByteArray list_text(int lines)
{
    QString text = "Rejestr\t\tArkusz\tLp\tKnt.WN\tKnt.MA\tKwota\tNum.\tKomentarz\r\n";
    for (int line = 1; line <= lines; ++line)
        text += QString("R1\t\tMarzec\t%1\t201-%2\t130-0001\t%3,%4\tN%1\tZapłata za fakturę FV %1/03\r\n")
                    .arg(line)
                    .arg(line % 500, 6, 10, QChar('0'))
                    .arg(1000 + line % 9000)
                    .arg(line % 100, 2, 10, QChar('0'));
    return encode(text, CodePage::windows_1250);
}

template <class Read>
Duration to_posting_files(const QString& folder, const QString& name, const QByteArray& content, Read read)
{
    make_folder(folder);
    const QString path = path_in(folder, name);
    replace_file(path, content);
    // The file is already on disk here, so making it is not timed, while each run reads it again.
    // Missing posting files or a failed write throw, so a broken run cannot pass for a fast one.
    return median_of(3, [&] {
        return timed([&] {
            const auto lines = read(InputFile::read(path)).or_throw();
            const auto files = bank_posting_files(lines);
            if (!files || !write_bank_postings(folder, *files))
                throw std::runtime_error("the bank file gave no posting files");
        });
    });
}

} // namespace

Duration statement_to_posting_files(const QString& folder, int transactions)
{
    return to_posting_files(folder, "wyciag.txt", statement_text(transactions),
                            [](const InputFile& file) { return read_mt940(file, bench_settings()); });
}

Duration tab_list_to_posting_files(const QString& folder, int lines)
{
    return to_posting_files(folder, "lista.txt", list_text(lines),
                            [](const InputFile& file) { return read_tab_list(file, bench_settings()); });
}

} // namespace qal::bench
