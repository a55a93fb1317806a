/*
 * Builds a query over an index chosen by category type, narrowed by the mask's fixed beginning and
 * then filtered.
 */
#include "reports/uncategorised.h"

#include "shell/account_mask.h"
#include "shell/book.h"

namespace qal {

std::optional<Query<Zapis>> uncategorised(const Book& book, const QString& mask, int type)
{
    if (type != 1 && type != 2)
        return std::nullopt;
    Query<Zapis> lines = book.rows(type == 1 ? zapisy7 : zapisy8).key(QString());
    if (const QString beginning = fixed_beginning(mask); !beginning.isEmpty())
        lines = lines.prefix(beginning);
    // The prefix covers only the mask's beginning, so the whole mask is tested here. It is
    // captured by value because the query outlives this call.
    return lines.filter([mask](const Zapis& line) { return test_zgod(line.konto, mask); });
}

} // namespace qal
