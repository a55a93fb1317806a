/*
 * Turns statement lines into posting files, one for each date, and puts them into a folder as one
 * set. The first step selects, sorts and groups in memory only. The other two take its result: one
 * compares it with what the folder holds, the other replaces the files there.
 */
#include "exchange/bank/bank_postings.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/text.h"
#include "posting/posting_file.h"

namespace qal {
namespace {

QString file_name_of(Date date)
{
    // Two digits each, padded with zeros: 5 March 2024 gives "WB240305.QAL". The century is
    // dropped, so dates a hundred years apart share a name.
    return QString("WB%1%2%3.QAL")
        .arg(date.year() % 100, 2, 10, QChar('0'))
        .arg(date.month(), 2, 10, QChar('0'))
        .arg(date.day(), 2, 10, QChar('0'));
}

// The two rows of a line differ only in the account and side passed here.
Dekret row_of(const StatementLine& line, const Account& konto, Side strona)
{
    return {.symbol = line.symbol,
            .dokument = fit(line.numer, 12),
            .z_dnia = line.data,
            .symbol_k = line.symbol_k,
            .dokument_k = fit(line.dokument_k, 20),
            .z_dnia_k = line.z_dnia_k,
            .kwota = line.kwota,
            .konto = konto,
            .strona = strona,
            .opis = line.opis_1,
            .opis_2 = line.opis_2};
}

/// The rows of a file as they would read back, or nothing when it cannot be read.
std::optional<std::vector<Dekret>> rows_in(const QString& path)
{
    const InputFile source = InputFile::read(path);
    const auto table = read_dbf(source);
    if (!table)
        return std::nullopt;
    auto rows = table->as<Dekret>(source, FilePart::record);
    if (!rows)
        return std::nullopt;
    // Rows built from a statement have no record number, so it is cleared here and the comparison
    // turns on content alone.
    for (Dekret& row : *rows)
        row.recno = 0;
    return std::move(*rows);
}

} // namespace

Result<std::vector<BankPostingFile>> bank_posting_files(std::span<const StatementLine> lines)
{
    // These point into the caller's span and are used only during this call.
    std::vector<const StatementLine*> taken;
    for (const StatementLine& line : lines) {
        if (line.bank.trimmed().isEmpty())
            continue;
        // One undated line refuses the whole set, but only if it has a statement account: lines
        // without one are dropped before this check.
        if (line.data.is_empty())
            return nic_z_tego(QString("Linia wyciągu %1 nie ma daty, więc nie ma pliku, do którego mogłaby trafić.")
                                  .arg(line.numer.trimmed()));
        taken.push_back(&line);
    }
    // Numbers compare as text, so "10" comes before "2"; stability keeps lines of one number in
    // statement order.
    std::ranges::stable_sort(taken, [](const StatementLine* a, const StatementLine* b) {
        return std::tie(a->data, a->numer) < std::tie(b->data, b->numer);
    });

    std::vector<BankPostingFile> files;
    for (const StatementLine* line : taken) {
        // Sorting has put equal dates side by side, so comparing with the last file is enough to
        // start each name once.
        if (files.empty() || files.back().name != file_name_of(line->data))
            files.push_back({file_name_of(line->data), {}});
        files.back().rows.push_back(row_of(*line, line->konto, line->str_k));
        files.back().rows.push_back(row_of(*line, line->konto_b, line->str_b));
    }
    return files;
}

QStringList files_with_other_rows(const QString& folder, const std::vector<BankPostingFile>& files)
{
    // Comes before the reads, so that the comparison sees the folder with earlier replacements
    // finished.
    finish_replacements(folder);
    QStringList differing;
    for (const BankPostingFile& file : files) {
        const QString path = path_in(folder, file.name);
        if (!file_exists(path))
            continue;
        const auto present = rows_in(path);
        // A file that cannot be read counts as differing, and so do the same rows in another
        // order.
        if (!present || *present != file.rows)
            differing << path;
    }
    return differing;
}

Result<QStringList> write_bank_postings(const QString& folder, const std::vector<BankPostingFile>& files)
{
    if (files.empty())
        return nic_z_tego("Żadna linia wyciągu nie trafiła do dekretów - nie zapisano żadnego pliku.");
    // The dates of one statement go together: a failure leaves none of their files replaced.
    QStringList written;
    // All contents are built before the first file is touched, so a failure while building changes
    // nothing in the folder.
    std::vector<std::pair<QString, QByteArray>> contents;
    for (const BankPostingFile& file : files) {
        written << path_in(folder, file.name);
        contents.emplace_back(written.back(), posting_table_file(written.back(), file.rows));
    }
    replace_files(contents);
    return written;
}

} // namespace qal
