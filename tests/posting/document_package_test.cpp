/*
 * Reads document packages and checks what a refusal says: the part at fault, its line number and
 * the file name. The reader that is given bytes returns the refusal, whereas the one given a path
 * throws an Error with the same text.
 */
#include "file_samples.h"

#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "posting/document_package.h"
#include "support/book_test.h"

namespace qal {
namespace {

class PackageReading : public BookTest {
protected:
    // The bytes stay in memory; the path only names them until a test writes the file itself.
    InputFile package(const QString& text) const
    {
        return {root.filePath("FS250314.cQAL"), encode(text, CodePage::windows_1250)};
    }
};

TEST_F(PackageReading, ANumberTooWideIsRefusedAtItsLineAndNoDocumentIsKept)
{
    gen_cQAL({file_line("1", "130", "WN", 1_zl), file_line("2", "130", "WN", 2_zl)}, root.filePath("FS250314.cQAL"));
    const QString whole = decode(read_file(root.filePath("FS250314.cQAL")), CodePage::windows_1250);
    // The line number is the count of line feeds before the key, plus one.
    const qint64 line = whole.left(whole.indexOf("<#kwota=2.00")).count(u'\n') + 1;

    // Proves that the package reads well before one number is spoilt, so the refusal below comes
    // from that number.
    EXPECT_EQ(read_package(package(whole))->size(), 2u);

    const InputFile spoilt = package(QString(whole).replace("<#kwota=2.00", "<#kwota=12345678901234567890"));
    const auto read = read_package(spoilt);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.refusal().part, FilePart::line);
    EXPECT_EQ(read.refusal().number, line);
    EXPECT_THAT(read.refusal().text(), HasText(QString("Błąd w wierszu %1: ").arg(line)));
    EXPECT_THAT(read.refusal().text(), HasText("FS250314.cQAL"));

    replace_file(spoilt.path, spoilt.bytes);
    EXPECT_THAT([&] { read_package(spoilt.path); },
                testing::Throws<Error>(testing::Property(&Error::text, read.refusal().text())));
}

TEST_F(PackageReading, AFileThatIsNoPackageIsRefusedAsAWhole)
{
    const auto read = read_package(package("konto;kwota\n130;1,00\n"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.refusal().part, FilePart::file);
    EXPECT_EQ(read.refusal().message, "To nie jest pakiet dokumentów.");
}

} // namespace
} // namespace qal
