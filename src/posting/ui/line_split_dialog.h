#pragma once

#include "platform/values/row.h"

namespace qal {

struct Context;
class PostingFile;

/// Lets the user spread a line of the file over further lines; false when the file was left as it was.
bool deks_kst(Context& context, PostingFile& file, RecordNo line);

} // namespace qal
