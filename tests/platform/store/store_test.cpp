/*
 * Exercises the store on a small table of five rows that the `Store` fixture builds anew for each
 * test: queries by tag, deletion, transactions, conversion, grouping and raw SQL. The expected
 * lists are record numbers, which follow the order of the inserts in the fixture's constructor, so
 * a change to those rows or their order changes the expectations throughout. Other tests open the
 * same file a second time, from another process or with the `sqlite3` shell, to check locking,
 * recovery, journal mode and the kinds of errors. File locks are tested at the end without the
 * fixture.
 */
#include "platform/files/files.h"
#include "platform/store/internals.h"
#include "platform/store/schema.h"
#include "platform/system/file_lock.h"
#include "platform/values/error.h"
#include "platform/values/picture.h"
#include "support/outside.h"
#include "support/values.h"

#include <QDir>
#include <sqlite3.h>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Longer text is cut to the width of its field, and the width of a number includes the decimal
// point: N<7, 2> holds 9999.99, while 10000.00 is too wide.
#define ITEM_FIELDS(FIELD) FIELD(kind, C<3>) FIELD(name, C<8>) FIELD(day, D) FIELD(price, N<7, 2>) FIELD(stamp, T)
QAL_ROW(Item, ITEM_FIELDS);

constexpr Table<Item> ITEMS{"ITEMS"};
constexpr Tag<Item> by_day{ITEMS, "by_day", {by<&Item::kind>, by<&Item::day>, by<&Item::price>}};
// Keyed by the first letter of the kind and the name in capitals, so "NEW" and "NIL" share the key
// "N" and the case of the name does not matter.
constexpr Tag<Item> by_name{ITEMS, "by_name", {by_first<&Item::kind, 1>, by_capitals<&Item::name>}};
// Holds only the rows whose kind is "NEW".
constexpr Tag<Item> new_ones{ITEMS, "new_ones", {by<&Item::name>}, {by<&Item::kind>, "NEW"}};
constexpr KeyPart named_and_priced[] = {by<&Item::name>, by<&Item::price>};
// Name and price are carried along without being part of the key, so rows of one kind stay in
// record order.
constexpr Tag<Item> by_kind{ITEMS, "by_kind", {by<&Item::kind>}, {}, named_and_priced};

ErrorKind kind_thrown(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.kind();
    }
    // Fails the test even where `internal` is the kind expected, so the value returned below
    // cannot pass for a thrown error.
    ADD_FAILURE() << "nothing was thrown";
    return ErrorKind::internal;
}

class Store : public testing::Test {
protected:
    Store()
    {
        Transaction transaction = db.write();
        create_table(db, ITEMS);
        for (const AnyTag& tag : {by_day, by_name, new_ones, by_kind})
            create_index(db, tag);
        // These become records 1 to 5. Records 2 and 4 tie on kind, day and price, record 3 has an
        // empty date, and the name of record 5 is longer than its field.
        db.insert(ITEMS, {"OLD", "żuraw", "2025.03.02"_date, 1.00_zl});
        db.insert(ITEMS, {"NEW", "Żuk", "2025.03.01"_date, 2.00_zl});
        db.insert(ITEMS, {"NEW", "ab c", Date(), -3.50_zl});
        db.insert(ITEMS, {"NEW", "ab  ", "2025.03.01"_date, 2.00_zl});
        db.insert(ITEMS, {"NIL", "żubr długi", "2025.04.01"_date, 5.00_zl});
        // Without the commit the table and its rows would be undone when the transaction ends.
        transaction.commit();
    }

    static std::vector<RecordNo> numbers(const Query<Item>& query)
    {
        std::vector<RecordNo> result;
        query.for_each([&](const Item& item) { result.push_back(item.recno); });
        return result;
    }

    // The order of these three matters: the path needs the folder and the database needs the path,
    // and on the way out the database closes before the folder is removed.
    QTemporaryDir folder;
    QString path = folder.filePath("test.db");
    Database db{path, Database::Mode::create};
};

