/*
 * Checks DBF reading and writing, and XLS and CSV writing, with Python libraries as the outside
 * party. Files written here are opened by a Python script whose printed text is compared, and
 * tables made by Python's dbf are read into Line rows. Other tests cut files or patch bytes, some
 * at offsets taken from the DBF header, and expect a refusal of a given kind or a file left as it
 * was. The scripts run in the folder that at() points into, so both sides reach the same files by
 * bare name.
 */
#include "folder_test.h"

#include "platform/files/csv.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/xls.h"

#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace qal {
namespace {

// The widths matter to the tests: -123456789012.34 fills the 16 characters of kwota exactly, and
// 1234567 is one digit too many for numer. The order is also that of the values in the brace lists
// that build a Line.
#define LINE_FIELDS(FIELD) \
    FIELD(opis, C<20>)     \
    FIELD(kwota, N<16, 2>) \
    FIELD(z_dnia, D)       \
    FIELD(numer, N<6>)     \
    FIELD(jest, L)         \
    FIELD(time_rej, T)     \
    FIELD(uwagi, M)
QAL_ROW(Line, LINE_FIELDS);

class TableFiles : public FolderTest {
protected:
    /// Runs a script in the folder and returns what it printed.
    QString python(const QString& script) const
    {
        // The folder comes in as the script's first argument and becomes its working directory, so
        // scripts can open 'a.xls' without a path.
        const QString start = "import os, sys, datetime, decimal, dbf, dbfread, xlrd\nos.chdir(sys.argv[1])\n";
        // Trimming takes off the newline of the last print, so the expected texts end without one.
        return run_python(start + script, {folder()}).trimmed();
    }

