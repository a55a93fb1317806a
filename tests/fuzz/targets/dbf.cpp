#include "platform/files/dbf.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "shell/tables/posting_files.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

using namespace qal;

namespace {

/// The table read from its file a few records at a time must be the one read whole, or refused alike.
void same_when_read_as_it_comes(const QString& path, const Read<DbfTable>& whole)
{
    auto records = DbfRecords::open(path);
    std::vector<std::vector<Value>> rows;
    while (records && !records->at_end()) {
        auto batch = records->next(3);
        if (!batch) {
            records = batch.refusal();
            break;
        }
        std::ranges::move(batch->rows, std::back_inserter(rows));
    }
    if (bool(records) != bool(whole) ||
        (whole ? rows != whole->rows : records.refusal().text() != whole.refusal().text()))
        throw std::logic_error("the table read as it comes differs from the one read whole");
}

} // namespace

// A table of another program and, after a line "=====", its memo file, under the names of both kinds of memo file.
QAL_FUZZ_TARGET(dbf)
{
    const auto parts = fuzz::pieces(input, 2);
    const QString table = fuzz::as_file("OBCE.DBF", parts[0]);
    for (const char* memos : {"OBCE.FPT", "OBCE.DBT"}) {
        if (parts[1].isEmpty())
            remove_file(fuzz::scratch() + '/' + memos);
        else
            fuzz::as_file(memos, parts[1]);
    }
    const auto read = read_dbf(InputFile::read(table));
    same_when_read_as_it_comes(table, read);
    if (read)
        (void)read->as<Dekret>(InputFile{table, {}}, FilePart::record);
}