TEST_F(Store, SeeksByKeyPrefixAndNearestKeyWithTiesInRecordOrder)
{
    const auto days = db.rows(by_day);
    // An empty date sorts before any other, so record 3 leads the "NEW" rows; 2 and 4 tie and keep
    // their record order.
    EXPECT_THAT(numbers(days), ElementsAre(3, 2, 4, 5, 1));
    EXPECT_THAT(numbers(days.key("NEW", "2025.03.01"_date).backwards()), ElementsAre(4, 2));
    EXPECT_THAT(numbers(days.key("NEW", Date())), ElementsAre(3));
    // `until` takes in all rows of the kind it names, whatever their day, so record 5 is found.
    EXPECT_THAT(numbers(days.from("NEW", "2025.03.02"_date).until("NIL")), ElementsAre(5));
    // The bare 2 means 2.00, and `above` leaves out records 2 and 4, which cost exactly that.
    EXPECT_THAT(numbers(days.prefix("N").where(&Item::price, Is::above, 2)), ElementsAre(5));
    EXPECT_THAT(numbers(db.rows(by_name).key("N").prefix("żU")), ElementsAre(5, 2));
    EXPECT_THAT(numbers(db.rows(new_ones)), ElementsAre(4, 3, 2));
    EXPECT_THAT(numbers(db.rows(new_ones).prefix("ab ")), ElementsAre(4, 3));
    // Blanks in a prefix count: the second one rules out "ab c".
    EXPECT_THAT(numbers(db.rows(new_ones).prefix("ab  ")), ElementsAre(4));
    // Quotes and comment signs in a key are plain text to look for, not part of the SQL.
    EXPECT_THAT(numbers(days.key("'; --")), IsEmpty());
    // 2.00 - 3.50 + 2.00.
    EXPECT_EQ(days.key("NEW").sum(&Item::price), 0.50_zl);
    EXPECT_EQ(days.filter([](const Item& item) { return item.day.month() == 3; }).count(), 3);
}

TEST_F(Store, ATagCarryingFieldsIsReadFromItsIndexAloneWithTiesInRecordOrder)
{
    QStringList read;
    db.rows(by_kind).from("NEW").until("NIL").from_index().for_each([&](const Item& item) {
        // Records 2, 4 and 5 do have a day, but the index does not carry it, so it comes out empty
        // and prints as "-".
        read.push_back(QString("%1 %2 %3 %4 %5")
                           .arg(item.recno)
                           .arg(item.kind, item.name)
                           .arg(str(item.price, 5, 2))
                           .arg(item.day.is_empty() ? "-" : "day"));
    });
    // A text that stays from row to row and one that changes only at its end are both read right.
    EXPECT_THAT(read,
                ElementsAre("2 NEW Żuk  2.00 -", "3 NEW ab c -3.50 -", "4 NEW ab  2.00 -", "5 NIL żubr dłu  5.00 -"));

    // INDEXED BY makes SQLite fail rather than choose another index, and "COVERING INDEX" in the
    // plan means that the table itself is not read.
    Statement plan = db.sql("EXPLAIN QUERY PLAN SELECT recno,deleted,kind,name,price FROM ITEMS INDEXED BY ix_by_kind "
                            "WHERE kind=? AND deleted=0 ORDER BY kind,recno",
                            "NEW");
    ASSERT_TRUE(plan.next());
    EXPECT_THAT(plan.get<QString>(3).toStdString(), testing::HasSubstr("COVERING INDEX"));
}

TEST_F(Store, WalksRowByRowBothWaysInEveryOrder)
{
    for (const auto& order : {db.rows(ITEMS), db.rows(by_day), db.rows(by_day).backwards(), db.rows(by_name),
                              db.rows(by_day).key("NEW"), db.rows(by_day).prefix("N"), db.rows(by_day).from("NIL"),
                              db.rows(by_day).key("NEW").order_by(&Item::price)}) {
        std::vector<RecordNo> forwards, backwards;
        // Each step starts a new query from the row just read. Rows with equal keys, such as 2 and
        // 4 by day, must be told apart by record number, or the walk would skip one or never end.
        for (auto row = order.first(); row; row = order.after(*row).first())
            forwards.push_back(row->recno);
        for (auto row = order.last(); row; row = order.before(*row).last())
            backwards.insert(backwards.begin(), row->recno);
        EXPECT_EQ(forwards, numbers(order));
        EXPECT_EQ(backwards, numbers(order));
    }
}

