#pragma once

#include "shell/company.h"

namespace qal {

/// Writes the file from which the companion program learns the company's data and the folder of earlier files.
void pole_gen_config(const QString& path, const ServedCompany& company, const QString& archive);

} // namespace qal
