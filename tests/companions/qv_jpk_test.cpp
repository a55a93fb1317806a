/*
 * Runs the completion of a VAT record file on real files in a temporary folder and checks what it
 * leaves there: a completed copy with the declaration added, and a file of figures. The fixture
 * writes DEC_NDPL.TXT and the source file, complete_return() works from that folder, and the tests
 * read the results back from disk. Failure has two forms that are kept apart: a refusal with its
 * reason inside the returned Result, and a thrown Error. Two tests go past the completion and
 * drive fill_return() and read_records() directly.
 */
#include "companions/qv_jpk/completion.h"
#include "companions/qv_jpk/records.h"
#include "companions/qv_jpk/vat_return.h"
#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "platform/values/error.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal::qv_jpk {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

// Members are initialised in the order of their declaration, so `folder` has to stay before the
// paths that are built from it.
class Completion : public testing::Test {
protected:
    // The 40 written here comes back as P_39 and counts towards P_48. Without this file a
    // completion throws.
    Completion() { write_keyed_lines(folder.filePath("DEC_NDPL.TXT"), {{"NADPLATA", "40"}}); }

    // The rows are pasted in as they are, so that a test can pass broken markup. A further call
    // overwrites the same source file; on success the value is the path of another file, the
    // completed one.
    Result<QString> complete(const QString& rows, const QString& mode = "QAL_DEC_M22")
    {
        replace_file(path, marked_utf8(head + "<Ewidencja>" + rows + "</Ewidencja></JPK>"));
        return complete_return(mode, folder.path(), path);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("plik.xml");
    const QString answer = folder.filePath("DEC_INFO.TXT");
    // Has to fit the default mode: with QAL_DEC_K22 this same head is refused. The month is
    // written as 03 and answered as 3.
    const QString head = R"x(<JPK><Naglowek><KodFormularza kodSystemowy="JPK_V7M (2)">JPK_VAT</KodFormularza>)x"
                         "<Rok>2025</Rok><Miesiac>03</Miesiac></Naglowek><Podmiot1>Żuraw</Podmiot1>";
};

TEST_F(Completion, RoundsEachSumOnceAndAnswersEveryFigure)
{
    // The two K_20 add up to 46.50 and give 47, where rounding row by row would give 23 + 23 = 46.
    // The FP row must stay out of the sums, or P_20 would be far above that. -2.50 becomes -3, so
    // a half goes away from zero.
    const auto completed = complete("<SprzedazWiersz><K_19>100.25</K_19><K_20>23.25</K_20></SprzedazWiersz>"
                                    "<SprzedazWiersz><K_19>100.24</K_19><K_20>23.25</K_20></SprzedazWiersz>"
                                    "<SprzedazWiersz><TypDokumentu>FP</TypDokumentu><K_20>999</K_20></SprzedazWiersz>"
                                    "<ZakupWiersz><K_43>20.00</K_43><K_45>-2.50</K_45></ZakupWiersz>");
    ASSERT_EQ(refusal_text(completed), "");

    const auto lines = *read_keyed_lines(InputFile::read(answer));
    // IsSupersetOf lets further lines pass, so the count of 69 is what catches a line too many or
    // one left out.
    EXPECT_THAT(lines, SizeIs(4 + 60 + 4 + 1));
    // P_48 adds the rounded boxes: 40 + 20 - 3 = 57. The 47 of P_20 is less than that, so P_51
    // stops at 0 and the rest, 57 - 47 = 10, goes to P_53, P_62 and NADPLATA.
    EXPECT_THAT(lines, IsSupersetOf(std::vector<KeyedLine>{{"ROK", "2025"},
                                                           {"MIESIAC", "3"},
                                                           {"TYP", "M"},
                                                           {"P_19", "200"},
                                                           {"P_20", "47"},
                                                           {"P_39", "40"},
                                                           {"P_45", "-3"},
                                                           {"P_48", "57"},
                                                           {"P_51", "0"},
                                                           {"P_53", "10"},
                                                           {"P_62", "10"},
                                                           {"NADPLATA", "10"}}));
    // The declaration goes in straight after the head and before Ewidencja, while the source file
    // keeps its text.
    EXPECT_TRUE(read_file(*completed).startsWith(marked_utf8(head + "\t<Deklaracja>")));
    EXPECT_FALSE(read_file(path).contains("Deklaracja"));
    // A file that already has its declaration is refused, so a completion cannot be run on its own
    // result.
    EXPECT_THAT(refusal_text(complete_return("QAL_DEC_M22", folder.path(), *completed)), HasText("zawiera już"));
}

TEST(VatReturn, TotalsTakeTheBoxesThatTheFormNames)
{
    // Every box gets its own power of two, so that a total shows which ones went into it.
    const auto figure = [](int box) { return qint64(1) << (box - 10); };
    // Box 10 stands for 1 and box 47 for 2^37, so two different sets of boxes cannot share a
    // total.
    const auto sum = [&](std::initializer_list<int> boxes) {
        return std::transform_reduce(boxes.begin(), boxes.end(), qint64(0), std::plus(), figure);
    };
    RecordSums sums;
    // Box 46 goes in negative, since a positive one is refused. That is why figure(46) is
    // subtracted in the last total.
    for (int box = 10; box <= 47; ++box)
        sums[box] = Amount::whole(box == 46 ? -figure(box) : figure(box));

    // Box 39 comes in by two ways with one value, 2^29. Counted twice it would make 2^30, the bit
    // of box 40, and box 48 would not match.
    const Boxes boxes = *fill_return(sums, Zloty::whole(figure(39)));
    EXPECT_EQ(boxes.at(37).units(), sum({10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31}));
    EXPECT_EQ(boxes.at(38).units(), sum({16, 18, 20, 24, 26, 28, 30, 32, 33, 34}) - sum({35, 36}));
    EXPECT_EQ(boxes.at(48).units(), sum({39, 41, 43, 44, 45, 47}) - figure(46));
}

TEST_F(Completion, GivesAReasonAndNoAnswerWhenNoValidReturnCanBeMade)
{
    EXPECT_THAT(refusal_text(complete("", "QAL_DEC_M23")), HasText("Nieznany tryb"));
    EXPECT_THAT(refusal_text(complete("", "QAL_DEC_K22")), HasText("nie pasuje"));
    EXPECT_THAT(refusal_text(complete("<ZakupWiersz><K_46>5</K_46></ZakupWiersz>")), HasText("P_46"));
    EXPECT_THAT(refusal_text(complete("<ZakupWiersz><K_47>-5</K_47></ZakupWiersz>")), HasText("P_47"));
    EXPECT_THROW((void)complete("<ZakupWiersz><K_43>5 zł</K_43></ZakupWiersz>"), Error);
    EXPECT_THROW((void)complete("<ZakupWiersz>"), Error);
    // Comes after the other cases, so that none of them can fail for want of this file instead of
    // for its own reason.
    remove_file(folder.filePath("DEC_NDPL.TXT"));
    EXPECT_THROW((void)complete(""), Error);
    // The one file left is plik.xml: a failed run may leave neither an answer nor a completed
    // copy.
    EXPECT_THAT(list_files(folder.path()), SizeIs(1));
}

TEST_F(Completion, AFileThatIsNoRecordOfVatIsRefusedAtItsLine)
{
    struct Case {
        QByteArray body;
        FilePart part;
        qint64 number;
    };
    const QByteArray rows = "<Naglowek><Rok>2025</Rok><Miesiac>03</Miesiac></Naglowek>\n<Ewidencja>\n";
    for (const Case& each : {
             Case{"<JPK>\n" + rows + "<ZakupWiersz><K_43>5 zł</K_43></ZakupWiersz>\n</Ewidencja></JPK>", FilePart::line,
                  4},
             Case{"<JPK>\n" + rows + "<ZakupWiersz>\n\n", FilePart::line, 6},
             Case{"<JPK><Naglowek><Rok>2025</Rok></Naglowek></JPK>", FilePart::file, 0},
         }) {
        // The text is handed over directly and nothing is written to `path`, which is just the
        // name that the refusal has to repeat. The bad amount that makes complete() throw is a
        // refusal at this level.
        const auto read = read_records({path, each.body});
        ASSERT_FALSE(read) << each.body.toStdString();
        EXPECT_EQ(std::tie(read.refusal().path, read.refusal().part, read.refusal().number),
                  std::tuple(path, each.part, each.number))
            << qPrintable(read.refusal().text());
    }
}

} // namespace
} // namespace qal::qv_jpk
