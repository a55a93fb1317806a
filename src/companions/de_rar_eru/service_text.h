#pragma once

#include <QJsonValue>
#include <QString>

namespace qal::de_rar_eru {

/// A text of a service's answer as one line of the answer file. A line break would shift the lines or fields after it,
/// so it becomes a space; any other control character, a NUL say, means nothing in a name or a number and is dropped.
QString service_text(const QJsonValue& value);

} // namespace qal::de_rar_eru
