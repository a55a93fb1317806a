/*
 * Checks the text that tells how many journal lines carry a document number beginning with what
 * was typed.
 */
#include "posting/line_entry.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

using LineEntry = BookTest;

TEST_F(LineEntry, LinesOfADocumentNumberAreCountedUpToALimitWithoutTheDeletedOnes)
{
    Zapis line;
    line.dokument = "FV/1";
    Transaction transaction = book.write();
    const RecordNo first = book.insert(ZAPISY, line);
    line.dokument = "FV/2";
    // With the FV/1 line this makes 1001 matches for FV/, one above the limit; removing that line
    // leaves exactly 1000.
    for (int count = 0; count < most_lines_counted; ++count)
        book.insert(ZAPISY, line);
    transaction.commit();

    EXPECT_EQ(document_lines_text(book, "FV/"), "Dokument: [FV/] ilość dekretów: ponad 1000");
    book.remove(ZAPISY, first);
    EXPECT_EQ(document_lines_text(book, "FV/"), "Dokument: [FV/] ilość dekretów: 1000");
    EXPECT_EQ(document_lines_text(book, "FV/1"), "");
}

} // namespace
} // namespace qal
