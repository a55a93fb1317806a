/*
 * Gathers a posted document into a voucher, derives its numbers and sums from the lines, and
 * writes it to files. Number and source document come from the first line, so a voucher without
 * lines gives empty texts.
 */
#include "ledger/voucher.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/values/picture.h"
#include "shell/numbers.h"
#include "shell/tables/users.h"

namespace qal {

QString Voucher::number() const
{
    return lines.empty() || lines.front().rok == 0 ? QString() : voucher_number(JournalKey::of(lines.front()));
}

QString Voucher::source_document() const
{
    return lines.empty() ? QString() : lines.front().symbol + " / " + lines.front().dokument;
}

// A missing entry starts out empty and then adds up. Two lines under synthetic account 201, 100 on
// WN and 40 on MA, give one entry with 100 and 40.
std::map<QString, Sides> Voucher::synthetic_sums() const
{
    std::map<QString, Sides> sums;
    for (const Zapis& line : lines)
        sums[line.konto.synthetic()] += Sides::on(line.strona.counted(), line.kwota);
    return sums;
}

Voucher posted_voucher(const Book& book, const JournalKey& document)
{
    // Held until the return, so the lines and the user's name are read within one transaction. A
    // login without a user record is shown as it is.
    const Transaction reading = book.read();
    Voucher voucher{document_lines(book, document).all(), {}};
    if (!voucher.lines.empty()) {
        const QString& login = voucher.lines.front().uzytkownik;
        const auto user = book.rows(kody).key(login).first();
        voucher.pk_user = user ? user->imie.trimmed() + ' ' + user->nazwisko.trimmed() : login;
    }
    return voucher;
}

// Zero-padded parts: year 2024, month 3, station 1 and position 57 give "2024 / 03 / 01 / 000057".
QString voucher_number(const JournalKey& document)
{
    return strzero(document.rok, 4) + " / " + strzero(document.miesiac, 2) + " / " + strzero(document.stanowisko, 2) +
           " / " + strzero(document.pozycja, 6);
}

QString save_voucher(const Voucher& voucher, const JournalKey& document, const QString& folder)
{
    // Shared by both file names: for position 57 of station 1 in March 2024 they are
    // "2024_03_01_000057.xls" and "2403_01_000057.QAL".
    const QString in_year =
        strzero(document.miesiac, 2) + '_' + strzero(document.stanowisko, 2) + '_' + strzero(document.pozycja, 6);
    const QString sheet = strzero(document.rok, 4) + '_' + in_year;
    make_folder(folder);
    write_xls(path_in(folder, sheet + ".xls"),
              TableView(voucher.lines)
                  .only({"zapis", "data", "symbol", "dokument", "z_dnia", "symbol_k", "dokument_k", "z_dnia_k", "kwota",
                         "konto", "strona", "opis", "opis_2", "ilosc", "waluta", "ext_id"}));
    write_dbf(path_in(folder, str(document.rok - 2000, 2) + in_year + ".QAL"), voucher.lines, {CodePage::latin_852});
    return sheet;
}

} // namespace qal
