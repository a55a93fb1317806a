#pragma once

#include "platform/values/date.h"
#include "shell/family_system.h"
#include "shell/settings/colours.h"
#include "shell/task_status.h"

#include <QString>

namespace qal {

/// `fun_kol_stat`: the colour of a CRM row by its status and due time at `now`: an open task red once its day has
/// passed, orange from its minute on that day, yellow earlier that day and green before it; a confirmed one cyan, a
/// deleted one grey. The family's service programs ("WUD", "MUV") show the other rows white, everyone else pale grey.
Rgb fun_kol_stat(TaskStatus status, Date termin, const QString& termin_g, FamilySystem system, DateTime now);

/// A due hour "hh:mm" against the clock's "hh:mm:ss", compared as texts with the shorter padded with blanks: less
/// than 0 once the hour has passed, which is from the first second of its minute on, 0 when they are equal and more
/// than 0 before. A blank hour has always passed, and an hour that no clock shows, such as 25:70, never does.
int against_clock(const QString& termin_g, DateTime now);

} // namespace qal
