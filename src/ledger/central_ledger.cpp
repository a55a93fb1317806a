/*
 * Builds one book out of several: the journals of the component books replace the central one,
 * accounts missing from the chart are added, and the figures are recomputed. Every component is
 * read and copied to the work folder before the central tables are touched, so an unreadable one
 * ends the run early. The opened books are then handed to both imports, and their order decides
 * the numbers of the copies and which component describes a shared account. Emptying, importing
 * and recomputing share one write transaction.
 */
#include "ledger/central_ledger.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/settings/root_settings.h"
#include "shell/tables/chart.h"
#include "shell/texts.h"

namespace qal {

namespace {

// Added to the current year to give the limit for the year check: in 2024 the limit is 2054.
constexpr int years_ahead = 30;
constexpr auto line_end = "\r\n";

/// The copy of a component's journal ("z_") or chart ("k_"), by the component's place from 0.
QString copy_name(const char* prefix, size_t place)
{
    // Place 0 gives "doks\z_1". The extension is added where the file is written, so the log shows
    // the name without it.
    return QString("doks\\") + prefix + QString::number(place + 1);
}

/// Opens the components and leaves copies of their journals and charts in the work folder.
Result<std::vector<Book>> export_components(const Book& central, const std::vector<Component>& components,
                                            const MergeLog& log)
{
    make_folder(central.file("doks"));
    std::vector<Book> books;
    for (const Component& component : components) {
        std::vector<Zapis> lines;
        std::vector<Konto> accounts;
        try {
            // The book joins the list before it is read, so `books.size() - 1` is its place in the
            // names of its copies. The reference holds only until the next `emplace_back`, which
            // may move the books.
            const Book& book = books.emplace_back(component.folder, Book::Use::read_only);
            const Transaction reading = book.read();
            lines = book.rows(zapisy1).all();
            accounts = book.rows(konta).all();
        } catch (const Error& error) {
            // One unreadable component gives up the whole merge. Copies of the components before
            // it stay in the work folder, but no central table has been changed yet.
            return Refusal{"Nie można odczytać księgi składowej: " + fun_pth(component.typed) + u'\n' +
                               error.message() + "\nKsięga centralna pozostała bez zmian.",
                           "Nic z tego..."};
        }
        log("eksport: " + fun_pth(component.typed) + line_end);
        // Written outside the `try`, so an error while writing a copy goes to the caller instead
        // of being reported as an unreadable component.
        write_dbf(central.file(copy_name("z_", books.size() - 1) + ".DBF"), lines);
        write_dbf(central.file(copy_name("k_", books.size() - 1) + ".DBF"),
                  TableView(accounts).only({"konto", "rodzaj", "opis"}));
    }
    return books;
}

/// From book to book rather than from the copies, whose format would drop the times of day.
void import_journals(Book& central, const std::vector<Book>& components, const MergeLog& log)
{
    // Emptied first, so that a repeated merge does not double the lines.
    central.zap(ZAPISY);
    for (size_t place = 0; place < components.size(); ++place) {
        log("import: " + copy_name("z_", place) + line_end);
        components[place].rows(zapisy1).for_each([&](const Zapis& line) { central.insert(ZAPISY, line); });
    }
}

void import_charts(Book& central, const std::vector<Book>& components, const MergeLog& log)
{
    for (size_t place = 0; place < components.size(); ++place) {
        log("import: " + copy_name("k_", place) + line_end);
        // The first row for a number wins: accounts already in the central chart keep their own
        // kind and description, and after them the earliest listed component decides. Only these
        // three fields are carried over; the rest of a new row starts from defaults.
        components[place].rows(konta).for_each([&](const Konto& row) {
            if (!central.rows(konta).key(row.konto).exists())
                central.insert(KONTA, {.konto = row.konto, .rodzaj = row.rodzaj, .opis = row.opis});
        });
    }
}

} // namespace

bool is_component_folder(const Paths& paths, const QString& base, const QString& typed)
{
    return !is_blank(typed) && Book::exists(paths.resolve(typed.trimmed(), base));
}

std::vector<Component> usable_components(const Paths& paths, const QString& base, const ComponentLedgers& listed)
{
    std::vector<Component> components;
    for (const QString& typed : listed.odz_pth) {
        // `typed` is kept exactly as entered, for messages and the log; only the resolved folder
        // is trimmed.
        if (is_component_folder(paths, base, typed))
            components.push_back({typed, paths.resolve(typed.trimmed(), base)});
    }
    return components;
}

Result<std::optional<RebuildFault>> build_central_ledger(Book& book, FiscalYear& year,
                                                         const std::vector<Component>& components, Date today,
                                                         const MergeLog& log, const Progress& progress)
{
    if (components.empty())
        return nic_z_tego("Nie wskazano żadnej księgi składowej...");
    if (const auto bounds = check_year_bounds(year, today.year() + years_ahead); !bounds)
        return bounds.refusal();
    // Held until the function returns, so it covers the export, the write transaction and the
    // saving of the period.
    const auto alone = book.take_alone();
    if (!alone)
        return Refusal{"Nie udało się odtworzyć księgi - księgę centralną " + book.folder() +
                           " używa teraz inna kopia programu...",
                       "Hm..."};

    log(QString("Tworzenie księgi centralnej") + line_end + line_end);
    // Must come before the write transaction: this is the last step that can return a refusal, and
    // the journal is emptied right after it.
    const auto books = export_components(book, components, log);
    if (!books)
        return books.refusal();
    log(line_end + book.folder() + line_end + line_end);

    Transaction transaction = book.write();
    import_journals(book, *books, log);
    log(line_end);
    import_charts(book, *books, log);
    log(line_end + QString("Odtwarzanie kartotek") + line_end);
    // The rebuild works on a copy, so after a fault the caller's fiscal year is still the one it
    // passed in.
    FiscalYear fitted = year;
    const auto fault = recompute_figures(book, fitted, LedgerKind::central, progress);
    transaction.commit();

    if (!fault) {
        year = fitted;
        save_period(book, year);
    }
    return fault;
}

} // namespace qal
