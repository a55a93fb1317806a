#include "ledger/sibling_register.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <algorithm>

namespace qal {

bool has_sibling_container(const QString& folder)
{
    return std::ranges::any_of(std::array{"HOB.DBC", "TEV.DBC", "JOX.DBC"},
                               [&](const char* name) { return file_exists(path_in(folder, name)); });
}

std::vector<SiblingCard> read_sibling_cards(const QString& folder, SiblingTable table)
{
    return read_dbf(path_in(folder, table == SiblingTable::customers ? "ODBIORCY.DBF" : "DOSTAWCY.DBF"))
        .as<SiblingCard>();
}

} // namespace qal
