/*
 * Words the refusal from the given reason and the store's path.
 */
#include "dormant/schedules/family_writes.h"

namespace qal {

Refusal not_stored(const FamilyStore& store, const QString& reason)
{
    return nic_z_tego("Nie można zapisać zmiany (" + reason + "):\n" + store.path());
}

} // namespace qal
