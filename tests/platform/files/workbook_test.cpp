#include "folder_test.h"

#include "platform/files/sheet_stream.h"
#include "platform/files/workbook.h"
#include "platform/files/xls.h"
#include "platform/system/program.h"

#include <QtEndian>

#include <bit>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

auto Cell(const QString& text, std::optional<double> number = std::nullopt)
{
    return testing::AllOf(Field(&SheetCell::text, text), Field(&SheetCell::number, number));
}

TEST(SheetStream, CarriesTextsNumbersAndEmptyCellsWhole)
{
    const std::vector<SheetRow> rows{
        {{"Zażółć\tgęś\\n", {}}, {}, {"0.1", 0.1}},
        {},
        {{"wiersz\r\ndrugi", {}}, {"-1234567.891", -1234567.891}},
    };
    const auto back = rows_of_sheet_stream(sheet_stream(rows));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    EXPECT_THAT((*back)[0], ElementsAre(Cell("Zażółć\tgęś\\n"), Cell(""), Cell("0.1", 0.1)));
    EXPECT_TRUE((*back)[1].empty());
    EXPECT_THAT((*back)[2], ElementsAre(Cell("wiersz\r\ndrugi"), Cell("-1234567.891", -1234567.891)));
}

TEST(SheetStream, RefusesAStreamCutShortOrChanged)
{
    const QByteArray whole = sheet_stream({{{"a", {}}}, {{"b", {}}}});
    for (const QByteArray& broken : {whole.chopped(1), whole.left(whole.indexOf("end")), QByteArray(),
                                     QByteArray(whole).replace("end 2", "end 3"), QByteArray(whole).replace("tb", "xb"),
                                     QByteArray(whole).replace("tb", "t\\qb"), QByteArray(whole).replace("tb", "nb")})
        EXPECT_FALSE(rows_of_sheet_stream(broken)) << broken.toStdString();
}

/// Any ending of the reader but its rows or its own refusal names the file as unreadable.
TEST(WorkbookReaderRun, TakesEveryOtherEndingForAnUnreadableFile)
{
    const InputFile file{"/dane/lista.xls", {}};
    const auto exited = [](int code, QByteArray output, QByteArray errors = {}) {
        return ProgramRun{ProgramRun::End::exited, code, std::move(output), std::move(errors)};
    };
    const QByteArray good = sheet_stream({{{"a", {}}}});
    const QString unreadable = "Plik XLS ma błędny format - nie można go wczytać...";
    const struct {
        ProgramRun run;
        QString says;
    } cases[] = {
        {{ProgramRun::End::crashed, 0, good.left(15), {}}, unreadable},
        {{ProgramRun::End::timed_out, 0, {}, {}}, unreadable},
        {{ProgramRun::End::not_started, 0, {}, {}}, unreadable},
        {exited(1, good), unreadable},
        {exited(0, good.chopped(4)), unreadable},
        {exited(unreadable_workbook_status, {}, "Błąd w wierszu 3: komórka nie daje się odczytać.\n"),
         "Błąd w wierszu 3: komórka nie daje się odczytać."},
    };
    for (const auto& each : cases) {
        const auto rows = rows_of_reader_run(file, each.run);
        ASSERT_FALSE(rows);
        EXPECT_EQ(rows.refusal().path, file.path);
        EXPECT_EQ(rows.refusal().message, each.says);
    }
    EXPECT_TRUE(rows_of_reader_run(file, exited(0, good)));
}

/// Where in a workbook the record of a cell begins, found by its head: the kind, the length and the cell's place.
qsizetype cell_record(const QByteArray& file, quint16 type, quint16 length, quint16 row, quint16 column)
{
    char head[8];
    for (const auto& [at, value] : {std::pair{0, type}, {2, length}, {4, row}, {6, column}})
        qToLittleEndian(value, head + at);
    const qsizetype at = file.indexOf(QByteArrayView(head, 8));
    EXPECT_GE(at, 0) << "no record " << type << " of " << row << ":" << column;
    return at;
}

void put_u16(QByteArray& file, qsizetype at, quint16 value)
{
    qToLittleEndian(value, file.data() + at);
}

