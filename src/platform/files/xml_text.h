#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace qal {

/// The name of an element, from a literal or a text, taken without a copy: a long file has millions of them.
class XmlName {
public:
    XmlName(const char* name) : latin1_(name) {}
    XmlName(const QString& name) : text_(name) {}

    /// Whether the name brings its own prefix.
    bool is_prefixed() const { return latin1_.isNull() ? text_.contains(u':') : latin1_.contains(u':'); }
    void append_to(QString& text) const { latin1_.isNull() ? text.append(text_) : text.append(latin1_); }
    QString text() const { return latin1_.isNull() ? text_.toString() : QString(latin1_); }

private:
    QLatin1StringView latin1_;
    QStringView text_;
};

/// An XML text with one element per line, CR LF and TAB indents. Values and attributes go in as they are given,
/// so the caller escapes or filters them.
class XmlText {
public:
    /// Elements carry `prefix` ("tns:" or nothing) unless they bring their own; the first stands `depth` TABs deep.
    explicit XmlText(QString prefix = {}, int depth = 0) : prefix_(std::move(prefix)), depth_(depth) {}

    /// The XML declaration, for UTF-8.
    void declaration();
    /// A start tag; what follows stands one TAB deeper.
    void open(XmlName name, const QString& attributes = {});
    /// The start tag of a wrapper, at the margin; what follows stands one TAB deep.
    void open_at_margin(XmlName name, const QString& attributes = {});
    /// The end tag of the innermost open element.
    void close();
    /// An element with its value.
    void element(XmlName name, const QString& value, const QString& attributes = {});
    /// The same, but nothing for an empty value.
    void optional(XmlName name, const QString& value);

    /// Everything written so far.
    const QString& text() const { return text_; }
    /// Hands over everything written so far and forgets it, so that a long text can go to a file piece by piece.
    QString take_text()
    {
        QString taken = std::exchange(text_, {});
        text_.reserve(taken.capacity());
        return taken;
    }

private:
    struct OpenElement {
        QString name;
        int tabs;
    };

    int depth() const { return open_.empty() ? depth_ : open_.back().tabs + 1; }
    void open_at(int tabs, XmlName name, const QString& attributes);
    void start_tag(int tabs, XmlName name, const QString& attributes);
    void end_tag(XmlName name);
    void append_name(XmlName name);

    QString prefix_;
    int depth_;
    std::vector<OpenElement> open_;
    QString text_;
};

} // namespace qal
