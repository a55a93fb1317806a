#pragma once

#include "companions/de_rar_eru/taxpayer.h"

namespace qal::de_rar_eru {

/// The lines that tell of a taxpayer. The first four are those of a contractor card: two of the name, the postal code
/// with the town, and the street. Unless `bank_account` is empty, a later one says whether it is the taxpayer's.
QStringList answer_lines(const Taxpayer& taxpayer, const QString& bank_account, Date day);

} // namespace qal::de_rar_eru
