/*
 * Writes a table as XML in code page 1250, one element per row and in it one per field, and reads
 * such a file back into named columns. When reading, `read_xml_table` finds the root element and
 * `read_row` takes each row beneath it, both moving the same reader. Values come back as trimmed
 * text, whatever their type was when written.
 */
#include "platform/files/xml_table.h"

#include "platform/files/files.h"
#include "platform/values/code_page.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qal {
namespace {

// Must agree with the encoding that `write_xml_table` names in its declaration.
constexpr CodePage xml_page = CodePage::windows_1250;

QString plain_text(const Value& value)
{
    if (const auto* date = std::get_if<Date>(&value))
        return date->iso();
    if (const auto* time = std::get_if<DateTime>(&value))
        return time->iso();
    return as_text(value);
}

/// A character that the code page lacks is written by its number; one that XML forbids is dropped.
QByteArray escaped(const QString& text)
{
    QByteArray bytes;
    // Whole code points, not UTF-16 halves, so that a character beyond U+FFFF becomes one number.
    // The markup characters are already replaced at this point.
    for (const char32_t code : text.toHtmlEscaped().toUcs4()) {
        // The carriage return is among the dropped ones, so a Windows line break within a value
        // becomes a bare line feed.
        if (code < ' ' && code != '\t' && code != '\n')
            continue;
        // Past ASCII, `encode` giving "?" means that the page lacks the character, as a real
        // question mark never gets that far. "ą" becomes the byte 0xB9; codes 0x80 to 0x9F go by
        // number.
        if (code < 0x80)
            bytes += static_cast<char>(code);
        else if (const QByteArray byte = encode(QString::fromUcs4(&code, 1), xml_page); code >= 0xA0 && byte[0] != '?')
            bytes += byte;
        else
            bytes += "&#" + QByteArray::number(code) + ';';
    }
    return bytes;
}

/// Qt reads only the Unicode encodings by itself.
void load(QXmlStreamReader& reader, const QByteArray& bytes)
{
    static const QRegularExpression declared(R"(^<\?xml[^>]*encoding\s*=\s*["'](windows-|cp)1250)",
                                             QRegularExpression::CaseInsensitiveOption);
    if (declared.match(QString::fromLatin1(bytes.left(200))).hasMatch())
        reader.addData(decode(bytes, xml_page));
    else
        reader.addData(bytes);
}

// Starts on the row's start tag and ends on its end tag. The order of elements does not matter:
// one without a column is skipped with all it holds, a column without an element keeps its default
// value, and a repeated element overwrites the earlier one.
std::vector<Value> read_row(QXmlStreamReader& reader, const DataTable& table)
{
    std::vector<Value> row(table.fields.size());
    while (reader.readNextStartElement()) {
        if (const int column = table.column_of(reader.name()); column >= 0)
            row[column] = reader.readElementText().trimmed();
        else
            reader.skipCurrentElement();
    }
    return row;
}

} // namespace

void write_xml_table(const QString& path, const QString& row_name, const TableView& table)
{
    // Row and field names go into the tags as they are, so they must be valid XML names in ASCII.
    const QByteArray row_tag = row_name.toLatin1();
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n<dane>\r\n";
    for (size_t row = 0; row < table.size(); ++row) {
        xml += "\t<" + row_tag + ">\r\n";
        for (size_t column = 0; column < table.fields().size(); ++column) {
            const QByteArray tag = table.fields()[column].name.toLatin1();
            xml += "\t\t<" + tag + '>' + escaped(plain_text(table.at(row, column))) + "</" + tag + ">\r\n";
        }
        xml += "\t</" + row_tag + ">\r\n";
    }
    // The file is replaced only once the whole document has been put together.
    replace_file(path, xml + "</dane>\r\n");
}

Read<DataTable> read_xml_table(const InputFile& source, const QString& row_name, const QStringList& field_names)
{
    DataTable table;
    // The order of the names fixes the column indexes that `read_row` fills, so the fields must be
    // set before any row is read.
    for (const QString& name : field_names)
        table.fields.push_back({name, FieldType::memo});

    QXmlStreamReader reader;
    load(reader, source.bytes);
    // Stops at the root element, whose name is not checked. A document type before it is refused.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        if (reader.isDTD())
            reader.raiseError();
    }
    while (reader.readNextStartElement()) {
        if (reader.name().compare(row_name, Qt::CaseInsensitive) == 0) {
            // One place for each row, at the same index; noted before `read_row` moves the reader
            // on.
            table.places.push_back(reader.lineNumber());
            table.rows.push_back(read_row(reader, table));
        } else if (reader.name() == u"schema")
            reader.skipCurrentElement();
        else
            reader.raiseError();
    }
    // Reads past the root's end, so that damage after the last row is noticed too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return Unreadable{source.path,
                          QString("Plik XML jest uszkodzony lub ma inną budowę (wiersz %1)").arg(reader.lineNumber()),
                          FilePart::line, reader.lineNumber()};
    return table;
}

// For callers that want an exception instead of an `Unreadable`.
DataTable read_xml_table(const QString& path, const QString& row_name, const QStringList& field_names)
{
    return read_xml_table(InputFile::read(path), row_name, field_names).or_throw();
}

} // namespace qal
