#pragma once

#include "shell/tables/documents.h"

namespace qal {

/// `BUF`, the posting clipboard: lines on their way to a station. It lives as long as the program and is never stored.
using PostingClipboard = std::vector<Dokum>;

/// A clipboard filled from lines of any kind, field by field. The lines are numbered from 1.
template <class Lines>
PostingClipboard c_dok(const Lines& lines)
{
    PostingClipboard buf;
    for (const auto& line : lines) {
        buf.push_back(copy_by_name<Dokum>(line));
        buf.back().recno = std::ssize(buf);
    }
    return buf;
}

} // namespace qal
