#pragma once

#include "settlement/interest_notes.h"

namespace qal {

/// The lines of an archived note kept by "zapis w buforze" for the next note; it lives as long as the program.
struct NoteBuffer {
    std::vector<NotPart> lines;
};

} // namespace qal
