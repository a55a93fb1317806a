/*
 * Gives one input to the package reader twice, from memory and from disk, and takes what parses on
 * to the account check.
 */
#include "fuzz/fuzz_target.h"
#include "posting/document_package.h"
#include "posting/posting_file.h"
#include "shell/book.h"

using namespace qal;

// A package of documents in tagged text.
QAL_FUZZ_TARGET(posting_package)
{
    const QString path = fuzz::as_file("FV250131.cQAL", input);
    (void)read_package(InputFile{path, input});
    auto file = PostingFile::read(path, PostingFormat::package);
    if (!file)
        return;
    const auto documents = file->documents();
    if (!documents.empty())
        file->lines_of(documents.front().key);
    // Opened before the check and never committed here, since the check may write to the shared
    // book.
    const Transaction undone = fuzz::book().write();
    file->check(fuzz::book(), DateTime::parse(u"2026.01.05 10:00:00"));
}
