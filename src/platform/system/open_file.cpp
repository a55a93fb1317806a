/*
 * Asks the kernel about an open descriptor: a lock with `l_len` 0 covers any later growth too, and
 * a link count of 0 means no name is left.
 */
#include "platform/system/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qal {

bool lock_open_file(int descriptor, short type)
{
    struct flock whole {
        .l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0
    };
    return ::fcntl(descriptor, F_OFD_SETLK, &whole) == 0;
}

bool still_named(int descriptor)
{
    struct stat found {};
    return ::fstat(descriptor, &found) == 0 && found.st_nlink > 0;
}

} // namespace qal
