#pragma once

#include "ledger/clipboard.h"

namespace qal {

/// What the user is told of a posting clipboard without lines.
inline constexpr auto empty_clipboard_text = "Bufor jest pusty...";

/// Lets the user change and delete the lines of the posting clipboard.
void buf_edit(PostingClipboard& buf);

} // namespace qal
