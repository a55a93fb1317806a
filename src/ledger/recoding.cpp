/*
 * Converts the Polish letters in the book's descriptive texts from one code page to another, or to
 * plain letters. `recode_book` reads the user's two letters, takes the book alone and calls
 * `cnv_bazy_pl`, which sends a `Recoder` through every table listed in `each_described`. The same
 * list answers `described_fields`, so the two cannot disagree. `cmp_knt` stands apart and matches
 * accounts by their beginning.
 */
#include "ledger/recoding.h"

#include "shell/book.h"
#include "shell/polish_letters.h"
#include "shell/tables/carried.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"
#include "shell/tables/settlements.h"
#include "shell/tables/users.h"

#include <QStringList>

namespace qal {
namespace {

struct Recoder {
    template <class Row, class... Members>
    void operator()(const Table<Row>& table, Members... members) const
    {
        // In batches: a table must not change while it is being read, and a journal does not fit in memory.
        constexpr int batch_size = 5000;
        const auto rows = book.rows(table).only(members...).limit(batch_size);
        // Each batch resumes after the last row of the one before, and an empty batch ends the
        // loop: 12,000 rows come as 5000, 5000 and 2000. Changes are made in a copy, so
        // `batch.back()` still holds the row as it was read.
        for (auto batch = rows.all(); !batch.empty(); batch = rows.after(batch.back()).all()) {
            for (const Row& row : batch) {
                Row recoded = row;
                ((recoded.*members = to ? cnv_pl(row.*members, from, *to) : cnv_pl_plain(row.*members, from)), ...);
                // Rows without a letter to convert stay unwritten.
                if (recoded != row)
                    book.update(table, recoded, members...);
            }
        }
    }

    Book& book;
    CodePage from;
    // Empty means plain letters, through `cnv_pl_plain`.
    std::optional<CodePage> to;
};

// Knows capitals only, so the caller raises the case first. Anything else, "-" included, gives no
// code page.
std::optional<CodePage> code_page_of(const QString& letter)
{
    if (letter == u"M")
        return CodePage::mazovia;
    if (letter == u"L")
        return CodePage::latin_852;
    return letter == u"W" ? std::optional(CodePage::windows_1250) : std::nullopt;
}

/// Hands each table with its descriptive texts to `visit`, in the order of recoding.
template <class Visit>
void each_described(Visit&& visit)
{
    // A descriptive field added to this list is both recoded and reported by `described_fields`.
    visit(KODY, &Kod::nazwisko, &Kod::imie);
    visit(KATEGOR, &Kategor::opis);
    visit(ARCH_PL, &ArchPl::opis, &ArchPl::nazwa_1, &ArchPl::nazwa_2, &ArchPl::nazwa_3, &ArchPl::nazwa_4);
    visit(ADRESY, &Adres::nazwa_1, &Adres::nazwa_2, &Adres::nazwa_3, &Adres::nazwa_4);
    visit(REJESTRY, &Rejestr::nazwa);
    visit(ADR_KNT, &AdrKnt::nazwa_1, &AdrKnt::nazwa_2, &AdrKnt::nazwa_3, &AdrKnt::nazwa_4);
    visit(NAZWY, &Nazwa::opis);
    visit(TYP_KONT, &TypKont::opis);
    visit(SYMBOLE, &Symbol::nazwa);
    visit(ZAPISY, &Zapis::opis, &Zapis::opis_2);
    visit(ALT_KNT, &AltKnt::opis);
    visit(KONTA, &Konto::opis);
}

} // namespace

void cnv_bazy_pl(Book& book, CodePage from, std::optional<CodePage> to)
{
    // One transaction covers all the tables, so that a failure midway does not leave the book in
    // two code pages.
    Transaction transaction = book.write();
    each_described(Recoder{book, from, to});
    transaction.commit();
}

QStringList described_fields(const AnyTable& table)
{
    QStringList names;
    each_described([&]<class Row, class... Members>(const Table<Row>& described, Members... members) {
        // Tables are matched by name, because the row type of an `AnyTable` is not known here; one
        // outside the list yields no names.
        if (qstrcmp(described.name, table.name) == 0)
            names = {field_of(members).name...};
    });
    return names;
}

QString recode_book(Book& book, const QString& letters)
{
    const QStringList words = letters.toUpper().split(u' ', Qt::SkipEmptyParts);
    // `value` gives an empty string for a missing word, so short input ends in the error message.
    // "m w" converts Mazovia to Windows-1250, "L -" turns Latin 852 into plain letters, and "L X"
    // is refused.
    const auto from = code_page_of(words.value(0));
    const auto to = code_page_of(words.value(1));
    // Plain letters cannot be turned back, so a slip of the finger must not choose them.
    if (words.size() != 2 || !from || (!to && words[1] != u"-"))
        return "Błąd: Podaj stronę kodową źródłową (M, L, W) i docelową (M, L, W albo -).";
    const auto alone = book.take_alone();
    if (!alone)
        return "Błąd: Księga jest używana przez inną kopię programu.";
    cnv_bazy_pl(book, *from, to);
    return "Wykonano";
}

bool cmp_knt(const Account& account, const Account& pattern)
{
    // A plain prefix test that heeds no separator: a short form of "201" also matches an account
    // whose text begins "2011".
    return account.text().startsWith(pattern.short_form());
}

} // namespace qal
