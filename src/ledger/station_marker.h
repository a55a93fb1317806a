#pragma once

#include "shell/book.h"
#include "shell/numbers.h"

namespace qal {

/// The file that exists while some copy of the program has the station's window open.
inline QString station_marker(const Book& book, int station)
{
    return book.folder() + "/STN_" + strzero(station, 2) + '.';
}

} // namespace qal
