#include "folder_test.h"

#include "platform/files/sheet_stream.h"
#include "platform/files/workbook.h"
#include "platform/files/xls.h"
#include "platform/system/program.h"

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

class Workbooks : public FolderTest {};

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
/// back as the library shows it, its quirks kept (a 29 February in 1900 and 2100, 24:00:00, a year past 9999).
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
        {147, "10001-04-02", "10001-04-02 00:00:00", "00:00:00", 2958983},
        {149, "1900-01-12", "1900-01-12 12:00:00", "12:00:00", 12.5},
    };
    for (const auto& each : cases) {
        const QString number = QString::number(each.number, 'g', 15);
        EXPECT_THAT((*rows)[each.row],
                    ElementsAre(Cell(each.date), Cell(each.stamp), Cell(each.time), Cell(number, each.number),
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

TEST_F(Workbooks, ThatCannotBeReadAreRefusedWithTheirName)
{
    replace_file(at("tekst.xls"), "to nie jest arkusz");
    // On the last, a sample with three bytes changed, the library reads past the end of a buffer of its own.
    for (const QString& path : {at("tekst.xls"), at("brak.xls"), at("z odstępem; i średnikiem.xls"),
                                test_sample("platform/files/samples/arkusz_uszkodzony.xls")}) {
        const auto rows = read_first_sheet(path);
        ASSERT_FALSE(rows);
        EXPECT_EQ(rows.refusal().path, path);
        EXPECT_THAT(rows.refusal().text(), HasText("nie można go wczytać"));
    }
}

} // namespace
} // namespace qal