    // One row with every field filled and one with every field at its default, so each format also
    // has to show what an empty text, zero, date, time and memo turn into.
    const std::vector<Line> lines{
        {"Zażółć \"GĘŚLĄ\", jaźń", -123456789012.34_zl, "2025.03.14"_date, 7, true, "2025.03.15 12:00:01"_time, "ŚŹ"},
        {}};
};

TEST_F(TableFiles, AnOutsideReaderReadsOurDbf)
{
    write_dbf(at("852.dbf"), lines, {CodePage::latin_852});
    write_dbf(at("1250.dbf"), lines);
    // The columns follow the order of the names given here, not that of Line, hence NUMER before
    // OPIS in the output below.
    write_dbf(at("none.dbf"), TableView(lines).only({"numer", "opis"}), unmarked_dbf);

    // With encoding None dbfread picks the code page from the mark in the header (0x64 or 0xc8).
    // The unmarked file has 0x0 there, so its page must be named. In these version 3 tables
    // TIME_REJ is shown as its day alone, so the 12:00:01 is not checked here.
    EXPECT_EQ(python(R"(
for name, encoding in ('852.dbf', None), ('1250.dbf', None), ('none.dbf', 'cp1250'):
    table = dbfread.DBF(name, encoding=encoding)
    print(table.header.dbversion, hex(table.header.language_driver), *table.field_names)
    for row in table: print(*row.values(), sep='|'))"),
              R"(3 0x64 OPIS KWOTA Z_DNIA NUMER JEST TIME_REJ UWAGI
Zażółć "GĘŚLĄ", jaźń|-123456789012.34|2025-03-14|7|True|2025-03-15|ŚŹ
|0.0|None|0|False|None|
3 0xc8 OPIS KWOTA Z_DNIA NUMER JEST TIME_REJ UWAGI
Zażółć "GĘŚLĄ", jaźń|-123456789012.34|2025-03-14|7|True|2025-03-15|ŚŹ
|0.0|None|0|False|None|
3 0x0 NUMER OPIS
7|Zażółć "GĘŚLĄ", jaźń
0|)");
}

TEST_F(TableFiles, ReadsTheTablesOfAnOutsideWriter)
{
    // Each table starts with a blank row that make() then marks as deleted, so the rows expected
    // below begin with the second one given.
    python(R"(
def make(name, version, page, fields, *rows):
    kind = next(k for k, t in dbf.table_types.items() if dbf.version_map[version].lower().startswith(t._version.lower()))
    table = dbf.Table(name, fields, dbf_type=kind, codepage=page)
    table.open(dbf.READ_WRITE)
    for row in rows: table.append(row)
    dbf.delete(table[0])
    table.close()
day = datetime.date(2025, 3, 14)
make('plain.dbf', 0x03, 'cp852', 'jest L; obce C(3); z_dnia D; kwota N(10,3); opis C(30)',
     (), (True, 'x', day, -1.235, 'Zażółć gęślą jaźń - do ucięcia'))
make('memo.dbf', 0xF5, 'cp1250', 'uwagi M; kwota F(10,2)', (), ('Żółw\r\n' * 50, 2.5), ('', 0))
make('dos.dbf', 0x83, 'cp852', 'opis C(20); uwagi M', (), ('Łąka', 'Żółw\r\n' * 100), ('', ''))
make('rich.dbf', 0x30, 'cp1250', 'opis C(5) null; numer I null; kwota Y; time_rej T; uwagi M; z_dnia D null', (),
     ('Łódź', -7, decimal.Decimal('12.34'), datetime.datetime(2025, 3, 15, 23, 59, 59), 'ŚŹ', day),
     (dbf.Null, dbf.Null, 0, None, '', dbf.Null)))");

    // Columns are matched by name: obce has no field and is dropped, and numer has no column and
    // stays 0. The text is cut to the 20 characters of opis, "Zażółć gęślą jaźń - ", and loses its
    // trailing space. -1.235 is rounded to -1.24.
    EXPECT_THAT(read_dbf(at("plain.dbf")).as<Line>(),
                testing::ElementsAre(Line{"Zażółć gęślą jaźń -", -1.24_zl, "2025.03.14"_date, 0, true}));
    EXPECT_THAT(read_dbf(at("memo.dbf")).as<Line>(),
                testing::ElementsAre(Line{.kwota = 2.5_zl, .uwagi = QString("Żółw\r\n").repeated(50)}, Line{}));
    // A DOS table's memos span whole blocks of its DBT file.
    EXPECT_THAT(read_dbf(at("dos.dbf")).as<Line>(),
                testing::ElementsAre(Line{.opis = "Łąka", .uwagi = QString("Żółw\r\n").repeated(100)}, Line{}));
    // The nulls of the second row come back as a field's default values, the same as blanks do.
    EXPECT_THAT(read_dbf(at("rich.dbf")).as<Line>(),
                testing::ElementsAre(
                    Line{"Łódź", 12.34_zl, "2025.03.14"_date, -7, false, "2025.03.15 23:59:59"_time, "ŚŹ"}, Line{}));

    // The table keeps its own layout: opis is cut to its five characters, jest has no column to go
    // to, and the memo reads back as None. Index 2 is the new row, as dbfread leaves out the
    // deleted one.
    append_to_dbf(at("rich.dbf"), std::vector{lines[0]});
    EXPECT_EQ(python("print(*list(list(dbfread.DBF('rich.dbf'))[2].values())[:6], sep='|')"),
              "Zażół|7|-123456789012.34|2025-03-15 12:00:01|None|2025-03-14");

    // The first 512 bytes are the memo file's header, so 88 are left for a memo of 300. The
    // refusal names the table, not its memo file.
    replace_file(at("memo.fpt"), read_file(at("memo.fpt")).left(600));
    EXPECT_THAT([&] { read_dbf(at("memo.dbf")); }, FailsWith(ErrorKind::bad_format, at("memo.dbf")));
    // The memo takes 600 bytes after a 512-byte header block, so a file of 1000 ends inside it.
    replace_file(at("dos.dbt"), read_file(at("dos.dbt")).left(1000));
    EXPECT_THAT([&] { read_dbf(at("dos.dbf")); }, FailsWith(ErrorKind::bad_format, at("dos.dbf")));
}

TEST_F(TableFiles, TextOfAnUnmarkedDbfCanStillBeRecoded)
{
    // All eighteen Polish letters outside ASCII, which fit in the 20 characters of opis.
    const std::vector<Line> letters{{"ĄĆĘŁŃÓŚŹŻąćęłńóśźż"}};
    for (const CodePage page : {CodePage::latin_852, CodePage::mazovia}) {
        write_dbf(at("a.dbf"), letters, {page});
        EXPECT_EQ(read_dbf(at("a.dbf")).as<Line>(), letters);

        write_dbf(at("a.dbf"), letters, {page, false});
        const DbfTable table = read_dbf(at("a.dbf"));
        EXPECT_FALSE(table.mark);
        // Without a mark the bytes were read as windows-1250. Encoding in that page gives the
        // file's bytes back, and decoding them in the right page gives the text. This works as
        // long as each byte survives the first decoding.
        EXPECT_EQ(decode(encode(table.as<Line>()[0].opis, CodePage::windows_1250), page), letters[0].opis);
    }
}

TEST_F(TableFiles, ABatchAtATimeGivesTheRowsOfAWholeReadInTheCodePageAsked)
{
    std::vector<Line> rows;
    for (int number = 1; number <= 5; ++number)
        rows.push_back({.opis = "Łódź", .numer = number});
    write_dbf(at("a.dbf"), TableView(rows).only({"opis", "numer"}), {CodePage::latin_852});
    QByteArray content = read_file(at("a.dbf"));
    // A DBF header keeps its own length at byte 8 and the length of a record at byte 10, both
    // 16-bit little-endian.
    const int header = qFromLittleEndian<quint16>(content.data() + 8);
    const int record = qFromLittleEndian<quint16>(content.data() + 10);
    // The first byte of a record is its deletion flag, so this deletes the second one.
    content[header + record] = '*';
    // The fifth record's last six bytes are numer, the last column written, and now hold no
    // number.
    content.replace(header + 4 * record + record - 6, 6, "xx  xx");
    replace_file(at("a.dbf"), content);

    // The page asked for overrides the mark when texts are decoded, while mark() still reports
    // what the file says.
    auto records = DbfRecords::open(InputFile::read(at("a.dbf")), CodePage::windows_1250);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->mark(), CodePage::latin_852);
    std::vector<qint64> places;
    for (int batch = 0; batch < 2; ++batch) {
        const auto rows_read = records->next(2);
        ASSERT_TRUE(rows_read);
        std::ranges::copy(rows_read->places, std::back_inserter(places));
        for (const Line& line : rows_read->as<Line>())
            EXPECT_EQ(line.opis, decode(encode(QString("Łódź"), CodePage::latin_852), CodePage::windows_1250));
    }
    // Places count from 1 and include deleted records, so the gap at 2 shows. The refusal below
    // counts the same way and names record 5.
    EXPECT_THAT(places, testing::ElementsAre(1, 3, 4));
    const auto faulty = records->next(2);
    ASSERT_FALSE(faulty);
    EXPECT_EQ(faulty.refusal().number, 5);
}

