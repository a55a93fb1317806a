/*
 * Sets up the folder of a new year and fills its book from another year's. An import reads the
 * wanted tables into memory through `Source`, merges the rows by key in one transaction, and
 * copies loose files after the commit. Tables that the source lacks are collected and returned
 * instead of stopping the import.
 */
#include "shell/new_year.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "platform/store/schema.h"
#include "shell/book.h"
#include "shell/contractor_cards.h"
#include "shell/settings/settlement_settings.h"
#include "shell/structure.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/users.h"
#include "shell/texts.h"
#include "shell/working_root.h"

#include <QDir>

namespace qal {
namespace {

/// The tables of another year, kept as a book or as DBF files.
class Source {
public:
    explicit Source(const QString& folder) : folder_(folder)
    {
        if (!is_kept_as_dbf(folder))
            book_.emplace(folder, Book::Use::read_only);
    }

    template <class Row>
    std::vector<Row> rows(const Table<Row>& table, bool wanted)
    {
        // An unwanted table is skipped before the lookup, so it is never reported as missing.
        if (!wanted)
            return {};
        const QString dbf = path_in(folder_, table.name + QString(".DBF"));
        if (book_ ? has_table(*book_, table.name) : file_exists(dbf))
            return book_ ? book_->rows(table).all() : read_dbf(dbf).template as<Row>();
        missing << table.name;
        return {};
    }

    QStringList missing;

private:
    QString folder_;
    std::optional<Book> book_;
};

enum class Twin { kept, replaced };

// Looks each row up by the listed key fields, which must follow the order of the tag. A row with
// an unknown key is inserted; one with a known key is dropped or overwrites the book's own, as
// `twin` says.
template <class Row, class... Members>
void merge(Book& book, const Table<Row>& table, const Tag<Row>& tag, const std::vector<Row>& rows, Twin twin,
           Members Row::*... key)
{
    for (Row row : rows) {
        const auto own = book.rows(tag).key(row.*key...).first();
        if (!own) {
            book.insert(table, row);
        } else if (twin == Twin::replaced) {
            // The source's record number means nothing in this book; the update must hit the
            // book's own row.
            row.recno = own->recno;
            book.update(table, row);
        }
    }
}

void clear_figures(Konto& account)
{
    // Figures are recognised by their column names, so a new column ending in _wn or _ma is
    // cleared without a change here, and must be able to hold a Number.
    for (const RowField& field : Konto::row_type().fields)
        if (field.name.endsWith("_wn") || field.name.endsWith("_ma"))
            field.set(&account, Number());
}

void copy_if_present(const QString& source_folder, const Book& book, const QString& name)
{
    if (const QString file = path_in(source_folder, name); file_exists(file))
        copy_file(file, book.file(name));
}

} // namespace

Result<QString> create_year_folder(const WorkingRoot& root, int year)
{
    const auto refusal = [](const QString& text) { return Refusal{text, "Nic z tego...", {}, 5}; };
    const QString folder = root.year_folder(year);
    // The years 1990 and 2050 themselves are accepted.
    if (year < 1990)
        return refusal("Dziwny rok... były już wtedy komputery?!");
    if (year > 2050)
        return refusal("Dziwny rok... są jeszcze komputery?!");
    if (folder_exists(folder))
        return refusal("Taki rok jest już założony...");
    // mkdir makes a single level, so the folder above must exist already.
    if (!QDir().mkdir(folder))
        return refusal("Są problemy z założeniem takiego roku... Może to kwestia uprawnień?");
    return folder;
}

void take_over_interest_periods(const WorkingRoot& root, int year)
{
    const QString folder = root.year_folder(year);
    if (file_exists(settings_path<InterestSettings>(folder)))
        return;
    const auto before = find_settings<InterestSettings>(root.year_folder(year - 1));
    if (!before)
        return;
    // Starts from the defaults and takes only the periods, so nothing else of the year before
    // carries over.
    InterestSettings taken;
    taken.periods = before->periods;
    save_settings(folder, taken);
}

bool remove_empty_year_folder(const QString& folder)
{
    return QDir().rmdir(folder); // which leaves a folder that holds anything
}

std::optional<int> take_forced_year(const WorkingRoot& root, int this_year)
{
    // Newest first: when this year is 2024, 2024.TXT down to 2014.TXT are tried. Only the first
    // file found is used up; an older one waits for the next call.
    for (int year = this_year; year >= this_year - 10; --year)
        if (const QString file = path_in(root.p_main, QString::number(year) + ".TXT"); file_exists(file)) {
            remove_file(file);
            return year;
        }
    return std::nullopt;
}

Result<QStringList> import_base_data(Book& book, const QString& source_folder, const BaseData& wanted)
{
    if (!Book::exists(source_folder))
        return Refusal{"W podanej lokalizacji nie znalazłem żadnego WIN_QAL, z którego mógłbym coś zaimportować...",
                       source_folder,
                       {},
                       4};

    Source source(source_folder);
    // All tables are read before the write transaction opens, so a source that fails to read
    // leaves the book untouched.
    const auto users = source.rows(KODY, wanted.users);
    const auto symbols = source.rows(SYMBOLE, wanted.symbols);
    const auto rates = source.rows(TAB_KUR, wanted.rates);
    const auto categories = source.rows(KATEGOR, wanted.categories);
    auto accounts = source.rows(KONTA, wanted.chart);
    auto cards = source.rows(ADR_KNT, wanted.chart);
    std::ranges::for_each(accounts, clear_figures);

    Transaction transaction = book.write();
    merge(book, KODY, kody, users, Twin::kept, &Kod::kod);
    merge(book, SYMBOLE, symbole, symbols, Twin::replaced, &Symbol::symbol);
    merge(book, TAB_KUR, tab_kur1, rates, Twin::replaced, &TabKur::waluta, &TabKur::data);
    merge(book, KATEGOR, kategor, categories, Twin::kept, &Kategor::typ, &Kategor::konto, &Kategor::kategoria);
    merge(book, KONTA, konta, accounts, Twin::kept, &Konto::konto);
    for (AdrKnt card : cards) {
        if (book.rows(adr_knt1).key(card.konto).exists())
            continue; // a card of the book's own is kept
        // The number belongs to the source's table and must not be taken for that of a card in
        // this book.
        card.recno = 0;
        store_card(book, card);
    }
    transaction.commit();

    // Files are not covered by the transaction, so they follow the commit: an import that fails
    // earlier replaces none of them.
    if (wanted.posting_folders)
        copy_if_present(source_folder, book, "DEKS.MEM");
    for (int sound = 1; wanted.sounds && sound <= 4; ++sound)
        copy_if_present(source_folder, book, QString::number(sound) + ".MEM");
    return source.missing;
}

} // namespace qal
