/*
 * Opens the shared database file and brings it up to the catalogue of tables and tags. The
 * constructor compares first, writes through complete only when something differs, and then lists
 * the tables that match; has answers from that list without asking the file again.
 * open_family_store turns a thrown Error into a message for its caller.
 */
#include "shell/family/family_store.h"

#include "platform/files/paths.h"
#include "platform/store/schema.h"
#include "platform/values/error.h"
#include "shell/family/catalogue.h"

#include <algorithm>

namespace qal {
namespace {

bool is_complete(const Database& store)
{
    return std::ranges::all_of(family_tables(),
                               [&](const AnyTable& table) { return matches_definition(store, table); }) &&
           std::ranges::all_of(family_tags(), [&](const AnyTag& tag) { return has_index(store, tag); });
}

} // namespace

QString FamilyStore::file_in(const QString& root)
{
    return path_in(root, "RODZINA.DBC");
}

FamilyStore::FamilyStore(const QString& root) : Database(file_in(root), Mode::create)
{
    try {
        // Read first: only the first opening after a change of the catalogue needs to write.
        if (!is_complete(*this))
            complete();
    } catch (const Error& error) {
        // A file that refuses writing stays open for reading; any other failure leaves the
        // constructor, so no store comes into being.
        if (error.kind() != ErrorKind::read_only && error.kind() != ErrorKind::denied)
            throw;
    }
    // This runs after a refused write too. A table with outdated fields is left out, so has denies
    // it although the file holds it.
    for (const AnyTable& table : family_tables())
        if (matches_definition(*this, table))
            present_.emplace_back(table.name);
}

void FamilyStore::complete()
{
    Transaction transaction = write();
    // Another copy may have done it meanwhile.
    for (const AnyTable& table : family_tables()) {
        if (!has_table(*this, table.name))
            create_table(*this, table);
        else if (!matches_definition(*this, table))
            convert_table(*this, table);
    }
    // Tags come after the tables, since an index needs its table in place with its final fields.
    for (const AnyTag& tag : family_tags())
        create_index(*this, tag);
    transaction.commit();
}

bool FamilyStore::has(const AnyTable& table) const
{
    return std::ranges::find(present_, QString(table.name)) != present_.end();
}

Result<std::unique_ptr<FamilyStore>> open_family_store(const QString& root)
{
    try {
        return std::make_unique<FamilyStore>(root);
    } catch (const Error& error) {
        return nic_z_tego("Nie można otworzyć wspólnej bazy programów (" + error.message() + ").\n" +
                          FamilyStore::file_in(root));
    }
}

} // namespace qal
