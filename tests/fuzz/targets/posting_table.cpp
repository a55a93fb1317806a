#include "fuzz/fuzz_target.h"
#include "posting/posting_file.h"
#include "shell/book.h"

using namespace qal;

namespace {

/// What review does with a file: its documents, one document's lines, and the account check, which makes the
/// accounts that the lines name.
void review(const QString& path, PostingFormat format)
{
    auto file = PostingFile::read(path, format);
    if (!file)
        return;
    const auto documents = file->documents();
    if (!documents.empty())
        (void)file->lines_of(documents.front().key);
    (void)file->first_not_dated(Date::parse(u"2025.01.31"));
    const Transaction undone = fuzz::book().write();
    file->check(fuzz::book(), DateTime::parse(u"2026.01.05 10:00:00"));
}

} // namespace

// A posting table, the DBF file of documents that another program hands over.
QAL_FUZZ_TARGET(posting_table)
{
    review(fuzz::as_file("FV250131.QAL", input), PostingFormat::table);
}
