/*
 * Lays out DBF tables and an empty book in one folder, then times the import of the first into the
 * second. `make_predecessor_book` must have run on the same folder, because both functions get
 * their paths from the same two helpers.
 */
#include "bench/predecessor_import.h"

#include "exchange/tools/predecessor_import.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

#include <stdexcept>

namespace qal::bench {

namespace {

QString source_of(const QString& folder)
{
    return path_in(folder, "dos");
}

QString target_of(const QString& folder)
{
    return path_in(folder, "2025");
}

} // namespace

void make_predecessor_book(const Book& book, const QString& folder)
{
    constexpr int lines = 100'000;
    const QString source = source_of(folder);
    make_folder(source);
    const DbfEncoding dos{CodePage::latin_852, false};
    // Only the journal is cut short; the chart and the cards are written whole, whichever accounts
    // the kept lines use.
    write_dbf(path_in(source, "ZAPISY.DBF"), book.rows(ZAPISY).limit(lines).all(), dos);
    write_dbf(path_in(source, "KONTA.DBF"), book.rows(KONTA).all(), dos);
    write_dbf(path_in(source, "ADR_KNT.DBF"), book.rows(ADR_KNT).all(), dos);

    new_book(target_of(folder), {2025, 1});
}

Duration predecessor_import(const QString& folder)
{
    constexpr int runs = 3;
    const QString source = source_of(folder);
    const QString target = target_of(folder);
    return median_of(runs, [&] {
        return timed([&] {
            // Opened inside the timed work and closed when the run ends, so each time includes
            // taking and giving up exclusive use.
            Book alone(target, Book::Use::exclusive);
            if (const auto imported = import_predecessor(alone, source, DosLetters::latin_852); !imported)
                throw std::runtime_error(imported.refusal().text.toStdString());
        });
    });
}

} // namespace qal::bench