TEST_F(Store, APageCostsTheSameAnywhereInALongRange)
{
    Transaction transaction = db.write();
    // Five rows exist already, so these become records 6 to 5005. The day changes after 2500 rows,
    // which puts record 4000 on 2 January.
    for (int row = 0; row < 5000; ++row)
        db.insert(ITEMS, {"BIG", "", ("2025.01.01"_date).plus_days(row / 2500), Amount::from_units(row)});
    const auto range = db.rows(by_day).key("BIG").from("2025.01.01"_date).until("2025.12.31"_date);
    const Item middle = *db.record(ITEMS, 4000);

    int steps = 0;
    // Called after every single instruction of SQLite's virtual machine. The comma returns 0,
    // since any other value would interrupt the query.
    sqlite3_progress_handler(
        connection_of(db).handle(), 1, [](void* counter) { return ++*static_cast<int*>(counter), 0; }, &steps);
    EXPECT_EQ(range.after(middle).first()->recno, 4001);
    EXPECT_EQ(range.before(middle).last()->recno, 3999);
    EXPECT_EQ(db.rows(by_day).prefix("B").after(middle).first()->recno, 4001);
    // A condition on a later key part, which the index cannot seek by, must not have the rows sorted anew.
    EXPECT_EQ(db.rows(by_day).prefix("B").where(&Item::day, "2025.01.02"_date).after(middle).first()->recno, 4001);
    // The handler points at the local `steps`, so it must be gone before the test returns.
    sqlite3_progress_handler(connection_of(db).handle(), 0, nullptr, nullptr);
    // The limit covers all four queries together. Walking or sorting thousands of rows would take
    // at least one step for each and exceed it.
    EXPECT_LT(steps, 1500);
}

TEST_F(Store, DeletedRowsHideComeBackAndGoWithCompaction)
{
    db.remove(ITEMS, 1);
    // Removes records 2 and 4 and returns how many there were.
    EXPECT_EQ(db.remove(db.rows(by_day).key("NEW", "2025.03.01"_date)), 2);
    EXPECT_THAT(numbers(db.rows(ITEMS)), ElementsAre(3, 5));
    EXPECT_FALSE(db.change(ITEMS, 1, [](Item& item) { item.name = "x"; }));
    db.restore(ITEMS, 2);
    EXPECT_THAT(numbers(db.rows(ITEMS).only_deleted()), ElementsAre(1, 4));

    db.pack(ITEMS);
    // Compaction drops the deleted records 1 and 4 for good and renumbers the rest: 2, 3 and 5
    // become 1, 2 and 3. Record numbers kept from before it are therefore no longer valid.
    EXPECT_THAT(numbers(db.rows(ITEMS).with_deleted()), ElementsAre(1, 2, 3));
    EXPECT_EQ(db.record(ITEMS, 3)->name, "żubr dłu");
    EXPECT_EQ(kind_thrown([&] { db.update(ITEMS, Item{.recno = 5}); }), ErrorKind::missing);
}

TEST_F(Store, ANumberTooWideFailsTheWholeActionWhileAnInnerPartIsUndoneAlone)
{
    EXPECT_EQ(kind_thrown([&] {
                  Transaction transaction = db.write();
                  db.zap(ITEMS);
                  // The error leaves the block before any commit, so the `zap` above is undone
                  // with it; the five rows are needed again below.
                  db.insert(ITEMS, {.price = 10000_zl});
              }),
              ErrorKind::overflow);
    EXPECT_FALSE(Database::any_open());

    Transaction outer = db.write();
    db.set(db.rows(ITEMS), &Item::price, 1_zl);
    {
        const Transaction inner = db.write();
        // The inner transaction ends uncommitted and brings the rows back, but the prices set by
        // the outer one must survive: five rows at 1 make 5.
        db.zap(ITEMS);
    }
    EXPECT_TRUE(Database::any_open());
    outer.commit();
    EXPECT_EQ(db.rows(ITEMS).sum(&Item::price), 5_zl);
}

