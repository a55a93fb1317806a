#pragma once

namespace qal {

/// Gives the memory that the program has freed back to the system. The allocator keeps what long work freed for
/// later use, and after a rebuild or an audit file that is tens of megabytes that nothing needs.
void return_free_memory();

/// Has the allocator give back what is freed above a little at once, on every thread. Left to itself it raises that
/// little after each large block it frees, up to tens of megabytes, and a thread that read a long journal beside the
/// others keeps that much until the program ends. Called once, at the start.
void return_freed_memory_at_once();

} // namespace qal
