/*
 * Has an external program complete a written audit file with the VAT return, passing data through
 * small text files in the audit file's folder. exchange_return looks for the program first;
 * run_companion then writes the earlier overpayment, starts the program, reads its reply and lets
 * store_return put the figures in the book. Failures come back as refusals, and an Error thrown
 * during the run is turned into one too.
 */
#include "jpk/return_exchange.h"

#include "jpk/stored_returns.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/companions.h"
#include "platform/system/program.h"
#include "platform/values/error.h"
#include "platform/values/picture.h"

#include <QFileInfo>

namespace qal {

namespace {

constexpr const char* program_name = "QV_JPK.EXE";

Refusal no_return(const QString& reason)
{
    return {reason, "Nie da się zrobić deklaracji"};
}

QString return_type(const JpkJob& job)
{
    return job.kind == JpkKind::vat7k ? "K" : "M";
}

QString hand_over_overpayment(const Book& book, const JpkJob& job, const QString& folder)
{
    // The overpayment comes from the period just before. For March 2022 a vat7k job looks at
    // December 2021, three months back, and any other kind at February 2022.
    const Month previous = job.month.plus(job.kind == JpkKind::vat7k ? -3 : -1);
    const Decimal<0> overpayment(stored_overpayment(book, previous, return_type(job)));
    const QString path = path_in(folder, "DEC_NDPL.TXT");
    write_keyed_lines(path, {{"ROK", str(previous.year, 4)},
                             {"MIESIAC", str(previous.month, 2)},
                             {"TYP", return_type(job)},
                             {"NADPLATA", overpayment.text()}});
    return path;
}

/// Where the companion puts the audit file completed with the return: beside it, its name ending "_DEKLARACJA".
QString completed_file(const QString& path)
{
    // completeBaseName drops only the last suffix, so "a.b.xml" becomes "a.b_DEKLARACJA.xml".
    const QFileInfo file(path);
    return path_in(file.absolutePath(), file.completeBaseName() + "_DEKLARACJA.xml");
}

/// The reply, which is taken away once read; one that cannot be read stays for the user to look at.
Read<std::vector<KeyedLine>> take_reply(const QString& folder)
{
    const QString path = path_in(folder, "DEC_INFO.TXT");
    // A missing file counts as an empty reply, which store_return later turns down because it has
    // no figures.
    if (!file_exists(path))
        return std::vector<KeyedLine>();
    auto reply = read_keyed_lines(InputFile::read(path));
    if (reply)
        remove_file(path);
    return reply;
}
static_assert(is_file_reader(take_reply));

Result<QStringList> run_companion(Book& book, const JpkJob& job, const QString& program, const QString& path)
{
    const QString folder = QFileInfo(path).path();
    QStringList written{QFileInfo(hand_over_overpayment(book, job, folder)).absoluteFilePath()};
    // A reply left by an earlier run has to go first, or it would be taken for this run's when the
    // program writes none.
    remove_file(path_in(folder, "DEC_INFO.TXT"));

    // A vat7k job in variant 1 gives "QAL_DEC_K21"; another kind in another variant gives
    // "QAL_DEC_M22".
    const QString mode = "QAL_DEC_" + return_type(job) + (job.v7_variant() == 1 ? "21" : "22");
    const ProgramRun run = run_program({program, {mode, job.company.foa_folder, path}, book.folder()}, no_time_limit);
    // Only a failed start is refused here. Any other end of the run is judged by the reply that it
    // left.
    if (run.end == ProgramRun::End::not_started)
        return no_return("Nie udało się uruchomić programu " + program);
    const auto reply = take_reply(folder);
    if (!reply)
        return no_return(reply.refusal().text());
    // What the program wrote as errors is added to the refusal; trimmed() removes the line break
    // when there was nothing.
    if (!store_return(book, *reply, job.created))
        return no_return(("Program QV_JPK nie zwrócił deklaracji.\n" + QString::fromUtf8(run.errors)).trimmed());
    if (const QString completed = completed_file(path); file_exists(completed))
        written << completed;
    return written;
}

} // namespace

Result<QString> find_qv_jpk(const Companions& companions, const QString& typed_folder, const Paths& paths,
                            const QString& base)
{
    return companions.find(program_name, {typed_folder, ServedCompany().foa_qv_jpk, paths, base},
                           no_return("Błędna ścieżka do QV_JPK.EXE !"));
}

Result<QStringList> exchange_return(Book& book, const JpkJob& job, const QString& path, const Companions& companions,
                                    const Paths& paths)
{
    const auto program = find_qv_jpk(companions, job.company.foa_qv_jpk, paths, book.folder());
    if (!program)
        return program.refusal();

    try {
        return run_companion(book, job, *program, path);
    } catch (const Error& error) {
        // The audit file is written by now, so the user must hear that it is only the return that failed.
        return no_return(error.text());
    }
}

} // namespace qal
