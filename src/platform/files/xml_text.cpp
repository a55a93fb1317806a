/*
 * Builds XML as UTF-8 bytes in one growing buffer. Opening an element pushes its full name and
 * indent on a stack, from which closing takes the end tag and nested elements their depth.
 * Escaping is a separate step for the caller, since values are appended as given.
 */
#include "platform/files/xml_text.h"

namespace qal {

QString xml_escaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'&':
            escaped += u"&amp;";
            break;
        case u'<':
            escaped += u"&lt;";
            break;
        case u'>':
            escaped += u"&gt;";
            break;
        case u'"':
            escaped += u"&quot;";
            break;
        case u'\'':
            escaped += u"&apos;";
            break;
        default:
            // Below U+0020, XML 1.0 allows just these three characters, so one stray U+0001 would
            // make a parser refuse the document.
            if (character.unicode() >= 0x20 || character == u'\t' || character == u'\n' || character == u'\r')
                escaped += character;
        }
    }
    return escaped;
}

void XmlText::declaration(bool standalone)
{
    bytes_ += standalone ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                         : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
}

void XmlText::open(XmlPiece name, XmlPiece attributes)
{
    open_at(depth(), name, attributes);
}

void XmlText::open_at_margin(XmlPiece name, XmlPiece attributes)
{
    open_at(0, name, attributes);
}

// Needs an open element, since the stack is read unchecked.
void XmlText::close()
{
    const OpenElement& innermost = open_.back();
    append_tabs(innermost.tabs);
    bytes_ += "</";
    bytes_ += innermost.name;
    bytes_ += ">\r\n";
    open_.pop_back();
}

void XmlText::element(XmlPiece name, const QString& value, XmlPiece attributes)
{
    start_tag(depth(), name, attributes);
    // Nothing is added around the value, because a line break or TAB here would become part of it.
    XmlPiece(value).append_to(bytes_);
    end_tag(name);
}

void XmlText::element(XmlPiece name, Utf8 value)
{
    start_tag(depth(), name, {});
    bytes_ += value.bytes;
    end_tag(name);
}

void XmlText::optional(XmlPiece name, const QString& value)
{
    if (!value.isEmpty())
        element(name, value);
}

void XmlText::open_at(int tabs, XmlPiece name, XmlPiece attributes)
{
    start_tag(tabs, name, attributes);
    bytes_ += "\r\n";
    // The name is kept as written in the start tag: under the prefix "tns:", "Row" is stored as
    // "tns:Row", while "x:Row" stays as it is.
    std::string full = name.is_prefixed() ? std::string() : prefix_;
    name.append_to(full);
    open_.push_back({std::move(full), tabs});
}

void XmlText::start_tag(int tabs, XmlPiece name, XmlPiece attributes)
{
    append_tabs(tabs);
    bytes_ += '<';
    append_name(name);
    if (!attributes.is_empty()) {
        bytes_ += ' ';
        attributes.append_to(bytes_);
    }
    bytes_ += '>';
}

void XmlText::end_tag(XmlPiece name)
{
    bytes_ += "</";
    append_name(name);
    bytes_ += ">\r\n";
}

void XmlText::append_tabs(int tabs)
{
    bytes_.append(size_t(tabs), '\t');
}

void XmlText::append_name(XmlPiece name)
{
    if (!name.is_prefixed())
        bytes_ += prefix_;
    name.append_to(bytes_);
}

} // namespace qal