class Workbooks : public FolderTest {
protected:
    /// Three rows of texts and numbers under the field names, in an Excel 5 workbook of ours.
    QByteArray excel5_rows()
    {
        DataTable table;
        table.fields = {{"opis", FieldType::text, 10, 0}, {"kwota", FieldType::number, 12, 2}};
        for (const int row : {1, 2, 3})
            table.rows.push_back({QString("wiersz %1").arg(row), Number{row * 100, 2}});
        write_xls(at("wiersze.xls"), table);
        return read_file(at("wiersze.xls"));
    }
};

TEST_F(Workbooks, AreReadByTheReaderProgramBesideTheRunningOneOnly)
{
    // This test runs from a folder below the build's programs, which its own main names.
    seek_workbook_reader_in({});
    EXPECT_EQ(workbook_reader_program(), std::nullopt);
    seek_workbook_reader_in(built_program({}));
    ASSERT_EQ(workbook_reader_program(), built_program("qal-workbook"));
    const auto rows = read_first_sheet(test_sample("exchange/samples/lista.xls"));
    ASSERT_TRUE(rows);
    ASSERT_GE(rows->size(), 2u);
    EXPECT_THAT((*rows)[1][3], Cell("1", 1.0));
    EXPECT_THAT((*rows)[1][6], Cell("123.45", 123.45));
    EXPECT_EQ((*rows)[1][8].text, "Zapłata Ala ma kota za fakturę FV 12/03");
}

