#pragma once

#include "platform/values/error.h"
#include "platform/values/result.h"
#include "shell/family/family_store.h"

#include <type_traits>

// The dormant schedules and pickers write the family's store, which other copies share and which may lie on a full
// or read-only disk: each change is one transaction, and a change that cannot be stored is told with the file's path,
// never followed by a word of success.

namespace qal {

/// Why a change of the store could not be stored, naming its file.
Refusal not_stored(const FamilyStore& store, const QString& reason);

/// Runs `change` in one writing transaction of the store; a store that lacks the table or cannot be written refuses.
/// A change that gives a `Result<>` may refuse itself, and then nothing of it is stored.
template <class Change>
Result<> write_family(FamilyStore& store, const AnyTable& table, Change change)
{
    if (!store.has(table))
        return not_stored(store, "plik jest tylko do odczytu");
    try {
        Transaction transaction = store.write();
        if constexpr (std::is_same_v<std::invoke_result_t<Change>, Result<>>) {
            if (Result<> changed = change(); !changed)
                return changed;
        } else {
            change();
        }
        transaction.commit();
        return {};
    } catch (const Error& error) {
        return not_stored(store, error.message());
    }
}

} // namespace qal
