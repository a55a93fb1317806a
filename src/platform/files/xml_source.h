#pragma once

#include "platform/files/reading.h"

#include <QByteArray>

#include <map>
#include <vector>

class QXmlStreamReader;

namespace qal {

/// Hands the bytes of another program's XML file to the reader in the encoding that its declaration names. Qt reads
/// the Unicode encodings itself; the Polish code pages (windows-1250, ISO-8859-2, IBM852) are decoded here. A file
/// that declares none and is no valid UTF-8 was written in code page 1250, as the programs that write without a
/// declaration do. The reader resolves no external entity, since it is given no resolver.
void load_xml(QXmlStreamReader& reader, const QByteArray& bytes);

/// Whether the document type that the reader has just passed declares an entity kept in another file. The reader
/// would leave such an entity's text out silently, so a file that relies on one cannot be read whole.
bool declares_outside_entity(const QXmlStreamReader& reader);

/// The text of the first of each element that holds no other, by its name without a namespace prefix. A CDATA
/// section is text like any other.
using XmlValues = std::map<QString, QString>;

/// What one record of another program's XML file holds: its values, and those of each of its items.
struct XmlRecord {
    XmlValues values;
    std::vector<XmlValues> items;
    qint64 line = 0; ///< of its start tag, from 1, for a reader to name where a value is wrong
};

/// The elements named `record` of the file, wherever they stand, in file order; an element named `item` within one
/// is an item of it. Refused when the file is malformed, or when it names an entity that it does not define or that
/// it keeps in another file. A file without such elements gives none.
Read<std::vector<XmlRecord>> xml_records(const InputFile& source, QStringView record, QStringView item = {});
static_assert(is_file_reader(xml_records));

} // namespace qal
