#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qal {

/// The name of an element, or its attributes, from a literal or a text, taken without a copy: a long file has
/// millions of them.
class XmlPiece {
public:
    XmlPiece() = default;
    XmlPiece(const char* latin1) : latin1_(latin1) {}
    XmlPiece(const QString& text) : text_(text), is_text_(true) {}

    bool is_empty() const { return is_text_ ? text_.isEmpty() : latin1_.empty(); }
    /// Whether the name brings its own prefix.
    bool is_prefixed() const { return is_text_ ? text_.contains(u':') : latin1_.find(':') != latin1_.npos; }
    void append_to(std::string& bytes) const
    {
        if (is_text_) {
            const QByteArray utf8 = text_.toUtf8();
            bytes.append(utf8.constData(), size_t(utf8.size()));
        } else {
            bytes += latin1_;
        }
    }

private:
    std::string_view latin1_;
    QStringView text_;
    bool is_text_ = false;
};

/// A value that is already UTF-8, as the book stores its texts, so that a long section goes from the book to the
/// file without a round trip through UTF-16.
struct Utf8 {
    std::string_view bytes;
};

/// The text with the characters that XML reserves written as references, and without the control characters that it
/// cannot carry at all.
QString xml_escaped(const QString& text);

/// An XML text with one element per line, CR LF and TAB indents, kept as the UTF-8 that goes to the file. Values
/// and attributes go in as they are given, so the caller escapes or filters them.
class XmlText {
public:
    /// Elements carry `prefix` ("tns:" or nothing) unless they bring their own; the first stands `depth` TABs deep.
    explicit XmlText(const QString& prefix = {}, int depth = 0) : prefix_(prefix.toStdString()), depth_(depth) {}

    /// The XML declaration, for UTF-8; a standalone document says so.
    void declaration(bool standalone = false);
    /// A start tag; what follows stands one TAB deeper.
    void open(XmlPiece name, XmlPiece attributes = {});
    /// The start tag of a wrapper, at the margin; what follows stands one TAB deep.
    void open_at_margin(XmlPiece name, XmlPiece attributes = {});
    /// The end tag of the innermost open element.
    void close();
    /// An element with its value.
    void element(XmlPiece name, const QString& value, XmlPiece attributes = {});
    void element(XmlPiece name, Utf8 value);
    /// The same, but nothing for an empty value.
    void optional(XmlPiece name, const QString& value);

    /// An empty text that goes on where this one stands, with its prefix and depth, for a part that is written apart
    /// and joined to it later with `append`.
    XmlText nested() const
    {
        XmlText text;
        text.prefix_ = prefix_;
        text.depth_ = depth();
        return text;
    }
    /// Text written apart, as by a `nested` one.
    void append(Utf8 text) { bytes_ += text.bytes; }

    /// Everything written so far.
    QString text() const { return QString::fromStdString(bytes_); }
    std::string_view bytes() const { return bytes_; }
    /// Forgets everything written so far and keeps the room, once it has gone to a file: a long text goes piece by
    /// piece.
    void forget_bytes() { bytes_.clear(); }

private:
    struct OpenElement {
        std::string name; ///< with its prefix
        int tabs;
    };

    int depth() const { return open_.empty() ? depth_ : open_.back().tabs + 1; }
    void open_at(int tabs, XmlPiece name, XmlPiece attributes);
    void start_tag(int tabs, XmlPiece name, XmlPiece attributes);
    void end_tag(XmlPiece name);
    void append_tabs(int tabs);
    void append_name(XmlPiece name);

    std::string prefix_;
    int depth_;
    std::vector<OpenElement> open_;
    std::string bytes_;
};

} // namespace qal
