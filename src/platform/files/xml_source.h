#pragma once

#include <QByteArray>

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

} // namespace qal
