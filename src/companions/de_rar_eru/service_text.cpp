/*
 * Reduces a JSON value to one line of text, empty when the value is no string.
 */
#include "companions/de_rar_eru/service_text.h"

namespace qal::de_rar_eru {

QString service_text(const QJsonValue& value)
{
    QString line = value.toString().simplified();
    // Must follow simplified(): dropping a line break here would join two words.
    line.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return line;
}

} // namespace qal::de_rar_eru