TEST_F(Store, ATransactionKilledMidwayLeavesNothing)
{
    OtherProcess writer([&](const auto& stand_still) {
        Database other(path, Database::Mode::read_write);
        // With so small a cache SQLite has to write changed pages to the file before the commit,
        // so the kill leaves a file that is really half changed.
        other.sql("PRAGMA cache_size=2").run();
        const Transaction transaction = other.write();
        other.zap(ITEMS);
        for (int row = 0; row < 2000; ++row)
            other.insert(ITEMS, {"X"});
        stand_still();
    });
    // Shows that the writer was stopped in mid-transaction; the journal holds the old pages from
    // which the file is restored.
    ASSERT_TRUE(QFile::exists(path + "-journal"));
    writer.kill();

    const Database reader(path, Database::Mode::read_only);
    EXPECT_THAT(numbers(reader.rows(by_day)), ElementsAre(3, 2, 4, 5, 1));
    EXPECT_THAT(integrity_faults(reader), IsEmpty());
}

TEST_F(Store, FailuresAreSortedIntoKinds)
{
    EXPECT_EQ(kind_thrown([&] { Database(path, Database::Mode::read_only).zap(ITEMS); }), ErrorKind::read_only);
    EXPECT_EQ(kind_thrown([&] { Database(path + "x", Database::Mode::read_write); }), ErrorKind::missing);
    EXPECT_EQ(kind_thrown([&] { db.rows(Table<Item>("OTHER")).all(); }), ErrorKind::missing);
    QFile junk(folder.filePath("junk"));
    // The flush matters, because the file stays open here while the database opens it by name.
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly) && junk.write(QByteArray(4096, 'x')) && junk.flush());
    EXPECT_EQ(kind_thrown([&] { Database(junk.fileName(), Database::Mode::read_write).zap(ITEMS); }),
              ErrorKind::damaged);
}

TEST_F(Store, TheUserReadsPolishWordsAndTheLibrarysOwnGoOnlyToTheDetail)
{
    QFile junk(folder.filePath("junk"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly) && junk.write(QByteArray(4096, 'x')) && junk.flush());
    try {
        Database(junk.fileName(), Database::Mode::read_write).zap(ITEMS);
        ADD_FAILURE() << "junk was read";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Plik nie jest bazą danych albo jest uszkodzony.");
        // SQLite's own wording is kept in `detail`, while `text` must not contain it.
        EXPECT_EQ(error.detail(), "file is not a database");
        EXPECT_FALSE(error.text().contains("database"));
    }
}

TEST_F(Store, TheStockShellReadsChecksAndChangesTheFile)
{
    // The plain shell knows no functions or collations registered by the program, so its insert
    // works only if the indexes need none. The price 1.00 is stored as the whole number 100.
    EXPECT_EQ(run_tool("sqlite3", {path, "INSERT INTO ITEMS(kind, name) VALUES('NEW', 'źdźbło');"
                                         "SELECT day, price FROM ITEMS WHERE rowid = 1; PRAGMA integrity_check"}),
              "2025-03-02|100\nok\n");
    // The name was inserted in small letters and is found by its capitals, so the shell's insert
    // kept the index up to date.
    EXPECT_THAT(numbers(db.rows(by_name).key("N", "ŹDŹBŁO")), ElementsAre(6));
}

TEST_F(Store, EveryOpeningPutsTheFileBackOnTheRollbackJournalOrRefusesIt)
{
    const auto journal_mode = [](const Database& database) {
        Statement mode = database.sql("PRAGMA journal_mode");
        mode.next();
        return mode.get<QString>(0);
    };
    // WAL mode is recorded in the file itself and outlasts the shell that set it.
    EXPECT_EQ(run_tool("sqlite3", {path, "PRAGMA journal_mode=WAL"}), "wal\n");
    EXPECT_EQ(journal_mode(Database(path, Database::Mode::read_write)), "delete");

    // While another program keeps it open in WAL, the mode cannot be changed, and the file is not used.
    run_tool("sqlite3", {path, "PRAGMA journal_mode=WAL"});
    OtherProcess shell([&](const auto& stand_still) {
        sqlite3* handle = nullptr;
        sqlite3_open(path.toUtf8(), &handle);
        // `sqlite3_open` alone does not read the file; the query makes this process really use it
        // in WAL mode.
        sqlite3_exec(handle, "SELECT count(*) FROM ITEMS", nullptr, nullptr, nullptr);
        stand_still();
    });
    try {
        const Database refused(path, Database::Mode::read_only);
        ADD_FAILURE() << "a book in WAL was opened";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::bad_format);
        EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("WAL"));
    }
}

