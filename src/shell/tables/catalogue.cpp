/*
 * Joins the table and tag arrays of the individual headers into two compile-time catalogues and
 * answers lookups over them. def_bazy and def_tagi hand out views of those arrays, while def_baza
 * turns to find_table only for names outside its two prefix families. The arrays have static
 * lifetime, so the returned spans and pointers stay valid for the whole run.
 */
#include "shell/tables/catalogue.h"

#include "shell/tables/calendar.h"
#include "shell/tables/carried.h"
#include "shell/tables/chart.h"
#include "shell/tables/crm.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/posting_files.h"
#include "shell/tables/registers.h"
#include "shell/tables/reports.h"
#include "shell/tables/settlements.h"
#include "shell/tables/users.h"
#include "shell/tables/vat_return.h"

#include <algorithm>

namespace qal {

namespace {

constexpr auto tables = joined<AnyTable>(journal_tables, chart_tables, documents_tables, carried_tables, users_tables,
                                         posting_files_tables, registers_tables, settlements_tables, calendar_tables,
                                         reports_tables, crm_tables, vat_return_tables);

constexpr auto tags =
    joined<AnyTag>(journal_tags, chart_tags, documents_tags, carried_tags, users_tags, posting_files_tags,
                   registers_tags, settlements_tags, calendar_tags, reports_tags, crm_tags, vat_return_tags);

} // namespace

std::span<const AnyTable> def_bazy()
{
    return tables;
}

const AnyTable* find_table(QStringView name)
{
    const auto* found = std::ranges::find_if(tables, [&](const AnyTable& table) {
        return name.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0;
    });
    // A failed search leaves end(), which must not be dereferenced, so callers get null instead.
    return found == tables.end() ? nullptr : found;
}

std::vector<FieldSpec> def_baza(QStringView name)
{
    // Tested before the catalogue, so even an unlisted name such as "dokum_21" gets the station
    // fields; "DOKUMENT" matches here too and has the same row type.
    if (name.startsWith(u"DOKUM", Qt::CaseInsensitive))
        return Dokum::row_type().specs();
    if (name.startsWith(u"LST_", Qt::CaseInsensitive))
        return ListaFk::row_type().specs();
    const AnyTable* table = find_table(name);
    return table ? table->row_type().specs() : std::vector<FieldSpec>();
}

std::span<const AnyTag> def_tagi()
{
    return tags;
}

} // namespace qal
