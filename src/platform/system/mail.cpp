#include "platform/system/mail.h"

#include "platform/values/error.h"

#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>

namespace qal {
namespace {

/// A line break would start another header, and Thunderbird separates its fields by a control character.
QString one_line(QString text)
{
    std::ranges::replace_if(
        text, [](QChar character) { return character < ' '; }, ' ');
    return text;
}

/// Thunderbird has no escape for an apostrophe within quotes, so the typographic one stands in for it.
QString compose_field(const QString& name, const QString& value)
{
    return name + "='" + one_line(value).replace('\'', u'’') + '\'';
}

/// A comma would make two attachments of one; in a file address it is encoded.
QString attachment_reference(const QString& path)
{
    const bool plain = !path.contains('\'') && !path.contains(',') && path == one_line(path);
    return plain ? path : "file://" + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

QByteArray header_text(const QString& text)
{
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray mime_part(const QByteArray& boundary, const QByteArray& headers, const QByteArray& content)
{
    constexpr qsizetype line_length = 76;
    QByteArray part = "--" + boundary + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (qsizetype start = 0; start < encoded.size(); start += line_length)
        part += encoded.mid(start, line_length) + "\r\n";
    return part;
}

QByteArray attachment_part(const QByteArray& boundary, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorKind::denied, "Nie można odczytać załącznika", path);
    return mime_part(boundary,
                     "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename*=UTF-8''" +
                         QUrl::toPercentEncoding(QFileInfo(path).fileName()) + "\r\n",
                     file.readAll());
}

QByteArray draft(const Mail& mail)
{
    // No line of base64 begins with a dash, so a fixed boundary is safe.
    const QByteArray boundary = "next-part";
    QByteArray text = "X-Unsent: 1\r\nTo: " + one_line(mail.to).toUtf8() + "\r\nSubject: " + header_text(mail.subject) +
                      "\r\nImportance: normal\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" +
                      boundary + "\"\r\n\r\n";
    text += mime_part(boundary, "Content-Type: text/html; charset=UTF-8\r\n", mail.html.toUtf8());
    if (!mail.attachment.isEmpty())
        text += attachment_part(boundary, mail.attachment);
    return text + "--" + boundary + "--\r\n";
}

} // namespace

Command thunderbird_command(const QString& program, const Mail& mail)
{
    QStringList fields{compose_field("to", mail.to), compose_field("subject", mail.subject),
                       compose_field("body", QString(mail.html).replace('\'', "&#39;"))};
    if (!mail.attachment.isEmpty())
        fields << compose_field("attachment", attachment_reference(mail.attachment));
    return {program, {"-compose", fields.join(',')}};
}

QString write_mail_draft(const Mail& mail)
{
    const QByteArray text = draft(mail);
    QTemporaryFile file(QDir::temp().filePath("wiadomosc-XXXXXX.eml"));
    if (!file.open() || file.write(text) != text.size() || !file.flush())
        throw Error(ErrorKind::io, "Nie można zapisać wiadomości", file.fileTemplate());
    // The mail program reads the draft in its own time.
    file.setAutoRemove(false);
    return file.fileName();
}

} // namespace qal