// The benchmark's check that an evaluation opens each year's book once stands on this count.
TEST_F(Store, CountsTheOpeningsOfEachFileHoweverItsPathIsSpelt)
{
    // The fixture has opened the file already, so the test compares with this count and not with
    // zero.
    const int before = Database::times_opened(path);
    {
        const Database again(path, Database::Mode::read_only);
        const Database by_relative_path(QDir::current().relativeFilePath(path), Database::Mode::read_write);
    }
    EXPECT_EQ(Database::times_opened(folder.filePath("./test.db")), before + 2);
    EXPECT_EQ(kind_thrown([&] { Database(folder.filePath("missing.db"), Database::Mode::read_only); }),
              ErrorKind::missing);
    // An opening that failed is not counted.
    EXPECT_EQ(Database::times_opened(folder.filePath("missing.db")), 0);
}

TEST_F(Store, ABookWhoseNameIsALinkIsRefusedAndWhatItLeadsToLeftAlone)
{
    const QByteArray theirs = read_file(path);
    const QString linked = folder.filePath("linked.db");
    // Leads to a file that does not exist. Creating a book through it would make "made.db", which
    // the last check on it rules out.
    const QString nowhere = folder.filePath("linked_nowhere.db");
    ASSERT_TRUE(QFile::link(path, linked));
    ASSERT_TRUE(QFile::link(folder.filePath("made.db"), nowhere));
    for (const QString& book : {linked, nowhere})
        for (const Database::Mode mode :
             {Database::Mode::create, Database::Mode::read_write, Database::Mode::read_only})
            try {
                const Database refused(book, mode);
                ADD_FAILURE() << "opened through a link: " << book.toStdString();
            } catch (const Error& error) {
                EXPECT_EQ(error.kind(), ErrorKind::denied);
                // The error names the link as it was given, not the file behind it.
                EXPECT_EQ(error.path(), book);
                EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("dowiązanie symboliczne"));
            }
    EXPECT_EQ(read_file(path), theirs);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("made.db")));

    // A link among the folders above the book is the user's own way to his files.
    ASSERT_TRUE(QFile::link(folder.path(), folder.filePath("by_link")));
    EXPECT_EQ(Database(folder.filePath("by_link/test.db"), Database::Mode::read_only).rows(ITEMS).count(), 5);
}

/// Whether raw SQL binds these values as they stand, and reads a column as a `T`.
template <class... Values>
concept BindsRaw = requires(const Database& book, const Values&... values)
{
    // This only has to compile and is not run, so a type that raw SQL must refuse shows up in the
    // assertions below at build time.
    book.sql("", values...);
};
template <class T>
concept ReadsRaw = requires(const Statement& row)
{
    row.get<T>(0);
};

// To the query layer 100 in a field of two decimals is 100.00, and raw SQL would have taken it for 1.00, so a bare
// number names its field or its scale.
static_assert(!BindsRaw<int> && !BindsRaw<qint64> && !BindsRaw<Number> && !BindsRaw<Value>);
static_assert(!ReadsRaw<int> && !ReadsRaw<RecordNo>);
// Amounts bring their own scale, so they may be bound and read without naming a field.
static_assert(BindsRaw<Parameter, Amount, QString, char[3], Date, DateTime, bool> && ReadsRaw<Amount>);

TEST_F(Store, RawSqlMeetsAFieldAtItsScale)
{
    const auto at_least = [&](const Parameter& price) {
        Statement count = db.sql("SELECT count(*) FROM ITEMS WHERE deleted=0 AND price>=?", price);
        count.next();
        return count.whole(0);
    };
    // The 2 becomes 2.00 by the scale of the field, and records 2, 4 and 5 qualify. Taken as it is
    // stored it would mean 0.02, and record 1 would count too.
    EXPECT_EQ(at_least(param(&Item::price, 2)), 3);
    EXPECT_EQ(at_least(param(&Item::price, 2)), db.rows(ITEMS).where(&Item::price, Is::at_least, 2).count());
    EXPECT_EQ(at_least(param(&Item::price, 1.5_zl)), 3);

    Statement row = db.sql("SELECT max(price), kind, sum(price) FROM ITEMS WHERE recno>=? AND kind=? GROUP BY kind",
                           whole(2), "NEW");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.get(&Item::price, 0), 2_zl);
    EXPECT_EQ(row.get(&Item::kind, 1), "NEW");
    // A sum has the scale of the field summed, so it is read through the same field: 2.00 - 3.50 +
    // 2.00 = 0.50.
    EXPECT_EQ(row.get(&Item::price, 2), 0.5_zl);
}

