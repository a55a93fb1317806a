/*
 * Checks that the readers of DBF and XML tables return either the whole content or a refusal that
 * tells the user where the trouble lies. The fixture builds a sound file in memory or on disk, and
 * a test then damages its bytes before reading. A refusal carries the path, the kind of place and
 * its number, and can be turned into an Error for callers that throw. The last test covers the
 * splitting into lines on which such numbers rest.
 */
#include "folder_test.h"

#include "platform/files/dbf.h"
#include "platform/files/reading.h"
#include "platform/files/xml_table.h"

#include <QtEndian>

namespace qal {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

// The field list is handed to QAL_ROW, which makes the row type from it. An amount takes ten
// characters, two of them after the point.
#define ITEM_FIELDS(FIELD) \
    FIELD(opis, C<10>)     \
    FIELD(kwota, N<10, 2>)
QAL_ROW(Item, ITEM_FIELDS);

// The same field name as in Item but twice as wide, so a table written as Wide can be read as Item
// and hold a number that does not fit.
#define WIDE_FIELDS(FIELD) FIELD(kwota, N<20, 2>)
QAL_ROW(Wide, WIDE_FIELDS);

/// Matches a refusal of the file at `path` that points at this line or record and says so.
auto Points(const QString& path, FilePart part, qint64 number, const QString& words)
{
    return AllOf(Field(&Unreadable::path, path), Field(&Unreadable::part, part), Field(&Unreadable::number, number),
                 testing::Property(&Unreadable::text, AllOf(HasText(words), HasText(path))));
}

class Reading : public FolderTest {
protected:
    /// A table of three items whose second amount is `second`, as the file holds it.
    InputFile items(const QByteArray& second = "      2.00")
    {
        write_dbf(at("POZYCJE.DBF"), std::vector<Item>{{"a", 1_zl}, {"b", 2_zl}, {"c", 3_zl}});
        InputFile file = InputFile::read(at("POZYCJE.DBF"));
        // A replacement must also be ten bytes long, or the later records would shift. The default
        // puts back what was there.
        file.bytes.replace("      2.00", second);
        return file;
    }

