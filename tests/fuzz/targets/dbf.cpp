#include "platform/files/dbf.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "shell/tables/posting_files.h"

using namespace qal;

// A table of another program and, after a line "=====", its memo file.
QAL_FUZZ_TARGET(dbf)
{
    const auto parts = fuzz::pieces(input, 2);
    const QString table = fuzz::as_file("OBCE.DBF", parts[0]);
    const QString memos = fuzz::scratch() + "/OBCE.FPT";
    if (parts[1].isEmpty())
        remove_file(memos);
    else
        fuzz::as_file("OBCE.FPT", parts[1]);
    const auto read = read_dbf(InputFile::read(table));
    if (read)
        (void)read->as<Dekret>(InputFile{table, {}}, FilePart::record);
}