TEST_F(Store, GroupsAreSummedAndCountedInTheOrderOfTheirValues)
{
    db.remove(ITEMS, 1);
    EXPECT_THAT(db.rows(ITEMS).group_by(&Item::kind).sum(&Item::price),
                ElementsAre(std::tuple(QString("NEW"), 0.5_zl), std::tuple(QString("NIL"), 5_zl)));
    // Groups follow the direction of the query: backwards, the dated group comes before the one
    // with the empty date.
    EXPECT_THAT(db.rows(by_day).key("NEW").backwards().group_by(&Item::day, &Item::price).count(),
                ElementsAre(std::tuple("2025.03.01"_date, 2_zl, 2), std::tuple(Date(), -3.5_zl, 1)));
    EXPECT_THAT(db.rows(ITEMS).where(&Item::price, Is::at_least, 2).group_by(&Item::kind).count(),
                ElementsAre(std::tuple(QString("NEW"), 2), std::tuple(QString("NIL"), 1)));
    // No rows give no groups, not one group with a sum of zero.
    EXPECT_THAT(db.rows(ITEMS).where(&Item::kind, "X").group_by(&Item::kind).sum(&Item::price), IsEmpty());
    // Grouping a query that has a limit is refused as an error of the calling code.
    EXPECT_EQ(kind_thrown([&] { db.rows(ITEMS).limit(2).group_by(&Item::kind).count(); }), ErrorKind::internal);
}

#define NEWER_FIELDS(FIELD) FIELD(price, N<7, 3>) FIELD(name, C<3>) FIELD(added, N<2>)
// Describes the same table in another shape: price gains a decimal, name shrinks to three letters,
// kind, day and stamp are gone and `added` is new.
QAL_ROW(Newer, NEWER_FIELDS);

TEST_F(Store, ConversionMovesValuesByNameAndRescalesNumbers)
{
    constexpr Table<Newer> NEWER{"ITEMS"};
    EXPECT_TRUE(matches_definition(db, ITEMS));
    EXPECT_FALSE(matches_definition(db, NEWER));
    db.remove(db.rows(by_day).key("NEW"));

    convert_table(db, NEWER);
    EXPECT_TRUE(matches_definition(db, NEWER));
    // The deleted "NEW" rows are not carried over even though the query asks for them, and records
    // 1 and 5 become 1 and 2. 1.00 turns into 1.000, the names are cut to three letters and the
    // new field starts at 0.
    EXPECT_THAT(db.rows(NEWER).with_deleted().all(), ElementsAre(Newer{1_qty, "żur", 0, 1}, Newer{5_qty, "żub", 0, 2}));
}

TEST(FileLock, HoldsAgainstOtherProcessesAndDiesWithItsOwn)
{
    using enum FileLock::Mode;
    const QTemporaryDir folder;
    const QString path = folder.filePath("locks");
    OtherProcess other([&](const auto& stand_still) {
        // Both locks need names to stay held until the process is killed.
        const auto book = FileLock::take(path, 0, shared);
        const auto station = FileLock::take(path, 3, exclusive);
        stand_still();
    });

    auto book = FileLock::take(path, 0, shared);
    ASSERT_TRUE(book);
    // Two shared locks go together, but neither can become exclusive while the other is held.
    EXPECT_FALSE(book->change_to(exclusive));
    EXPECT_TRUE(FileLock::is_held(path, 3));
    EXPECT_FALSE(FileLock::take(path, 3, exclusive));
    // Each number in the file is a lock of its own, so 4 is free while 3 is taken.
    EXPECT_TRUE(FileLock::take(path, 4, exclusive));

    // The process gets no chance to release anything itself; its locks must go with it.
    other.kill();
    EXPECT_FALSE(FileLock::is_held(path, 3));
    EXPECT_TRUE(book->change_to(exclusive));
    // An exclusive lock keeps out even a second taking from the same process.
    EXPECT_FALSE(FileLock::take(path, 0, shared));
}

} // namespace
} // namespace qal
