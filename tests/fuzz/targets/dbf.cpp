#include "platform/files/dbf.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "shell/tables/posting_files.h"

using namespace qal;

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
    if (read)
        (void)read->as<Dekret>(InputFile{table, {}}, FilePart::record);
}
