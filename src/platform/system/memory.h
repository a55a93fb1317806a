#pragma once

namespace qal {

/// Gives the memory that the program has freed back to the system. The allocator keeps what long work freed for
/// later use, and after a rebuild or an audit file that is tens of megabytes that nothing needs.
void return_free_memory();

} // namespace qal
