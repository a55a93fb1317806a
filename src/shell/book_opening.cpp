/*
 * Takes a year folder from a bare path to a loaded state in the shared `Context`.
 * `enter_year_folder` notes the folder in `root.sys_dir`, `open_all` reads it from there and hands
 * the finished book to the context, and `load_year_state` then works on that book. The active
 * month has to be settled before that last step, by `settle_active_month` or `save_year_start`,
 * because the default fiscal year is taken from it. Conditions that the user can mend come back as
 * a `Refusal` with the text to show.
 */
#include "shell/book_opening.h"

#include "platform/files/files.h"
#include "platform/store/schema.h"
#include "platform/values/text.h"
#include "shell/context.h"
#include "shell/month_file.h"
#include "shell/seeds.h"
#include "shell/structure.h"
#include "shell/tables/catalogue.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"

namespace qal {
namespace {

void clear_work_folder(const QString& year_folder)
{
    const QString doks = path_in(year_folder, "doks");
    make_folder(doks);
    // Another copy may still be showing such a file; it goes at a later opening.
    for (const char* leftovers : {"*.bat", "*.xls"})
        remove_files(doks, leftovers);
}

// Returns the first table of `def_bazy()` that the book lacks, or null when it has them all. One
// read transaction spans the loop, so every check sees the same state of the database.
const AnyTable* first_missing_table(const Book& book)
{
    const Transaction reading = book.read();
    for (const AnyTable& table : def_bazy())
        if (!has_table(book, table.name))
            return &table;
    return nullptr;
}

bool is_month_number(int month)
{
    return month >= 1 && month <= 12;
}

// Mends a fiscal year instead of refusing it. Months are replaced as a pair: 0 and 6 become 1 and
// 12, so the good 6 goes too.
FiscalYear brought_into_range(FiscalYear year)
{
    constexpr int earliest = 1990;
    if (year.first.year < earliest || year.last.year < earliest)
        year.first.year = year.last.year = earliest;
    if (!is_month_number(year.first.month) || !is_month_number(year.last.month)) {
        year.first.month = 1;
        year.last.month = 12;
    }
    return year;
}

// The first check that fails decides the message and the part it names. Months are checked before
// the two ends are compared, and a year that starts and ends in the same month passes.
Result<> check_year_start(const YearStart& start)
{
    const auto refusal = [](const char* text, YearStartPart part) { return Refusal{text, "Nic z tego...", part, 5}; };
    if (start.active.year < 1900 || start.active.year > 2100)
        return refusal("Podaj lepszy rok, ten mi się nie podoba...", YearStartPart::active_year);
    for (const auto& [month, part] : {std::pair{start.year.first, YearStartPart::first_month},
                                      {start.year.last, YearStartPart::last_month},
                                      {start.active, YearStartPart::active_month}})
        if (!is_month_number(month.month))
            return refusal("Miesiąc musi być liczbą od 1 do 12...", part);
    if (start.year.last < start.year.first)
        return refusal("Rok bilansowy nie może się kończyć przed swoim początkiem...", YearStartPart::last_month);
    return {};
}

} // namespace

Result<> enter_year_folder(Context& context, const QString& folder)
{
    context.root.sys_dir = folder;
    // Drops every value of a year entered earlier, including the families that only
    // `load_year_state` reads again.
    context.settings = {};
    finish_replacements(folder);
    GeneralSettings& general = context.settings.general;
    general = load_or_create_settings(folder, GeneralSettings{.std_kons_id = context.installation.line_kons_id});
    // A blank path gives way to the built-in default, in memory only: the file has been read by
    // now and is not written again here.
    if (is_blank(general.std_pth_tmp))
        general.std_pth_tmp = GeneralSettings{}.std_pth_tmp;
    // A relative path is seen from the new year folder. A refusal here leaves the context on that
    // folder, with the general settings already read.
    if (!try_make_folder(context.paths.resolve(general.std_pth_tmp, folder)))
        return Refusal{.text = "Nie mogę utworzyć foldera: " + general.std_pth_tmp + ". Utwórz go samodzielnie...",
                       .title = "Są problemy...",
                       .seconds = 4};
    context.settings.revenue_ledger = load_or_create_settings<RevenueLedgerAccounts>(folder);
    return {};
}

Result<> open_all(Context& context)
{
    const QString& folder = context.root.sys_dir;
    clear_work_folder(folder);
    if (!Book::exists(folder))
        return Refusal{.text = "Ustaw ponownie folder roboczy programu...",
                       .title = "Problem z dostępem do danych...",
                       .seconds = 5};
    auto book = std::make_unique<Book>(folder);
    // Has to come before the check below, or a book that merely lacks the later tables would be
    // refused.
    add_later_tables(*book);
    if (const AnyTable* table = first_missing_table(*book))
        return Refusal{.text = QString("Brak pliku: ") + table->name, .title = "Błąd wywołania...", .seconds = 1};
    seed_book(*book);
    // The context takes the book only once it is complete and seeded, so a refusal or an exception
    // above leaves `open_book` as it was.
    context.open_book = std::move(book);
    return {};
}

bool is_empty_book(const Book& book)
{
    // Deleted rows count as well, so a book whose entries have all been deleted is not taken for
    // an empty one.
    return !book.rows(ZAPISY).with_deleted().exists() && !book.rows(KONTA).with_deleted().exists();
}

bool settle_active_month(Book& book)
{
    if (!book.active_month().is_valid()) {
        // The file is asked only when the book has no valid month; otherwise the book's own month
        // wins.
        const Month filed = load_settings<MonthFile>(book.folder()).month;
        if (!filed.is_valid())
            return false;
        book.set_active_month(filed);
    }
    mend_month_file(book);
    return true;
}

YearStart propose_year_start(const Book& book, int year)
{
    // Leaves out the rows without a date, which would otherwise pass for the start of the journal.
    const auto dated = book.rows(ZAPISY).where(&Zapis::data, Is::above, Date());
    const auto first = dated.first();
    const auto last = dated.last();
    if (!first || !last)
        return {FiscalYear::calendar(year), {year, 1}};
    // The year is proposed up to December of the last entry's year: entries from 2023-04-10 to
    // 2024-02-05 give 2023-04 to 2024-12, with 2024-02 active.
    return {{Month::of(first->data), {last->data.year(), 12}}, Month::of(last->data)};
}

Result<> save_year_start(Book& book, const YearStart& start, bool with_month)
{
    if (auto checked = check_year_start(start); !checked)
        return checked;

    // The file is written while the month can still be undone, so a full disk leaves both as they were.
    Transaction transaction = book.write();
    // The active month has been checked above even when it is not to be stored.
    if (with_month)
        book.set_active_month(start.active);
    save_settings(book.folder(), start.year);
    transaction.commit();
    // Waits for the commit, so that the month file follows only a month that the book really
    // keeps.
    mend_month_file(book);
    return {};
}

void load_year_state(Context& context)
{
    const Book& book = context.book();
    const QString& folder = book.folder();
    context.fiscal_year =
        brought_into_range(load_or_create_settings(folder, FiscalYear::calendar(book.active_month().year)));

    YearSettings& settings = context.settings;
    settings.colours = load_or_create_settings<MonthColours>(folder);
    settings.vat = load_or_create_settings<VatSwitches>(folder);
    settings.markings = load_settings<MarkingsMap>(folder);
    // Needs the fiscal year set above.
    settings.transfer = TransferSettings::load(folder, context.fiscal_year, context.secrets);
    settings.algorithms = load_or_create_settings<AlgorithmFolder>(folder);
    settings.settlements = load_or_create_settings<SettlementSettings>(folder);
    settings.interest = load_or_create_settings<InterestSettings>(folder);

    // From the root again, or the copies of a year opened earlier in this run would show through.
    context.root_settings = RootSettings::load(context.root.p_main);
    context.root_settings.restore_year_copies(folder);

    context.tb_wal = offered_currencies(book);
    context.glob_data = context.clock.today();
    context.glob_sym.clear();
}

} // namespace qal
