#include "posting/post_file.h"

#include "platform/files/paths.h"
#include "posting/journal_append.h"
#include "posting/posted_files.h"
#include "posting/posting_lock.h"
#include "shell/dates.h"

#include <map>

namespace qal {
namespace {

std::optional<FileRefusal> check_date(const Book& book, const FiscalYear& year, Date date)
{
    const Month active = book.active_month();
    const Month month = Month::of(date);
    const QString title = QString("Aktywny miesiąc: %1 %2").arg(mies(active.month)).arg(active.year);
    if (month == active)
        return std::nullopt;
    // The month after the last one of the fiscal year belongs to the next year's book, where the opening balance
    // carries the lines of this one: posted here as well, they would count twice.
    if (month == active.next() && month > year.last)
        return FileRefusal{{"Błędnie podana data zapisu: " + date.text() + " wypada po końcu roku obrachunkowego (" +
                                year.last.last_day().text() + ").",
                            title}};
    if (month == active.next())
        return std::nullopt;
    return FileRefusal{{"Błędnie podana data zapisu", title}};
}

FileRefusal try_again()
{
    return {{"Spróbuj ponownie...", "Nie udało się... :(", {}, 5}};
}

FileRefusal posted_meanwhile()
{
    return {{"Plik o tej samej zawartości został przed chwilą zaksięgowany, zapewne w innej kopii programu. Nic nie "
             "zaksięgowano.",
             "Plik był już księgowany!",
             {},
             5}};
}

FileRefusal formal_fault(const QString& fault)
{
    return {{fault + "\nNie domyśliłeś się, że czerwony kolor przycisku oznacza, że nie da się tego pliku "
                     "zaksięgować? Popraw dekrety",
             "Plik zawiera błędy formalne typu: " + fault,
             {},
             5},
            true};
}

/// Leaves an empty table under the file's name in "doks", unless that is where the file itself lies.
void leave_empty_copy(const Book& book, const PostingFile& file)
{
    const QString folder = book.file("doks");
    const QString copy = path_in(folder, file.name());
    if (file.format() == PostingFormat::table && !same_file(copy, file.path())) {
        make_folder(folder);
        write_posting_table(copy, {});
    }
}

/// The last fault of rows whose accounts have been checked; empty when there is none.
QString last_fault(const std::vector<Dekret>& lines)
{
    QString fault;
    for (const auto& document : document_runs(lines)) {
        for (const Dekret& line : document) {
            if (line.wskaznik.is_bad_account())
                fault = "KONTO";
            if (!line.strona.known())
                fault = "STRONA";
        }
        if (const Sides sums = strict_totals(document); sums.wn != sums.ma)
            fault =
                "SUMA WN/MA " + sums.wn.text() + "00  " + sums.ma.text() + "00  " + sums.difference().text() + "0000";
    }
    return fault;
}

/// The document's order number comes before the row's own, which keeps each document in one piece.
void sort_for_posting(std::vector<Dekret>& lines)
{
    std::map<DocumentKey, int> document_numbers;
    for (const FileDocument& document : documents_of(lines))
        document_numbers[document.key] = document.pozycja;
    for (Dekret& line : lines) {
        line.pozycja = document_numbers[DocumentKey::of(line)];
        line.numer = order_number(line).value_or(0);
    }
    std::ranges::stable_sort(lines, std::less(), [](const Dekret& line) {
        return std::tie(line.pozycja, line.symbol, line.dokument, line.z_dnia, line.numer);
    });
}

Zapis journal_line(const Dekret& row, const FilePosting& how)
{
    return {.data = how.data,
            .symbol = row.symbol,
            .dokument = row.dokument,
            .z_dnia = row.z_dnia,
            .data_plat = row.data_plat,
            .symbol_k = row.symbol_k,
            .dokument_k = row.dokument_k,
            .z_dnia_k = row.z_dnia_k,
            .kwota = how.storno ? -row.kwota : row.kwota,
            .ilosc = how.storno ? -row.ilosc : row.ilosc,
            .waluta = row.waluta,
            .cena = row.cena,
            .konto = row.konto,
            .rodzaj = row.rodzaj,
            .strona = row.strona,
            .opis = row.opis,
            .opis_2 = row.opis_2,
            .system = row.system,
            .magazyn = row.magazyn,
            .num_ewid = row.num_ewid,
            .data_dok = row.data_dok,
            .kat_1 = row.kat_1,
            .kat_2 = row.kat_2,
            .ext_id = row.dok_id};
}

/// The posting step: rows with one symbol and number, whatever their dates, make one position of the journal.
void ks_aut2(Book& book, const FiscalYear& year, const User& user, DateTime now, std::vector<Dekret> rows,
             const FilePosting& how)
{
    sort_for_posting(rows);
    JournalKey key = next_position(book, Month::of(how.data), how.stanowisko);
    DateTime stamp = now.plus_seconds(1);
    int zapis = 0;

    std::vector<Zapis> lines;
    lines.reserve(rows.size());
    for (const Dekret& row : rows) {
        if (!lines.empty() && (row.symbol != lines.back().symbol || row.dokument != lines.back().dokument)) {
            ++key.pozycja;
            stamp = stamp.plus_seconds(1);
            zapis = 0;
        }
        Zapis& line = lines.emplace_back(journal_line(row, how));
        key.place(line, ++zapis);
        stamp_line(line, user, now.date(), stamp);
    }
    append_to_journal(book, year, lines);
}

} // namespace

std::optional<FileRefusal> post_file(Book& book, const FiscalYear& year, const User& user, const Clock& clock,
                                     const PostingFile& file, const FilePosting& how)
{
    std::optional<FileRefusal> refusal = check_date(book, year, how.data);
    if (refusal)
        return refusal;

    // A table is read again, as its writer may have taken it back; a package is posted as it was reviewed. Either way
    // the mark comes from the very bytes whose lines are posted.
    Result<PostingFile> source =
        file.format() == PostingFormat::table ? PostingFile::read(file.path(), file.format()) : file;
    if (!source)
        return try_again();
    const FileMark mark = source->mark(how.storno);

    const bool had_lock = under_posting_lock(book, how.stanowisko, clock, [&] {
        // Another copy may have closed the month since the check above.
        if ((refusal = check_date(book, year, how.data)))
            return;
        // Asked before the lock, the user may not have heard of a posting that another copy has made since.
        if (earlier_posting(book, mark) != how.posted_before) {
            refusal = posted_meanwhile();
            return;
        }
        std::vector<Dekret> rows = source->take_lines();
        check_accounts(book, rows, clock.now());
        if (const QString fault = last_fault(rows); !fault.isEmpty())
            refusal = formal_fault(fault);
        else {
            ks_aut2(book, year, user, clock.now(), std::move(rows), how);
            record_posting(book, mark, user, how.stanowisko, clock.now());
        }
    });
    if (!had_lock)
        return try_again();
    // After the commit, so that a refused file or a posting undone leaves no copy behind.
    if (!refusal)
        leave_empty_copy(book, file);
    return refusal;
}

} // namespace qal
