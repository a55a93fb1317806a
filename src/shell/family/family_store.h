#pragma once

#include "platform/store/database.h"
#include "platform/values/result.h"

#include <memory>

namespace qal {

/// The file of the working root that holds the tables of the family's programs (`family_tables`): they belong to no
/// year, so every year's work and every copy of the program sees the same rows.
///
///     const auto store = open_family_store(context.root.p_main);
///     if (store && (*store)->has(DAY))
///         for (const DayMonth& month : (*store)->rows(day1).key(2026, 5))
///             ...
class FamilyStore : public Database {
public:
    /// The store's file in the working root, whether it is there or not.
    static QString file_in(const QString& root);

    /// Opens the file of a real root folder and makes what it lacks: the file itself on first use, and each table
    /// and tag of the catalogue that it does not hold yet. A stored table whose fields differ from its definition is
    /// given them, its values moving by field name. A file that cannot be written is read as it is. Throws `Error`.
    explicit FamilyStore(const QString& root);

    /// Whether the file holds the table. Only a file that could not be written lacks one, and then the table's
    /// rows are none: a reader takes it as empty, a writer says that the store is read-only.
    bool has(const AnyTable& table) const;

private:
    /// Makes the missing tables and tags and mends the changed ones, in one transaction.
    void complete();
    /// The tables that the file holds as defined, by name.
    std::vector<QString> present_;
};

/// The store of the working root, or what keeps it from opening (a damaged or foreign file, a folder that cannot be
/// reached), as a message that names the file: the program goes on without the family's tables.
Result<std::unique_ptr<FamilyStore>> open_family_store(const QString& root);

} // namespace qal
