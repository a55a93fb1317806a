/*
 * Reads records out of XML files that other programs wrote. `xml_records` walks the tokens and, at
 * the start tag of a record, lends its reader to `read_record`, which returns it standing on the
 * matching end tag. Trouble is raised on the reader itself: that ends both loops, and the check at
 * the end turns it into an `Unreadable`.
 */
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
    // Dashes and underscores are dropped first, so "ISO-8859-2" and "iso_8859_2" both compare as
    // "iso88592".
    const QString name = encoding.toLower().remove(u'-').remove(u'_');
    if (name == u"windows1250" || name == u"cp1250" || name == u"x-cp1250")
        return CodePage::windows_1250;
    if (name == u"iso88592" || name == u"latin2" || name == u"l2")
        return CodePage::iso_8859_2;
    if (name == u"ibm852" || name == u"cp852" || name == u"852")
        return CodePage::latin_852;
    return std::nullopt;
}

// Raised as a custom error, so this text, with the entity's name, is what `xml_records` reports.
void refuse_entity(QXmlStreamReader& reader)
{
    reader.raiseError(QString("encja \"%1\" nie jest określona w pliku").arg(reader.name()));
}

/// Reads the record whose start tag the reader has just passed, up to its end tag.
XmlRecord read_record(QXmlStreamReader& reader, QStringView item_name)
{
    // An element open within the record. Its text may arrive in several pieces, so it is gathered
    // here until the end tag, when it is also known whether the element held others.
    struct Open {
        QString name;
        QString text;
        bool has_children = false;
    };
    XmlRecord record;
    std::vector<Open> open;
    // Set while an item is open; values then go to it and not to the record.
    std::optional<XmlValues> item;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.empty())
                open.back().has_children = true;
            open.push_back({reader.name().toString(), {}});
            if (!item_name.isEmpty() && open.back().name == item_name && !item)
                item.emplace();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back().text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            refuse_entity(reader);
            break;
        case QXmlStreamReader::EndElement:
            // With nothing open inside, this end tag is the record's own.
            if (open.empty())
                return record;
            // Comes before the test for children, so that an item without any is still an item and
            // not a value. For values `try_emplace` keeps the first: of two elements "nr" with 1
            // and 2, 1 stays.
            if (item && open.back().name == item_name) {
                record.items.push_back(std::move(*item));
                item.reset();
            } else if (!open.back().has_children) {
                (item ? *item : record.values).try_emplace(open.back().name, open.back().text);
            }
            open.pop_back();
            break;
        default:
            break;
        }
    }
    // Reached only when the input ends or fails inside the record; `xml_records` then drops what
    // was gathered if the reader has an error.
    return record;
}

bool is_utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Must be a `QString`: the decoder does its work only when its result is converted, and
    // `hasError` knows nothing before that.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

void load_xml(QXmlStreamReader& reader, const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        R"(^(?:\x{00EF}\x{00BB}\x{00BF})?\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])");
    // Read as Latin-1, each byte is one character, which is why the pattern spells the UTF-8 byte
    // order mark as three.
    const auto declared = declaration.match(QString::fromLatin1(bytes.left(200)));
    if (declared.hasMatch()) {
        if (const auto page = polish_page(declared.captured(1))) {
            reader.addData(decode(bytes, *page));
            return;
        }
    } else if (!bytes.startsWith("\xFE\xFF") && !bytes.startsWith("\xFF\xFE") && !is_utf8(bytes)) {
        // UTF-16 is told by its byte order mark beforehand, since it would fail the UTF-8 test and
        // be taken for code page 1250.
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

Read<std::vector<XmlRecord>> xml_records(const InputFile& source, QStringView record, QStringView item)
{
    QXmlStreamReader reader;
    load_xml(reader, source.bytes);
    std::vector<XmlRecord> records;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            refuse_entity(reader);
        // Asked at this token because Qt lists the entity declarations only while the reader
        // stands on the document type.
        if (token == QXmlStreamReader::DTD && declares_outside_entity(reader))
            reader.raiseError("plik odwołuje się do encji z innego pliku, której nie czytamy");
        if (token == QXmlStreamReader::StartElement && reader.name() == record) {
            // Taken before `read_record`, which moves the reader on to the end tag.
            const qint64 line = reader.lineNumber();
            records.push_back(read_record(reader, item));
            records.back().line = line;
        }
    }
    // An error anywhere discards the records already read. Only the messages raised here are
    // passed on; Qt's own give way to a general one.
    if (reader.hasError())
        return Unreadable::at(source, FilePart::line, reader.lineNumber(),
                              reader.error() == QXmlStreamReader::CustomError
                                  ? reader.errorString()
                                  : "plik XML jest uszkodzony lub ma inną budowę");
    return records;
}

} // namespace qal
