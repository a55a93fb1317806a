/*
 * Checks how two semicolon-separated texts, one of documents and one of contractors, are read,
 * copied and turned into posting files. A DOK row opens a document and the ZAP rows after it are
 * its lines, so read_document_texts refuses the whole input at a misspelt kind or amount instead
 * of going on without it. A wrong date passes the reading and is counted only by
 * convert_document_texts. converted_copy works on the texts as they stand, without reading them
 * into documents first.
 */
#include "exchange/sources/document_texts.h"
#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "support/book_test.h"
#include "support/values.h"

namespace qal {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The 7 in the first column is the code that the tenth column of a DOK row refers to. The 18
// separators bring the tax number to the 38th column, and the comma in the quoted name tests a
// copy that is itself separated by commas.
const InputFile contractors{"e_kontr.txt", "7;1;2;3;4;5;6;7;8;9;10;\"Hurtownia, sp. z o.o.\";;;Łódź;;Polna 1;;;90-001" +
                                               QByteArray(18, ';') + "584-000-11-22;;;;\r\n"};

TEST(DocumentTexts, RefuseRowKindsInSmallLettersNamingTheLine)
{
    // Passed over, the "dok" row would hand its lines to the document before it.
    const InputFile documents{"e_dokum.txt", "DOK;S;0;FS 1;;2025.03.14;;;1,00;7;;\r\n"
                                             "ZAP;WN;1,00;200;;1;;;;;;\r\n"
                                             "dok;S;0;FS 2;;2025.03.15;;;2,00;7;;\r\n"
                                             "ZAP;WN;2,00;200;;1;;;;;;\r\n"};
    const auto read = read_document_texts(documents, contractors);
    ASSERT_FALSE(read);
    // Rows are counted from 1 through the whole text, whatever their kind.
    EXPECT_THAT(read.refusal().text().toStdString(), HasSubstr("Błąd w wierszu 3"));
    EXPECT_THAT(read.refusal().text().toStdString(), HasSubstr("\"dok\" nie jest zapisany wielkimi literami"));

    // Another kind stays a row that is not ours, whatever its letters.
    const auto other = read_document_texts(
        {"e_dokum.txt", "DOK;S;0;FS 1;;2025.03.14;;;1,00;7;;\r\nnot;x;;;;;;;;;;\r\nZAP;WN;1,00;200;;1;;;;;;\r\n"},
        contractors);
    ASSERT_TRUE(other);
    // The ZAP row behind the foreign one still belongs to FS 1: a row that is passed over does not
    // close the document.
    EXPECT_EQ(other->lines.size(), 1u);
}

TEST(DocumentTexts, KeepATaxNumberLongerThanTheCardsField)
{
    // These 15 characters are one more than the nip of a card keeps. The reading leaves them
    // whole, so the cut is made no earlier than on the card.
    const InputFile long_number{"e_kontr.txt", "7;1;2;3;4;5;6;7;8;9;10;Hurtownia;;;Łódź;;Polna 1;;;90-001" +
                                                   QByteArray(18, ';') + "PL987-654-32-10;;;;\r\n"};
    const auto read = read_document_texts(
        {"e_dokum.txt", "DOK;S;0;FS 1;;2025.03.14;;;1,00;7;;\r\nZAP;WN;1,00;200;;1;;;;;;\r\n"}, long_number);
    ASSERT_TRUE(read);
    // The parties are looked up by the contractor's code, the 7 of the first column.
    EXPECT_EQ(read->parties.at(7).nip, "PL987-654-32-10");
}

TEST(DocumentTexts, ReadAWrittenAmountAndRefuseOneThatIsNoNumberNamingTheLine)
{
    // A space may part the thousands, a currency may follow, a minus may stand behind the number,
    // and an empty amount is 0. Letters inside a number or in place of one refuse the text, since
    // reading 12,5x as 12.50 would post a guess.
    const struct {
        QByteArray amount;
        std::optional<Amount> read; ///< none when refused
    } cases[] = {
        {"1 230,50", 1230.50_zl}, {"12,50 zł", 12.50_zl}, {"12,50-", -12.50_zl}, {"", 0_zl},
        {"12,5x", std::nullopt},  {"brak", std::nullopt},
    };
    for (const auto& written : cases) {
        const auto read = read_document_texts(
            {"e_dokum.txt", "DOK;S;0;FS 1;;2025.03.14;;;1,00;7;;\r\nZAP;WN;" + written.amount + ";200;;1;;;;;;\r\n"},
            contractors);
        if (!written.read) {
            ASSERT_FALSE(read) << written.amount.data();
            EXPECT_EQ(read.refusal().text(),
                      "Błąd w wierszu 2: kwota \"" + QString(written.amount) + "\" nie jest liczbą.\ne_dokum.txt");
            continue;
        }
        ASSERT_TRUE(read) << written.amount.data();
        ASSERT_EQ(read->lines.size(), 1u);
        EXPECT_EQ(read->lines[0].kwota, *written.read) << written.amount.data();
    }
}

TEST(DocumentTexts, LeaveCopiesWithCommasBetweenFieldsAndPointsOnlyInNumbers)
{
    const QByteArray copy = converted_copy(contractors, DocumentTextFile::contractors);
    const QList<QByteArray> lines = copy.split('\n');
    // Two lines and the empty piece that split leaves after the last line break.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("ekod,pole2,pole3,")) << lines[0].data();
    EXPECT_TRUE(lines[0].contains(",enazwa,pole13,pole14,emiasto,pole16,eadres,")) << lines[0].data();
    // The bytes of a name stay as the source has them, its comma inside quotes.
    EXPECT_TRUE(lines[1].startsWith("7,1,2,3,4,5,6,7,8,9,10,\"Hurtownia, sp. z o.o.\",,,Łódź,,Polna 1,"))
        << lines[1].data();

    const InputFile documents{
        "e_dokum.txt", encode(u"DOK;S;0;\"FS \"\"1\"\"\";Żuraw;2025.03.14;;;1 230,50;7;;\r\n", CodePage::windows_1250)};
    // The amount alone changes: 1 230,50 becomes 1 230.50 and keeps its space. The doubled quotes
    // and the bytes of the Windows-1250 text pass through, and the points of the date were there
    // before.
    EXPECT_EQ(converted_copy(documents, DocumentTextFile::documents),
              "etyp,estn,ekw,ekn,enaz,edat,edat2,ew1,ebrutto,ekod,enic,enip\r\n" +
                  encode(u"DOK,S,0,\"FS \"\"1\"\"\",Żuraw,2025.03.14,,,1 230.50,7,,\r\n", CodePage::windows_1250));
}

class DocumentTextRuns : public BookTest {};

TEST_F(DocumentTextRuns, WriteNothingAndSaySoWhenNoDocumentHasADate)
{
    const auto texts = read_document_texts(
        {"e_dokum.txt", "DOK;S;0;FS 1;;2025.13.14;;;1,00;7;;\r\nZAP;WN;1,00;200;;1;;;;;;\r\n"}, contractors);
    // Month 13 makes the date unreadable, yet the reading succeeds; the document drops out in the
    // conversion.
    ASSERT_TRUE(texts);
    const QString folder = root.filePath("dekrety");
    // The folder exists, so the refusal comes from the missing date, and an empty listing means
    // that no file was begun.
    make_folder(folder);
    const auto made = convert_document_texts(book, *texts,
                                             {.customers = "201",
                                              .suppliers = "202",
                                              .sales_net = Account("702-0000-000000"),
                                              .sales_vat = Account("222-0000-000000"),
                                              .purchase_net = Account("330-0000-000000"),
                                              .purchase_vat = Account("221-0000-000000")},
                                             folder);
    ASSERT_FALSE(made);
    EXPECT_THAT(made.refusal().text.toStdString(), HasSubstr("nie zapisano żadnego pliku"));
    EXPECT_THAT(made.refusal().text.toStdString(), HasSubstr("bez poprawnej daty (pominiętych): 1"));
    EXPECT_THAT(list_files(folder), IsEmpty());
}

} // namespace
} // namespace qal
