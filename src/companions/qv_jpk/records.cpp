/*
 * Reads a JPK_V7 file in one forward pass and reduces its rows to one sum per K_ number. The
 * functions share a single XML reader, and each leaves it at the end tag of the element it was
 * given, which the caller's loop relies on. An error raised at any depth ends all the loops and is
 * reported once, at the end of `read_records`.
 */
#include "companions/qv_jpk/records.h"

#include "platform/values/error.h"

#include <QXmlStreamReader>

namespace qal::qv_jpk {

namespace {

void read_header(QXmlStreamReader& xml, Records& records)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"KodFormularza")
            records.form_code = xml.attributes().value("kodSystemowy").toString();

        // The form code's element also reaches the final `else`, which skips it; its attribute had
        // to be read before the reader moved on.
        if (xml.name() == u"Rok")
            records.month.year = leading_int(xml.readElementText());
        else if (xml.name() == u"Miesiac")
            records.month.month = leading_int(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
}

void add_row(QXmlStreamReader& xml, RecordSums& sums)
{
    // The schemas put the document's type before its amounts.
    bool counted = true;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText();
        if (name == u"TypDokumentu" && text == u"FP")
            counted = false;
        // The flag holds for the rest of the row only, so the next row counts again.
        if (!counted || !name.startsWith(u"K_"))
            continue;

        // "K_19" adds to entry 19. A value that is no amount becomes a reader error, which keeps
        // the line for the message.
        if (const auto amount = parse_number(text, Amount::places))
            sums[leading_int(name.mid(2))] += Amount(*amount);
        else
            xml.raiseError(name);
    }
}

void read_rows(QXmlStreamReader& xml, RecordSums& sums)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"SprzedazWiersz" || xml.name() == u"ZakupWiersz")
            add_row(xml, sums);
        else
            xml.skipCurrentElement();
    }
}

} // namespace

Read<Records> read_records(const InputFile& file)
{
    Records records;
    bool has_rows = false;
    QXmlStreamReader xml(file.bytes);
    if (xml.readNextStartElement() && !xml.prefix().isEmpty())
        records.prefix = xml.prefix().toString() + u':';

    while (xml.readNextStartElement()) {
        records.has_return |= xml.name() == u"Deklaracja";
        has_rows |= xml.name() == u"Ewidencja";
        if (xml.name() == u"Naglowek")
            read_header(xml, records);
        else if (xml.name() == u"Ewidencja")
            read_rows(xml, records.sums);
        else
            xml.skipCurrentElement();
    }

    // Checked first, because a file that breaks off early may also lack its rows, and the line
    // number says more.
    if (xml.hasError()) {
        const qint64 line = xml.lineNumber();
        return Unreadable{file.path, QString("Plik JPK jest uszkodzony (wiersz %1)").arg(line), FilePart::line, line};
    }
    // An `Ewidencja` without rows is accepted and gives empty sums.
    if (!has_rows || !records.month.is_valid())
        return Unreadable{file.path, "To nie jest plik JPK_V7 z ewidencją"};
    return records;
}

} // namespace qal::qv_jpk
