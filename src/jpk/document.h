#pragma once

#include "platform/files/xml_text.h"
#include "platform/values/text.h"

#include <functional>
#include <string_view>

namespace qal {

/// An audit file while it is being written, with the counts and sums that the user is shown beside it.
struct JpkDocument {
    XmlText xml;
    QString summary;
    /// Where the text goes piece by piece; without it the whole text stays in `xml`.
    std::function<void(std::string_view)> output = {};

    /// Adds a line to the summary.
    void report(const QString& line) { summary += line + "\r\n"; }
    /// Passes the text on to `output` once a piece of it has gathered: a month of a large journal runs to tens of
    /// megabytes, which are never held whole. Called after each row of a section.
    void spill()
    {
        if (output && xml.bytes().size() >= piece) {
            output(xml.bytes());
            xml.forget_bytes();
        }
    }
    /// Adds text written apart, by a `nested` XmlText, after all that has been written so far.
    void pass_on(std::string_view text)
    {
        if (!output)
            return xml.append(Utf8{text});
        if (!xml.bytes().empty()) {
            output(xml.bytes());
            xml.forget_bytes();
        }
        output(text);
    }

    /// How much text gathers before it goes on.
    static constexpr size_t piece = 1 << 19;
};

/// The text, or a stand-in where it is blank: the schemas take no empty element.
inline QString or_else(const QString& text, const QString& stand_in = "brak")
{
    return is_blank(text) ? stand_in : text;
}

} // namespace qal
