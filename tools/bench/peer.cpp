/*
 * Writes the book's journal as text, times `ledger bal` on it and parses the printed report into a
 * map of balances by account. A second map of the same shape comes from the chart's running
 * figures, so that the two can be compared entry by entry.
 */
#include "bench/peer.h"

#include "ledger/accounts.h"
#include "ledger/figures.h"
#include "ledger/journal.h"
#include "platform/system/program.h"
#include "platform/values/error.h"

#include <QRegularExpression>

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace qal::bench {
namespace {

constexpr int runs = 3;

void write_postings(const Book& book, const QString& path)
{
    std::ofstream file(path.toStdString());
    JournalKey document;
    book.rows(zapisy1)
        .only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::data, &Zapis::dokument,
              &Zapis::konto, &Zapis::strona, &Zapis::kwota)
        .for_each([&](const Zapis& line) {
            // The exchange stores this line's key and returns the one before, so a heading is
            // written only where the document changes. Lines of one document must therefore come
            // one after another.
            if (std::exchange(document, JournalKey::of(line)) != JournalKey::of(line))
                file << '\n' << line.data.iso().toStdString() << ' ' << line.dokument.toStdString() << '\n';
            const Amount amount = Sides::on(line.strona, line.kwota).difference();
            file << "    " << line.konto.text().toStdString() << "  " << amount.text().toStdString() << " PLN\n";
        });
    // A stream keeps its error state, so this one check also catches a write that failed earlier.
    if (!file.flush())
        throw Error(ErrorKind::io, "The peer's journal could not be written.", path);
}

QString ledger_bal(const QString& path)
{
    // `--args-only` keeps the user's own init file and environment from changing the report.
    const ProgramRun run = run_program({"ledger", {"--args-only", "--file", path, "bal"}}, no_time_limit);
    if (!run.succeeded())
        throw Error(ErrorKind::io, "`ledger bal` failed. " + QString::fromUtf8(run.errors), path);
    return QString::fromUtf8(run.output);
}

LeafBalances read_balances(const QString& report)
{
    // The sign stays with the whole part, and the two parts are joined as text: "-0.50" gives "-0"
    // and "50", then "-050", which is -50 units.
    const QRegularExpression line(R"((-?\d+)\.(\d\d) PLN  (\S+))");
    LeafBalances balances;
    for (const QRegularExpressionMatch& match : line.globalMatch(report))
        balances[Account(match.captured(3))] = Amount::from_units((match.captured(1) + match.captured(2)).toLongLong());
    return balances;
}

} // namespace

PeerRun run_peer(const Book& book, const QString& path)
{
    write_postings(book, path);
    // Or the commits to come would wait for this file and the copies of the books to reach the disk.
    sync();
    QString report;
    const Duration time = median_of(runs, [&] { return timed([&] { report = ledger_bal(path); }); });
    // This is the largest child waited for so far, in kilobytes on Linux, not a sum over the runs.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return {time, usage.ru_maxrss, read_balances(report)};
}

LeafBalances leaf_balances(const Book& book)
{
    const Transaction reading = book.read();
    LeafBalances balances;
    book.rows(konta).for_each([&](const Konto& row) {
        const Amount balance = figures_of(row, Measure::money).sal_new.difference();
        // The balance is tested first, so accounts at zero cost no search for sub-accounts.
        if (!balance.is_zero() && !has_sub_accounts(book, row.konto))
            balances[row.konto] = balance;
    });
    return balances;
}

} // namespace qal::bench
