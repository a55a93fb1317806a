#include "jpk/audit_file.h"

#include "jpk/companion_config.h"
#include "jpk/header.h"
#include "jpk/ledger_sections.h"
#include "jpk/register_sections.h"
#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "platform/files/paths.h"

#include <QFileInfo>

#include <deque>

namespace qal {

namespace {

/// A failure to write one of the files, told apart from a failure of the book on its way out of the sections.
struct WriteFailure {
    Error error;
};

template <class Work>
void writing(Work work)
{
    try {
        work();
    } catch (const Error& error) {
        throw WriteFailure{error};
    }
}

/// The file in the user's folder and its copy in the archive, written together. They are opened when the first
/// piece comes, which for a short file is when it is whole, so that a refusal leaves no trace.
class Copies {
public:
    Copies(QString path, QString archive, QString name)
        : path_(std::move(path)), archive_(std::move(archive)), name_(std::move(name))
    {
    }

    void write(std::string_view bytes)
    {
        writing([&] {
            if (files_.empty())
                open();
            for (FileReplacement& file : files_)
                file.write(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        });
    }

    void commit()
    {
        // Both are handed over whole before either replaces its old file, so that a disk that fills up as the archive's
        // copy is finished does not leave the folder's file replaced and the action reported failed.
        writing([&] {
            for (FileReplacement& file : files_)
                file.flush();
            for (FileReplacement& file : files_)
                file.commit();
        });
    }

    QString archived() const { return path_in(archive_, name_); }

private:
    void open()
    {
        files_.emplace_back(path_).write(byte_order_mark);
        make_folder(archive_);
        files_.emplace_back(archived()).write(byte_order_mark);
    }

    const QString path_;
    const QString archive_;
    const QString name_;
    std::deque<FileReplacement> files_;
};

Result<QString> assemble(const Book& book, const JpkJob& job, Copies& copies)
{
    const Transaction reading = book.read();
    JpkDocument document = pole_head(job);
    document.output = [&](std::string_view piece) { copies.write(piece); };
    const auto written = job.kind == JpkKind::kr ? write_ledger_sections(book, job.month, document)
                                                 : write_register_sections(book, job, document);
    if (!written)
        return written.refusal();
    document.xml.close();
    copies.write(document.xml.bytes());
    return document.summary;
}

QString full_path(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

QString file_name(const JpkJob& job)
{
    return QString("JPK-%1_%2_%3_%4.xml")
        .arg(kind_code(job.kind), job.first_day().compact(), job.last_day().compact(), job.created.compact());
}

} // namespace

Result<WrittenAuditFile> write_audit_file(const Book& book, const JpkJob& job, const QString& folder)
{
    const QString path = path_in(folder, file_name(job));
    Copies copies(path, jpk_archive(book), file_name(job));
    try {
        const auto summary = assemble(book, job, copies);
        if (!summary)
            return summary.refusal();
        copies.commit();
        WrittenAuditFile file{path, *summary, {full_path(path), full_path(copies.archived())}};
        if (is_v7(job.kind) && job.with_return) {
            const QString config = path_in(folder, "JPK.CONFIG");
            writing([&] { pole_gen_config(config, job.company, jpk_archive(book)); });
            file.written << full_path(config);
        }
        return file;
    } catch (const WriteFailure& failure) {
        return write_failure(failure.error);
    }
}

Result<AuditFile> pole_kr(const Book& book, const JpkJob& job, const QString& folder)
{
    const auto file = write_audit_file(book, job, folder);
    if (!file)
        return file.refusal();
    return AuditFile{file->path, unmarked_utf8(read_file(file->path)), file->summary, file->written};
}

QString jpk_archive(const Book& book)
{
    return book.file("pliki_jpk");
}

Refusal write_failure(const Error& error)
{
    return {error.text(), "Nie da się zapisać pliku", &ServedCompany::foa_folder};
}

} // namespace qal