/// Our own Excel 5 workbooks give their numbers back as numbers, whatever their decimals, and their dates as dates.
TEST_F(Workbooks, OfExcel5KeepTheirNumbersApartFromTheirDates)
{
    DataTable table;
    table.fields = {{"lp", FieldType::number, 5, 0},     {"kwota", FieldType::number, 12, 2},
                    {"ilosc", FieldType::number, 16, 3}, {"kurs", FieldType::number, 16, 6},
                    {"data", FieldType::date, 8, 0},     {"czas", FieldType::time, 8, 0},
                    {"opis", FieldType::text, 20, 0}};
    table.rows.push_back({Number{7, 0}, Number{123456, 2}, Number{-1500, 3}, Number{4312345, 6}, "2025.03.07"_date,
                          "2025.03.07 13:26:24"_time, QString("Zażółć")});
    write_xls(at("nasz.xls"), table);

    const auto rows = read_first_sheet(at("nasz.xls"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_THAT((*rows)[1],
                ElementsAre(Cell("7", 7.0), Cell("1234.56", 1234.56), Cell("-1.5", -1.5), Cell("4.312345", 4.312345),
                            Cell("2025-03-07"), Cell("2025-03-07 13:26:24"), Cell("Zażółć")));
}

/// A sheet of many days, which the reader hands to the library with their days taken out: every day and time comes
/// back as the library shows it, its quirks kept (a 29 February in 1900 and 2100, 24:00:00), but for a number past
/// the calendar's last day, 9999-12-31, which stays the number that it is.
TEST_F(Workbooks, GiveTheirDaysBackAsTheLibraryShowsThem)
{
    const auto rows = read_first_sheet(test_sample("platform/files/samples/dni.xls"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 150u);
    const struct {
        size_t row;
        QString date, stamp, time;
        double number;
    } cases[] = {
        {1, "1900-02-29", "1900-02-29 00:00:00", "00:00:00", 60},
        {2, "1900-03-01", "1900-03-01 00:00:00", "00:00:00", 61},
        {4, "2025-03-07", "2025-03-07 13:26:24", "13:26:24", 45723.56},
        {5, "2025-03-07", "2025-03-07 24:00:00", "24:00:00", 45723.9999999},
        {6, "2100-02-29", "2100-02-29 00:00:00", "00:00:00", 73110},
        {7, "9999-11-01", "9999-11-01 00:00:00", "00:00:00", 2958465},
        {146, "2101-07-31", "2101-07-31 00:00:00", "00:00:00", 73628},
        {147, "2958983", "2958983", "2958983", 2958983},
        {149, "1900-01-12", "1900-01-12 12:00:00", "12:00:00", 12.5},
    };
    for (const auto& each : cases) {
        const QString number = QString::number(each.number, 'g', 15);
        const auto shown = [&](const QString& text) { return text == number ? Cell(text, each.number) : Cell(text); };
        EXPECT_THAT((*rows)[each.row],
                    ElementsAre(shown(each.date), shown(each.stamp), shown(each.time), Cell(number, each.number),
                                Cell(number, each.number), Cell(QString("wiersz %1").arg(each.row))))
            << each.row;
    }

    // Our own Excel 5 workbooks too, where a number stays a number.
    DataTable table;
    table.fields = {
        {"data", FieldType::date, 8, 0}, {"czas", FieldType::time, 8, 0}, {"kwota", FieldType::number, 12, 2}};
    for (int row = 0; row < 300; ++row)
        table.rows.push_back({"2025.03.07"_date, "2025.03.07 13:26:24"_time, Number{4572356, 2}});
    write_xls(at("dni5.xls"), table);
    const auto excel5 = read_first_sheet(at("dni5.xls"));
    ASSERT_TRUE(excel5);
    ASSERT_EQ(excel5->size(), 301u);
    for (size_t row = 1; row < excel5->size(); ++row)
        ASSERT_THAT((*excel5)[row],
                    ElementsAre(Cell("2025-03-07"), Cell("2025-03-07 13:26:24"), Cell("45723.56", 45723.56)))
            << row;
}

/// Workbooks that spreadsheet programs saved, in Excel 97 and Excel 95, the latter also naming no code page: each
/// formula gives the result stored with it, a number, a text, a boolean or a date, as a plain cell of its kind would.
TEST_F(Workbooks, GiveTheStoredResultsOfTheirFormulas)
{
    for (const QString name : {"formuly_excel97", "formuly_excel95", "formuly_excel95_bez_strony"}) {
        const auto rows = read_first_sheet(test_sample("platform/files/samples/" + name + ".xls"));
        ASSERT_TRUE(rows) << name.toStdString() << ": " << rows.refusal().message.toStdString();
        ASSERT_EQ(rows->size(), 4u) << name.toStdString();
        EXPECT_THAT((*rows)[0][6], Cell("Czy duża"));
        EXPECT_THAT((*rows)[1],
                    ElementsAre(Cell("1", 1.0), Cell("2025-03-07"), Cell("Zażółć gęślą jaźń"), Cell("123.45", 123.45),
                                Cell("246.9", 246.9), Cell("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"), Cell("1", 1.0),
                                Cell("2025-03-21"), Cell(""), Cell("1", 1.0)))
            << name.toStdString();
        EXPECT_THAT((*rows)[2], ElementsAre(Cell("2", 2.0), Cell("2025-03-31"), Cell("Opłata ąćęłńóśźż"),
                                            Cell("-1234.56", -1234.56), Cell("-2469.12", -2469.12),
                                            Cell("OPŁATA ĄĆĘŁŃÓŚŹŻ"), Cell("0", 0.0), Cell("2025-12-31")))
            << name.toStdString();
        EXPECT_THAT((*rows)[3], ElementsAre(Cell("3", 3.0), Cell(""), Cell("Suma"), Cell("-1111.11", -1111.11)))
            << name.toStdString();
    }
}

/// An Excel 95 workbook in the Mac's code page, which the library refuses whole: its texts read in that page.
TEST_F(Workbooks, OfExcel95ReadTheirTextsInTheCodePageThatTheyName)
{
    const auto rows = read_first_sheet(test_sample("platform/files/samples/formuly_excel95_mac.xls"));
    ASSERT_TRUE(rows) << rows.refusal().message.toStdString();
    ASSERT_EQ(rows->size(), 4u);
    // The sheet's bytes are those of code page 1250, which the Mac's page shows so.
    EXPECT_THAT((*rows)[0][4], Cell("PodwÛjna"));
    EXPECT_THAT((*rows)[1][4], Cell("246.9", 246.9));
}

/// A formula whose result is an error refuses the sheet, naming the sheet, the row and the column.
TEST_F(Workbooks, WithAFormulaGivingAnErrorAreRefusedAtItsCell)
{
    for (const QString name : {"formuly_blad_excel97", "formuly_blad_excel95"}) {
        const auto rows = read_first_sheet(test_sample("platform/files/samples/" + name + ".xls"));
        ASSERT_FALSE(rows) << name.toStdString();
        EXPECT_EQ(rows.refusal().message, "Błąd w wierszu 5: komórka D5 arkusza „Dekrety” zawiera błąd (#DZIEL/0!).");
    }
}

/// An error typed into a cell, which the library takes for the boolean 1, refuses the sheet as a formula's error does.
TEST_F(Workbooks, WithAnErrorTypedIntoACellAreRefusedAtItsCell)
{
    // Our own Excel 5, its boolean B2 made an error: the same record with the error's code and a flag.
    DataTable table;
    table.fields = {{"lp", FieldType::number, 5, 0}, {"stan", FieldType::logical, 1, 0}};
    table.rows.push_back({Number{1, 0}, true});
    write_xls(at("nasz.xls"), table);
    QByteArray ours = read_file(at("nasz.xls"));
    const qsizetype boolean = cell_record(ours, 0x0205, 8, 1, 1);
    ASSERT_GE(boolean, 0);
    ours[boolean + 10] = 0x2A;
    ours[boolean + 11] = 1;
    replace_file(at("nasz.xls"), ours);

    // A spreadsheet program's Excel 97, its two numbers A2:B2 made an error in A2 and an empty B2, in as many bytes.
    QByteArray theirs = read_file(test_sample("platform/files/samples/formuly_excel97.xls"));
    const qsizetype numbers = cell_record(theirs, 0x00BD, 18, 1, 0);
    ASSERT_GE(numbers, 0);
    const quint16 format = qFromLittleEndian<quint16>(theirs.constData() + numbers + 8);
    char records[22];
    for (const auto& [place, value] : {std::pair{0, 0x0205},
                                       {2, 8},
                                       {4, 1},
                                       {6, 0},
                                       {8, format},
                                       {10, 0x012A},
                                       {12, 0x0201},
                                       {14, 6},
                                       {16, 1},
                                       {18, 1},
                                       {20, format}})
        qToLittleEndian(quint16(value), records + place);
    theirs.replace(numbers, 22, QByteArray(records, 22));
    replace_file(at("cudzy.xls"), theirs);

    for (const auto& [name, says] :
         {std::pair{"nasz.xls", "Błąd w wierszu 2: komórka B2 arkusza „Arkusz1” zawiera błąd (#N/D!)."},
          {"cudzy.xls", "Błąd w wierszu 2: komórka A2 arkusza „Dekrety” zawiera błąd (#N/D!)."}}) {
        const auto rows = read_first_sheet(at(name));
        ASSERT_FALSE(rows) << name << ": " << rows->size() << " rows";
        EXPECT_EQ(rows.refusal().message, says);
    }
}

/// A sheet whose records stop reading cleanly, here in its third row, is refused, naming the sheet and the last row
/// read: the library gives back the rows before such damage as if they were the whole sheet.
TEST_F(Workbooks, WhoseSheetIsDamagedAfterARowAreRefusedNamingTheSheetAndTheRow)
{
    const QByteArray ours = excel5_rows();
    const qsizetype number = cell_record(ours, 0x0203, 14, 2, 1);
    const qsizetype label = cell_record(ours, 0x0204, 16, 2, 0);
    const struct {
        const char* damage;
        qsizetype at;
        quint16 value;
        int last_row; ///< the row of the last cell read, the text before the number in the third row
    } cases[] = {
        {"a number one byte short", number + 2, 13, 3},
        {"a number longer than a number", number + 2, 20, 3},
        {"a text running past the stream", label + 2, 0xFFFF, 2},
        {"a text's characters running past its record", label + 10, 200, 2},
    };
    for (const auto& each : cases) {
        QByteArray file = ours;
        put_u16(file, each.at, each.value);
        replace_file(at("uszkodzony.xls"), file);
        const auto rows = read_first_sheet(at("uszkodzony.xls"));
        ASSERT_FALSE(rows) << each.damage << ": " << rows->size() << " rows";
        EXPECT_EQ(rows.refusal().message, QString("Arkusz „Arkusz1” jest uszkodzony: jego zapisy dają się odczytać "
                                                  "tylko do wiersza %1 - nie można go wczytać...")
                                              .arg(each.last_row))
            << each.damage;
    }

    // A spreadsheet program's Excel 97, the numbers of its third row's first two cells a length too long.
    QByteArray file = read_file(test_sample("platform/files/samples/formuly_excel97.xls"));
    const qsizetype first = cell_record(file, 0x00BD, 18, 2, 0);
    ASSERT_GE(first, 0);
    put_u16(file, first + 2, 20);
    replace_file(at("uszkodzony97.xls"), file);
    const auto rows = read_first_sheet(at("uszkodzony97.xls"));
    ASSERT_FALSE(rows) << rows->size() << " rows";
    EXPECT_EQ(rows.refusal().message,
              "Arkusz „Dekrety” jest uszkodzony: jego zapisy dają się odczytać tylko do wiersza 2 - nie można go "
              "wczytać...");
}

/// A number that a date format shows but that no day of the calendar has stays a number, which the library would show
/// as 1900-01-01: in our own Excel 5 as the library reads it and as the reader reads it alone, in a code page that the
/// library refuses, and in a spreadsheet program's Excel 97 with a date, a day with its time and a time of day.
TEST_F(Workbooks, ShowNumbersOutsideTheCalendarAsNumbersThoughTheirFormatIsADate)
{
    using Place = std::pair<quint16, quint16>;
    const double outside[] = {1e13, 1e19, -1, 2958466};
    const auto number_at = [&](size_t place) { return outside[place % std::size(outside)]; };
    const auto put_numbers = [&](QByteArray& file, const std::vector<Place>& cells) {
        for (size_t place = 0; place < cells.size(); ++place) {
            const qsizetype cell = cell_record(file, 0x0203, 14, cells[place].first, cells[place].second);
            ASSERT_GE(cell, 0);
            qToLittleEndian(std::bit_cast<quint64>(number_at(place)), file.data() + cell + 10);
        }
    };

    DataTable table;
    table.fields = {{"data", FieldType::date, 8, 0}};
    for (int row = 0; row < 4; ++row)
        table.rows.push_back({"2025.03.07"_date});
    write_xls(at("nasz.xls"), table);
    const std::vector<Place> our_cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    QByteArray ours = read_file(at("nasz.xls"));
    put_numbers(ours, our_cells);
    replace_file(at("nasz.xls"), ours);
    const qsizetype code_page = ours.indexOf(QByteArrayView("\x42\x00\x02\x00\xE2\x04", 6));
    ASSERT_GE(code_page, 0);
    put_u16(ours, code_page + 4, 10000);
    replace_file(at("nasz_mac.xls"), ours);

    std::vector<Place> their_cells;
    for (const quint16 row : {5, 15, 25, 35})
        for (const quint16 column : {0, 1, 2})
            their_cells.push_back({row, column});
    QByteArray theirs = read_file(test_sample("platform/files/samples/dni.xls"));
    put_numbers(theirs, their_cells);
    replace_file(at("cudzy.xls"), theirs);

    for (const auto& [name, cells] :
         {std::pair{"nasz.xls", our_cells}, {"nasz_mac.xls", our_cells}, {"cudzy.xls", their_cells}}) {
        const auto rows = read_first_sheet(at(name));
        ASSERT_TRUE(rows) << name << ": " << rows.refusal().message.toStdString();
        for (size_t place = 0; place < cells.size(); ++place) {
            const auto [row, column] = cells[place];
            const double number = number_at(place);
            EXPECT_THAT((*rows)[row][column], Cell(QString::number(number, 'g', 15), number))
                << name << " " << row << ":" << column;
        }
    }
}

TEST_F(Workbooks, ThatCannotBeReadAreRefusedWithTheirName)
{
    replace_file(at("tekst.xls"), "to nie jest arkusz");
    // A sheet whose records read cleanly but whose size claims 234,881,536 rows, which were once all made and walked.
    QByteArray claiming = read_file(test_sample("exchange/samples/lista.xls"));
    const qsizetype size = claiming.indexOf(QByteArrayView("\x00\x02\x0E\x00", 4));
    ASSERT_GE(size, 0);
    qToLittleEndian(quint32(234881536), claiming.data() + size + 8);
    replace_file(at("wiersze.xls"), claiming);
    // On the last, a sample with three bytes changed, the library reads past the end of a buffer of its own.
    for (const QString& path : {at("tekst.xls"), at("brak.xls"), at("z odstępem; i średnikiem.xls"), at("wiersze.xls"),
                                test_sample("platform/files/samples/arkusz_uszkodzony.xls")}) {
        const auto rows = read_first_sheet(path);
        ASSERT_FALSE(rows);
        EXPECT_EQ(rows.refusal().path, path);
        EXPECT_THAT(rows.refusal().text(), HasText("nie można go wczytać"));
    }
}

} // namespace
} // namespace qal
