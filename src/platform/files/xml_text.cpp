#include "platform/files/xml_text.h"

namespace qal {

void XmlText::declaration()
{
    text_ += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
}

void XmlText::open(XmlName name, const QString& attributes)
{
    open_at(depth(), name, attributes);
}

void XmlText::open_at_margin(XmlName name, const QString& attributes)
{
    open_at(0, name, attributes);
}

void XmlText::close()
{
    text_.resize(text_.size() + open_.back().tabs, u'\t');
    end_tag(open_.back().name);
    open_.pop_back();
}

void XmlText::element(XmlName name, const QString& value, const QString& attributes)
{
    start_tag(depth(), name, attributes);
    text_ += value;
    end_tag(name);
}

void XmlText::optional(XmlName name, const QString& value)
{
    if (!value.isEmpty())
        element(name, value);
}

void XmlText::open_at(int tabs, XmlName name, const QString& attributes)
{
    start_tag(tabs, name, attributes);
    text_ += u"\r\n";
    open_.push_back({name.text(), tabs});
}

void XmlText::start_tag(int tabs, XmlName name, const QString& attributes)
{
    text_.resize(text_.size() + tabs, u'\t');
    text_ += u'<';
    append_name(name);
    if (!attributes.isEmpty())
        text_.append(u' ').append(attributes);
    text_ += u'>';
}

void XmlText::end_tag(XmlName name)
{
    text_ += u"</";
    append_name(name);
    text_ += u">\r\n";
}

void XmlText::append_name(XmlName name)
{
    if (!name.is_prefixed())
        text_ += prefix_;
    name.append_to(text_);
}

} // namespace qal
