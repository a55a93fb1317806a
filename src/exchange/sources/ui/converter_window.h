#pragma once

#include <QString>

namespace qal {

struct Context;

/// `deks_rob`, "Przygotowanie dekretów dla QAL": turns the files of outside programs into posting files in `folder`,
/// the posting-file page's folder as typed there. Modal; returns when the window closes.
void deks_rob(Context& context, const QString& folder);

} // namespace qal
