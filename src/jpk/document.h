#pragma once

#include "platform/files/xml_text.h"
#include "platform/values/text.h"

namespace qal {

/// An audit file while it is being written, with the counts and sums that the user is shown beside it.
struct JpkDocument {
    XmlText xml;
    QString summary;

    /// Adds a line to the summary.
    void report(const QString& line) { summary += line + "\r\n"; }
};

/// The text, or a stand-in where it is blank: the schemas take no empty element.
inline QString or_else(const QString& text, const QString& stand_in = "brak")
{
    return is_blank(text) ? stand_in : text;
}

} // namespace qal
