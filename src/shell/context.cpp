/*
 * Hands out the open book, throwing instead of dereferencing a null pointer.
 */
#include "shell/context.h"

#include "platform/values/error.h"

namespace qal {

Book& Context::book() const
{
    if (!open_book)
        throw Error(ErrorKind::internal, "Żadna księga nie jest otwarta.");
    return *open_book;
}

} // namespace qal
