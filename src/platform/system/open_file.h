#pragma once

namespace qal {

/// Locks the open file, not the process, so that only closing this very descriptor lets go: a lock of another open file
/// stands in its way even within one process, and closing another descriptor of the same file lets nothing go. Never
/// waits. `type` is F_RDLCK, F_WRLCK or F_UNLCK.
bool lock_open_file(int descriptor, short type);

/// Whether the open file still has a name: another process may have removed it meanwhile.
bool still_named(int descriptor);

} // namespace qal