    /// A list of customers in the form the chart's copies take.
    InputFile customers(const QByteArray& xml)
    {
        return {at("QAL_ODB.XML"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dane>\n" + xml};
    }

    Read<DataTable> read_customers(const InputFile& file) { return read_xml_table(file, "qal_odb", {"konto"}); }
};

TEST_F(Reading, ARefusalNamesTheFileAndTheLineOrRecordInWords)
{
    const auto bad_record = read_dbf(items("     ***.*"));
    ASSERT_FALSE(bad_record);
    EXPECT_THAT(bad_record.refusal(), Points(at("POZYCJE.DBF"), FilePart::record, 2, "pola KWOTA w rekordzie 2"));

    const auto bad_line = read_customers(customers("<qal_odb><konto>1</konto></qal_odb>\n"
                                                   "<qal_odb><konto>2</qal_odb>\n</dane>\n"));
    ASSERT_FALSE(bad_line);
    EXPECT_THAT(bad_line.refusal(), Points(at("QAL_ODB.XML"), FilePart::line, 4, "(wiersz 4)"));

    const InputFile statement{at("WYCIAG.STA"), {}};
    // The message becomes one sentence: its first letter is lowered after the colon, and a full
    // stop is added unless there is one already. For the file as a whole there is no number, and
    // the letter is raised instead.
    EXPECT_THAT(Unreadable::at(statement, FilePart::line, 12, "Kwota nie jest liczbą"),
                Points(statement.path, FilePart::line, 12, "Błąd w wierszu 12: kwota nie jest liczbą."));
    EXPECT_THAT(Unreadable::at(statement, FilePart::record, 3, "brak daty."),
                Points(statement.path, FilePart::record, 3, "Błąd w rekordzie 3: brak daty."));
    EXPECT_THAT(Unreadable::at(statement, FilePart::file, 0, "to nie jest wyciąg"),
                Points(statement.path, FilePart::file, 0, "To nie jest wyciąg."));

    // Where a caller throws, the error keeps the file and the words.
    const Error error = bad_record.refusal().error();
    EXPECT_EQ(error.kind(), ErrorKind::bad_format);
    EXPECT_EQ(error.path(), at("POZYCJE.DBF"));
    EXPECT_EQ(error.text(), bad_record.refusal().text());
    EXPECT_EQ(bad_record.refusal().refusal().text, error.text());
}

TEST_F(Reading, ATruncatedOrMalformedFileIsRefusedRatherThanHalfRead)
{
    const InputFile whole = items();
    ASSERT_TRUE(read_dbf(whole));
    // Cut inside the last record (the end-of-file byte aside), or short of it: the first records never come alone.
    for (const qsizetype cut : {2, 12, 22, 30}) {
        // A record takes 21 bytes: the deletion mark and two fields of ten. Cutting 22 removes the
        // end byte and exactly the last record, so the rest looks whole and only the count in the
        // header tells that one is lost.
        const auto read = read_dbf({whole.path, whole.bytes.chopped(cut)});
        EXPECT_FALSE(read) << cut;
    }
    // Forty bytes end within the description of the first field, which starts at byte 32.
    EXPECT_FALSE(read_dbf({whole.path, whole.bytes.first(40)}));

    const QByteArray rows = "<qal_odb><konto>1</konto></qal_odb>\n<qal_odb><konto>2</konto></qal_odb>\n</dane>\n";
    ASSERT_THAT(*read_customers(customers(rows)), Field(&DataTable::rows, testing::SizeIs(2)));
    // Tries each length short of the closing tag. Near the end both rows are complete, and the
    // list must still be refused.
    for (qsizetype size = 0; size < rows.indexOf("</dane>"); ++size) {
        const auto read = read_customers(customers(rows.first(size)));
        ASSERT_FALSE(read) << size;
        EXPECT_EQ(read.refusal().part, FilePart::line);
    }
    // Rows under another table's name are refused, not read as an empty list.
    EXPECT_FALSE(read_customers(customers("<qal_dst><konto>1</konto></qal_dst>\n</dane>\n")));
}

TEST_F(Reading, ANumberTooWideForItsFieldIsRefusedAtItsRecord)
{
    write_dbf(at("POZYCJE.DBF"), std::vector<Wide>{{1_zl}, {2_zl}, {123456789_zl}});
    InputFile file = InputFile::read(at("POZYCJE.DBF"));
    // Bytes 8 and 9 of a DBF header hold its length, which is also the position of the first
    // record's deletion mark.
    file.bytes[qFromLittleEndian<quint16>(file.bytes.data() + 8)] = '*'; // deleted, yet counted

    const auto table = read_dbf(file);
    ASSERT_TRUE(table);
    // The table itself was read without trouble; the width matters once the rows become Items.
    // 123456789.00 needs 12 characters and the field has 10. The refusal says record 3, although
    // it is the second row left after the deletion.
    const auto rows = table->as<Item>(file, FilePart::record);
    ASSERT_FALSE(rows);
    EXPECT_THAT(rows.refusal(), Points(file.path, FilePart::record, 3,
                                       "Błąd w rekordzie 3: liczba 123456789.00 nie mieści się w polu KWOTA."));
    // Without a file to point at, the same overflow is thrown as an Error.
    EXPECT_THAT([&] { table->as<Item>(); },
                testing::Throws<Error>(testing::Property(&Error::kind, ErrorKind::overflow)));
    EXPECT_THAT(*table->as<Wide>(file, FilePart::record), ElementsAre(Wide{2_zl}, Wide{123456789_zl}));
}

TEST_F(Reading, LinesAreNumberedAsAnEditorShowsThem)
{
    const auto lines = [](const QByteArray& bytes) {
        std::vector<std::pair<qint64, QByteArray>> seen;
        for (const InputLine& line : lines_of({"a.txt", bytes}))
            seen.emplace_back(line.number, line.bytes.toByteArray());
        return seen;
    };
    using Lines = std::vector<std::pair<qint64, QByteArray>>;
    // One \r before the \n belongs to the line end, so the third line keeps its space and its
    // other \r. The final \n opens no fourth line.
    EXPECT_EQ(lines("a\r\n\nb \r\r\n"), (Lines{{1, "a"}, {2, ""}, {3, "b \r"}}));
    EXPECT_EQ(lines("a\nb"), (Lines{{1, "a"}, {2, "b"}}));
    // A lone line end makes one empty line, while an empty file has no lines.
    EXPECT_EQ(lines("\n"), (Lines{{1, ""}}));
    EXPECT_EQ(lines(""), Lines{});
}

} // namespace
} // namespace qal
