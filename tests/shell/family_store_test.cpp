/*
 * Checks the store that keeps the family tables in one file under a root folder. The catalogue is
 * compared with the declarations in the headers, and then stores are opened on a folder without
 * the file, on an older file and on one that is no database. Opening is what creates or extends
 * the file, so the tests look at its state right afterwards.
 */
#include "shell/family/family_store.h"

#include "platform/files/files.h"
#include "platform/store/schema.h"
#include "shell/family/catalogue.h"
#include "shell/family/schedules.h"
#include "support/outside.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <gmock/gmock.h>

namespace qal {
namespace {

template <class Entries>
std::vector<QString> sorted_names(const Entries& entries)
{
    std::vector<QString> names;
    for (const auto& entry : entries)
        names.emplace_back(entry.name);
    std::ranges::sort(names);
    return names;
}

std::vector<QString> declared_names(const QString& declaration)
{
    const QRegularExpression pattern(declaration);
    std::vector<QString> names;
    for (const FileEntry& header : list_files(test_sample("../src/shell/family"), "*.h"))
        for (const QRegularExpressionMatch& found : pattern.globalMatch(QString::fromUtf8(read_file(header.path))))
            names.push_back(found.captured(1));
    std::ranges::sort(names);
    return names;
}

TEST(FamilyStore, CatalogueHoldsEveryTableAndTagThatAHeaderDeclares)
{
    EXPECT_EQ(sorted_names(family_tables()), declared_names(R"re(Table<\w+>\s*(?:\w+\s*)?\{\s*"(\w+)")re"));
    EXPECT_EQ(sorted_names(family_tags()), declared_names(R"re(Tag<\w+>\s+\w+\s*\{\s*\w+\s*,\s*"(\w+)")re"));
    // An index needs its table in the same file, so a tag must not belong to a table that the
    // catalogue lacks.
    for (const AnyTag& tag : family_tags())
        EXPECT_TRUE(std::ranges::any_of(family_tables(), [&](const AnyTable& table) {
            return QString(table.name) == tag.table.name;
        })) << tag.name;
}

TEST(FamilyStore, FirstUseMakesTheFileWithEveryTableAndTag)
{
    const QTemporaryDir root;
    // The folder must start without the file, or the checks below would not show that opening the
    // store made it.
    ASSERT_FALSE(QFileInfo::exists(FamilyStore::file_in(root.path())));
    {
        FamilyStore store(root.path());
        for (const AnyTable& table : family_tables())
            EXPECT_TRUE(store.has(table) && matches_definition(store, table)) << table.name;
        for (const AnyTag& tag : family_tags())
            EXPECT_TRUE(has_index(store, tag)) << tag.name;
        // The store closes at the end of the block, so the row counted below has come from the
        // file.
        store.insert(DAY, {.rok = 2026, .miesiac = 5, .typ_graf = "F"});
    }
    // A second copy finds the rows and writes nothing.
    FamilyStore again(root.path());
    EXPECT_EQ(again.rows(day1).key(2026, 5, "F", 0).count(), 1);
    EXPECT_EQ(again.rows_changed(), 0);
}

TEST(FamilyStore, AnOlderFileGetsWhatTheCatalogueAddedAndKeepsItsRows)
{
    const QTemporaryDir root;
    {
        // The older file has a single table with only two of its data columns and no index. The
        // block closes it before the store opens it.
        Database older(FamilyStore::file_in(root.path()), Database::Mode::create);
        older
            .sql("CREATE TABLE GRAF (recno INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0, "
                 "pracownik INTEGER(6,0) NOT NULL DEFAULT 0, data DATE_TEXT NOT NULL DEFAULT '')")
            .run();
        older.sql("INSERT INTO GRAF (pracownik, data) VALUES (7, '2026-05-04')").run();
    }
    FamilyStore store(root.path());
    EXPECT_TRUE(store.has(SCH));
    ASSERT_TRUE(matches_definition(store, GRAF));
    const std::vector<WorkTime> kept = store.rows(graf1).key(7).all();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].data, Date(2026, 5, 4));
    // A column that the old row did not have reads as empty text once the table is extended.
    EXPECT_EQ(kept[0].godzina, "");
}

TEST(FamilyStore, AFileThatCannotBeOpenedIsAMessageNamingIt)
{
    const QTemporaryDir root;
    // SQLite knows a database by its header, which 4096 letters x do not give. The failure comes
    // back as a refusal with a text to show, not as an exception.
    replace_file(FamilyStore::file_in(root.path()), QByteArray(4096, 'x'));
    const auto store = open_family_store(root.path());
    ASSERT_FALSE(store);
    EXPECT_THAT(store.refusal().text.toStdString(), testing::HasSubstr("RODZINA.DBC"));
}

} // namespace
} // namespace qal
