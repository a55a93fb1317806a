/*
 * Carries the chart with its contractor cards, and the category list, between a book and DBF
 * files, filtering row by row with an account mask. Exports make the folder first, collect the
 * fitting rows in memory and then write. Imports read their whole file before opening the write
 * transaction, so an unreadable file is refused before the book is touched.
 */
#include "exchange/tools/chart_exchange.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/account_mask.h"
#include "shell/contractor_cards.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"

namespace qal {
namespace {

/// The placeholder that posting gives an account it had to create.
constexpr auto placeholder = "!!!";

Result<> made_folder(const QString& folder)
{
    if (!try_make_folder(folder))
        return nic_z_tego("Nie jestem w stanie utworzyć foldera: " + folder);
    return {};
}

} // namespace

Result<> export_chart(const Book& book, const QString& folder, const QString& mask)
{
    if (auto made = made_folder(folder); !made)
        return made;
    std::vector<ChartFileAccount> accounts;
    std::vector<ChartFileCard> cards;
    {
        // One read transaction spans both tables, so the cards match the accounts they are
        // exported with. It ends with this block, before the files are written, as that step works
        // from the collected rows alone.
        const Transaction reading = book.read();
        for (const Konto& account : book.rows(konta).all()) {
            if (!test_zgod(account.konto, mask))
                continue;
            accounts.push_back(copy_by_name<ChartFileAccount>(account));
            if (const std::optional<AdrKnt> card = book.rows(adr_knt1).key(account.konto).first())
                cards.push_back(copy_by_name<ChartFileCard>(*card));
        }
    }
    // The cards belong to the accounts: a failure leaves both old files as they were.
    const QString accounts_file = path_in(folder, "DEF_KNT.DBF");
    const QString cards_file = path_in(folder, "DEF_ADR.DBF");
    replace_files({{accounts_file, dbf_file(accounts_file, accounts)}, {cards_file, dbf_file(cards_file, cards)}});
    return {};
}

Result<> export_categories(const Book& book, const QString& folder, const QString& mask)
{
    if (auto made = made_folder(folder); !made)
        return made;
    std::vector<Kategor> categories;
    for (Kategor category : book.rows(kategor).all())
        if (test_zgod(category.konto, mask)) {
            // The loop takes each row by value, so resetting `test` to its default affects the
            // exported copy and not the book.
            category.test = YesNo();
            categories.push_back(category);
        }
    write_dbf(path_in(folder, "KAT_LIST.DBF"), categories);
    return {};
}

Result<> import_chart_part(Book& book, const QString& folder, const QString& mask)
{
    const Read<ChartFile> file = read_chart_file(folder);
    if (!file)
        return file.refusal().refusal();

    Transaction transaction = book.write();
    for (const ChartFileAccount& account : file->accounts) {
        if (account.konto.is_empty() || !test_zgod(account.konto, mask))
            continue;
        // A missing account is inserted whole, while one holding the placeholder gets only its
        // description and kinds. The description is trimmed first, so "!!!" followed by spaces
        // counts as well. An account with any other description matches neither branch and stays
        // as it is.
        std::optional<Konto> found = book.rows(konta).key(account.konto).first();
        if (!found) {
            book.insert(KONTA, added_account(account));
        } else if (found->opis.trimmed() == placeholder) {
            found->opis = account.opis;
            found->rodzaj = account.rodzaj;
            found->rodzaj_2 = account.rodzaj_2;
            book.update(KONTA, *found, &Konto::opis, &Konto::rodzaj, &Konto::rodzaj_2);
        }
    }
    for (const ChartFileCard& card : file->cards) {
        // A card is judged by the mask and by the lack of a card in the book, not by what the loop
        // above did, so an account that was already in the chart can still gain its card.
        if (card.konto.is_empty() || !test_zgod(card.konto, mask) || book.rows(adr_knt1).key(card.konto).exists())
            continue;
        AdrKnt added = copy_by_name<AdrKnt>(card);
        store_card(book, added);
    }
    // Accounts and cards take effect together here; an exception before this line keeps neither.
    transaction.commit();
    return {};
}

Read<std::vector<Kategor>> read_categories(const InputFile& file)
{
    const auto table = read_dbf(file);
    if (!table)
        return table.refusal();
    return table->as<Kategor>(file, FilePart::record);
}

Result<> import_categories(Book& book, const QString& folder, const QString& mask)
{
    const QString file = path_in(folder, "KAT_LIST.DBF");
    if (!file_exists(file))
        return {};
    const auto categories = read_categories(InputFile::read(file));
    if (!categories)
        return categories.refusal().refusal();
    Transaction transaction = book.write();
    for (const Kategor& category : *categories) {
        if (!test_zgod(category.konto, mask))
            continue;
        // The three fields together identify a category: the same `kategoria` under another
        // `konto` or `typ` is a separate row.
        std::optional<Kategor> found = book.rows(kategor).key(category.typ, category.konto, category.kategoria).first();
        if (!found) {
            // Only the identifying fields are set, so a new row does not take over the file's
            // `test`. The number that `insert` returns goes into `recno`, which lets new and
            // existing rows share the update of the description below.
            Kategor added;
            added.konto = category.konto;
            added.typ = category.typ;
            added.kategoria = category.kategoria;
            added.recno = book.insert(KATEGOR, added);
            found = added;
        }
        found->opis = category.opis;
        book.update(KATEGOR, *found, &Kategor::opis);
    }
    transaction.commit();
    return {};
}

} // namespace qal
