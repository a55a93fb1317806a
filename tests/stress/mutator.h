#pragma once

#include "stress/effort.h"

#include <QByteArray>

namespace qal::stress {

/// A sound input with a few things wrong: bytes, numbers and whole lines changed, repeated, moved or cut off.
QByteArray mutated(QByteArray input, Dice& dice);

} // namespace qal::stress
