#include "platform/files/xml_source.h"

#include "platform/values/code_page.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>

namespace qal {
namespace {

/// The code page of a declared encoding that Qt does not read by itself.
std::optional<CodePage> polish_page(const QString& encoding)
{
    const QString name = encoding.toLower().remove(u'-').remove(u'_');
    if (name == u"windows1250" || name == u"cp1250" || name == u"x-cp1250")
        return CodePage::windows_1250;
    if (name == u"iso88592" || name == u"latin2" || name == u"l2")
        return CodePage::iso_8859_2;
    if (name == u"ibm852" || name == u"cp852" || name == u"852")
        return CodePage::latin_852;
    return std::nullopt;
}

bool is_utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

void load_xml(QXmlStreamReader& reader, const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        R"(^(?:\x{00EF}\x{00BB}\x{00BF})?\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])");
    const auto declared = declaration.match(QString::fromLatin1(bytes.left(200)));
    if (declared.hasMatch()) {
        if (const auto page = polish_page(declared.captured(1))) {
            reader.addData(decode(bytes, *page));
            return;
        }
    } else if (!bytes.startsWith("\xFE\xFF") && !bytes.startsWith("\xFF\xFE") && !is_utf8(bytes)) {
        reader.addData(decode(bytes, CodePage::windows_1250));
        return;
    }
    reader.addData(bytes);
}

bool declares_outside_entity(const QXmlStreamReader& reader)
{
    for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations())
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return true;
    return false;
}

} // namespace qal