TEST_F(TableFiles, ATableReadFromItsFileAsItComesGivesTheWholeReadAndRefusesOneCutShortLater)
{
    // Long enough that the file is read in several pieces, which the batches do not line up with.
    constexpr int count = 3000;
    std::vector<Line> rows;
    for (int number = 1; number <= count; ++number)
        rows.push_back({.opis = "Łódź", .numer = number});
    write_dbf(at("a.dbf"), rows, {CodePage::latin_852});
    const auto whole = read_dbf(InputFile::read(at("a.dbf")));
    ASSERT_TRUE(whole);

    auto records = DbfRecords::open(at("a.dbf"));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->mark(), CodePage::latin_852);
    std::vector<Line> read;
    while (!records->at_end()) {
        // 3000 rows make four batches of 700 and a last one of 200, so a short final batch is
        // covered too.
        const auto batch = records->next(700);
        ASSERT_TRUE(batch);
        std::ranges::copy(batch->as<Line>(), std::back_inserter(read));
    }
    EXPECT_EQ(read, whole->as<Line>());
    EXPECT_EQ(read.size(), size_t(count));

    // Cut short after the first batch: the rest of the records are refused as a file cut short before it is opened.
    records = DbfRecords::open(at("a.dbf"));
    ASSERT_TRUE(records && records->next(700));
    const QByteArray content = read_file(at("a.dbf"));
    const int header = qFromLittleEndian<quint16>(content.data() + 8);
    const int record = qFromLittleEndian<quint16>(content.data() + 10);
    // The header still promises 3000 records while the file now ends after 2000, under a reader
    // that is already open.
    ASSERT_TRUE(QFile::resize(at("a.dbf"), header + 2000 * record));
    const auto cut = records->next(count);
    ASSERT_FALSE(cut);
    const auto refused = DbfRecords::open(at("a.dbf"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(cut.refusal().text(), refused.refusal().text());
    EXPECT_EQ(cut.refusal().path, at("a.dbf"));
}

TEST_F(TableFiles, ADamagedDbfIsRefusedAndNeverCrashes)
{
    const QString path = at("a.dbf");
    write_dbf(path, TableView(lines).only({"kwota", "z_dnia"}));
    const QByteArray whole = read_file(path);
    // Returns nothing because ASSERT_TRUE may be used only in a function returning void. The table
    // read is dropped, as the callers look just at what is thrown.
    const auto read = [&](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        read_dbf(path);
    };

    // Stops two bytes short of the whole, so a file lacking just its last byte is not among the
    // cases.
    for (qsizetype size = 0; size < whole.size() - 1; ++size)
        EXPECT_THAT([&] { read(whole.left(size)); }, FailsWith(ErrorKind::bad_format, path)) << size;
    // Twelve stars replace twelve digits, so the record keeps its length and the number itself is
    // what gets refused.
    EXPECT_THAT([&] { read(QByteArray(whole).replace("123456789012", "************")); },
                FailsWith(ErrorKind::bad_format, path));
    // A changed byte may still leave a readable table, so reading without an error passes too.
    // What fails is an Error of another kind or a different exception. In this loop at is an
    // offset and hides the fixture's at().
    for (qsizetype at = 0; at < whole.size(); ++at)
        for (const char* byte : {"\x01", "\xFF", "T", "B"})
            try {
                read(QByteArray(whole).replace(at, 1, byte));
            } catch (const Error& error) {
                EXPECT_EQ(error.kind(), ErrorKind::bad_format) << at;
            }
}

#define WIDE_FIELDS(FIELD) FIELD(kwota, N<20, 2>)
QAL_ROW(Wide, WIDE_FIELDS);

TEST_F(TableFiles, ANumberThatItsDecimalsWouldTakeBeyondSixtyFourBitsIsRefused)
{
    const QString path = at("wide.dbf");
    // 1.50 is stored as 16 spaces and 4 characters, and the replacement as 2 spaces and 18 digits,
    // both 20 wide. At two decimals 250314202503280000 becomes about 2.5e19, above the 64-bit
    // limit of about 9.2e18.
    write_dbf(path, std::vector<Wide>{{1.5_zl}});
    // Eighteen digits without a point are twenty at two decimals.
    const QByteArray wide = QByteArray(read_file(path)).replace("                1.50", "  250314202503280000");
    replace_file(path, wide);
    EXPECT_THAT([&] { read_dbf(path); }, FailsWith(ErrorKind::bad_format, path));
}

TEST_F(TableFiles, AFailedDbfWriteLeavesTheFile)
{
    const QString path = at("a.dbf");
    write_dbf(path, lines);
    QByteArray content = read_file(path);

    const std::vector<Line> too_wide{{.numer = 1234567}};
    EXPECT_THAT([&] { write_dbf(path, too_wide); }, FailsWith(ErrorKind::overflow, path));
    EXPECT_EQ(read_file(path), content);
    EXPECT_FALSE(dbf_names_index(path));

    // Byte 28 of the header holds the table's flags, and 1 says that an index file belongs to it.
    // Appending to such a table is refused with its bytes untouched.
    content[28] = 1;
    replace_file(path, content);
    EXPECT_TRUE(dbf_names_index(path));
    EXPECT_THAT([&] { append_to_dbf(path, lines); }, FailsWith(ErrorKind::denied, path));
    EXPECT_EQ(read_file(path), content);
}

TEST_F(TableFiles, ATableWrittenAsItsRowsComeHoldsTheBytesOfOneWrittenWholeAndOnlyOnceCommitted)
{
    // More rows than the writer turns into bytes at a time, in two parts.
    std::vector<Line> rows;
    for (int number = 1; number <= 5000; ++number)
        rows.push_back({.opis = "Łódź " + QString::number(number), .z_dnia = "2025.03.14"_date, .numer = number});
    const QString path = at("a.dbf");
    {
        // The columns are given up front, since the rows arrive later. Nothing stands at the path
        // until commit().
        DbfWriter file(path, Line::row_type().specs(), unmarked_dbf);
        file.add(std::vector(rows.begin(), rows.begin() + 4500));
        file.add(std::vector(rows.begin() + 4500, rows.end()));
        EXPECT_FALSE(file_exists(path));
        file.commit();
    }
    EXPECT_EQ(read_file(path), dbf_file(path, rows, unmarked_dbf));

    const QByteArray content = read_file(path);
    const std::vector<Line> too_wide{{.numer = 1234567}};
    {
        // The first add succeeds, the second throws, and the writer goes out of scope uncommitted,
        // so the earlier file must survive.
        DbfWriter file(path, Line::row_type().specs());
        file.add(rows);
        EXPECT_THAT([&] { file.add(too_wide); }, FailsWith(ErrorKind::overflow, path));
    }
    EXPECT_EQ(read_file(path), content);
}

TEST_F(TableFiles, AnOutsideReaderReadsOurWorkbook)
{
    for (const CodePage page : {CodePage::windows_1250, CodePage::latin_852}) {
        write_xls(at("a.xls"), lines, page);
        // xlrd gives numbers as floats and booleans as integers, hence 7.0 and 1. Date cells are
        // converted with date mode 0, the calendar counting from 1900. Biff version 50 is Excel 5.
        EXPECT_EQ(python(R"(
book = xlrd.open_workbook('a.xls')
print(book.biff_version)
for row in book.sheet_by_index(0).get_rows():
    print(*(xlrd.xldate_as_datetime(c.value, 0) if c.ctype == xlrd.XL_CELL_DATE else c.value for c in row), sep='|'))"),
                  R"(50
opis|kwota|z_dnia|numer|jest|time_rej|uwagi
Zażółć "GĘŚLĄ", jaźń|-123456789012.34|2025-03-14 00:00:00|7.0|1|2025-03-15 12:00:01|ŚŹ
|0.0||0.0|0||)");
    }
}

TEST_F(TableFiles, ALargeWorkbookGoesOnToFurtherSheets)
{
    // Large enough for the container to need two sectors of its index.
    const QString text(255, 'x');
    DataTable table{{{"nr", FieldType::number, 6}, {"a", FieldType::memo}, {"b", FieldType::memo}}, {}};
    // The texts alone take 32767 * 510 bytes, about 16.7 MB. The container's header lists 109
    // allocation sectors, covering about 7.1 MB, and each index sector 127 more, about 8.3 MB, so
    // one would not be enough.
    for (int number = 1; number <= 32767; ++number)
        table.rows.push_back({to_value(number), text, text});
    write_xls(at("a.xls"), table);

    // A sheet holds 16384 rows, one of them the field names. Two sheets take 2 * 16383 = 32766
    // rows, and the last row goes to a third sheet under its own header.
    EXPECT_EQ(python(R"(
for sheet in xlrd.open_workbook('a.xls').sheets():
    print(sheet.nrows, sheet.cell_value(0, 0), sheet.cell_value(1, 0), sheet.cell_value(-1, 0)))"),
              "16384 nr 1.0 16383.0\n16384 nr 16384.0 32766.0\n2 nr 32767.0 32767.0");
}

TEST_F(TableFiles, AnOutsideReaderReadsOurCsv)
{
    // No code page is named, and the script reads the file as cp1250. The quotes and the comma
    // inside opis check the escaping, which csv.reader must undo.
    write_csv(at("a.csv"), TableView(lines).only({"opis", "kwota", "z_dnia"}));
    EXPECT_EQ(python("import csv\nfor row in csv.reader(open('a.csv', encoding='cp1250')): print(*row, sep='|')"),
              "opis|kwota|z_dnia\nZażółć \"GĘŚLĄ\", jaźń|-123456789012.34|2025.03.14\n|0.00|");
}

} // namespace
} // namespace qal
