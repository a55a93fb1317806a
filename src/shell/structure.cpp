#include "shell/structure.h"

#include "platform/store/schema.h"
#include "shell/book.h"
#include "shell/tables/catalogue.h"

namespace qal {

void build_structure(Book& book, const Progress&)
{
    Transaction transaction = book.write();
    for (const AnyTable& table : def_bazy())
        if (!has_table(book, table.name))
            create_table(book, table);
    for (const AnyTag& tag : def_tagi())
        create_index(book, tag);
    transaction.commit();
}

} // namespace qal
