/*
 * Checks that reading a folder finishes a replacement of a set of files that was interrupted
 * halfway. Each entry of a table pairs a writer, which produces an older or a fresh variant of a
 * set, with a reader that boils a folder down to one string. The test writes both variants into
 * two folders, puts the fresh files beside the old ones in the state of an unfinished set, and
 * expects the reader to return the fresh string and to leave no leftovers.
 */
#include "exchange/bank/bank_postings.h"
#include "exchange/tools/chart_exchange.h"
#include "ledger/chart_file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "posting/posting_file.h"
#include "reports/algorithm_files.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"
#include "support/values.h"

#include <QDir>

namespace qal {
namespace {

std::vector<BankPostingFile> statement(int days, qint64 grosze)
{
    std::vector<StatementLine> lines;
    // Amount and date both follow the day: statement(2, 100) gives 100 units on 2025.03.07 and 200
    // units on 2025.03.08, while statement(1, 50) gives 50 units on 2025.03.07 alone.
    for (int day = 1; day <= days; ++day)
        lines.push_back({.bank = "61109010140000071219812874",
                         .numer = QString::number(day),
                         .data = {2025, 3, 6 + day},
                         .symbol = "WB",
                         .kwota = Amount::from_units(grosze * day),
                         .konto_b = Account("130-0001-000000"),
                         .konto = Account("201-0001-000000"),
                         .opis_1 = "Zapłata"});
    return *bank_posting_files(lines);
}

/// What a crash between the renames of a set leaves: the new files of `fresh`'s folder beside the old ones of
/// `folder`, under the set's suffix, and the record of the set, whole and held by nobody.
void leave_unrenamed(const QString& fresh, const QString& folder)
{
    QByteArray names;
    for (const QString& name : QDir(fresh).entryList(QDir::Files)) {
        // The old file keeps its plain name, so the folder still shows the old set until something
        // renames the copies.
        copy_file(path_in(fresh, name), path_in(folder, name + ".~zx"));
        names += name.toUtf8() + '\n';
    }
    // The record holds one name per line and closes with a line of a single asterisk, so files A
    // and B give "A", "B", "*".
    replace_file(path_in(folder, ".ZAMIANA.zx"), names + "*\n");
}

using FileSetReaders = BookTest;

// The posting files of a statement, a chart with its cards and an algorithm's three files are each read from a
// folder of their own, which the next opening of the book never finishes.
TEST_F(FileSetReaders, AReaderOfAFolderOfSetsFinishesTheSetThatACrashLeftHalfRenamed)
{
    const auto lines = [](const QString& path) {
        return QString::number(PostingFile::read(path, PostingFormat::table)->lines().size());
    };
    // Every reader must give different strings for the two variants, or its entry would prove
    // nothing; the loop asserts this before it makes the leftovers.
    const struct {
        const char* name;
        std::function<void(const QString& folder, bool fresh)> write;
        std::function<QString(const QString& folder)> read;
    } readers[] = {
        {"posting list",
         [](const QString& folder, bool fresh) {
             (void)write_bank_postings(folder, (fresh ? statement(2, 100) : statement(1, 50)));
         },
         [](const QString& folder) {
             QStringList names;
             for (const FileEntry& file : list_posting_files(folder, PostingFormat::table))
                 names << file.name;
             return names.join(' ');
         }},
        {"posting file",
         [](const QString& folder, bool fresh) {
             write_posting_table(path_in(folder, "WB250307.QAL"),
                                 fresh ? std::vector<Dekret>(3) : std::vector<Dekret>(1));
             // Empty in both variants, so that the set has a second file whose content does not
             // change.
             write_posting_table(path_in(folder, "WB250308.QAL"), {});
         },
         [&](const QString& folder) { return lines(path_in(folder, "WB250307.QAL")); }},
        {"statement's check",
         [](const QString& folder, bool fresh) {
             (void)write_bank_postings(folder, (fresh ? statement(2, 100) : statement(1, 50)));
         },
         [](const QString& folder) { return files_with_other_rows(folder, statement(2, 100)).join(' '); }},
        {"chart",
         [&](const QString& folder, bool fresh) {
             // The book is shared by both calls, so the old chart has to be exported first: it
             // then has one account, and the fresh one has two.
             if (fresh)
                 book.insert(KONTA, {.konto = Account("201-0001-000000"), .opis = "Dostawca"});
             // A failed ASSERT returns only from this lambda, which is allowed because the lambda
             // returns void.
             ASSERT_TRUE(export_chart(book, folder, "?"));
         },
         [](const QString& folder) { return QString::number(read_chart_file(folder)->accounts.size()); }},
        {"algorithm",
         [](const QString& folder, bool fresh) { create_algorithm(folder, "ZYSK", fresh ? "nowy" : "stary", {}); },
         [](const QString& folder) { return load_algorithm(folder, "ZYSK").title.opis_alg; }},
    };
    book.insert(KONTA, {.konto = Account("130-0001-000000"), .opis = "Bank"});
    for (const auto& [name, write, read] : readers) {
        SCOPED_TRACE(name);
        const QString folder = root.filePath(name);
        const QString fresh = folder + " nowy";
        make_folder(folder);
        make_folder(fresh);
        write(folder, false);
        write(fresh, true);
        // Both expected strings are read while each folder holds a complete set, before any
        // leftovers exist.
        const QString old_set = read(folder);
        const QString new_set = read(fresh);
        ASSERT_NE(old_set, new_set);
        leave_unrenamed(fresh, folder);
        EXPECT_EQ(read(folder), new_set);
        // The record's name starts with a dot, so without QDir::Hidden a record left behind could
        // go unnoticed on Unix.
        EXPECT_THAT(QDir(folder).entryList({"*.~*", ".ZAMIANA*"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
    }
}

} // namespace
} // namespace qal
