#include "jpk/audit_file.h"

#include "jpk/companion_config.h"
#include "jpk/header.h"
#include "jpk/ledger_sections.h"
#include "jpk/register_sections.h"
#include "platform/files/files.h"
#include "platform/files/keyed_lines.h"
#include "platform/files/paths.h"

#include <QFileInfo>

namespace qal {

namespace {

Result<JpkDocument> assemble(const Book& book, const JpkJob& job)
{
    const Transaction reading = book.read();
    JpkDocument document = pole_head(job);
    const auto written = job.kind == JpkKind::kr ? write_ledger_sections(book, job.month, document)
                                                 : write_register_sections(book, job, document);
    if (!written)
        return written.refusal();
    document.xml.close();
    return document;
}

QString file_name(const JpkJob& job)
{
    return QString("JPK-%1_%2_%3_%4.xml")
        .arg(kind_code(job.kind), job.first_day().compact(), job.last_day().compact(), job.created.compact());
}

} // namespace

Result<AuditFile> pole_kr(const Book& book, const JpkJob& job, const QString& folder)
{
    const auto document = assemble(book, job);
    if (!document)
        return document.refusal();

    AuditFile file{path_in(folder, file_name(job)), document->xml.text(), document->summary};
    const QByteArray bytes = marked_utf8(file.text);
    const QString archive = jpk_archive(book);
    const auto wrote = [&](const QString& path) { file.written << QFileInfo(path).absoluteFilePath(); };
    try {
        replace_file(file.path, bytes);
        wrote(file.path);
        make_folder(archive);
        replace_file(path_in(archive, file_name(job)), bytes);
        wrote(path_in(archive, file_name(job)));
        if (is_v7(job.kind) && job.with_return) {
            pole_gen_config(path_in(folder, "JPK.CONFIG"), job.company, archive);
            wrote(path_in(folder, "JPK.CONFIG"));
        }
    } catch (const Error& error) {
        return write_failure(error);
    }
    return file;
}

QString jpk_archive(const Book& book)
{
    return book.file("pliki_jpk");
}

Refusal write_failure(const Error& error)
{
    return {error.text(), "Nie da się zapisać pliku", "p_pth"};
}

} // namespace qal
