#pragma once

#include "platform/files/settings.h"

namespace qal {

/// Lists a switch that its file keeps as one of two texts; any text but `on` reads as off.
inline void switch_member(SettingsMembers& member, const QString& name, bool& value, const char* on, const char* off)
{
    QString text = value ? on : off;
    member(name, text);
    value = text == on;
}

} // namespace qal
