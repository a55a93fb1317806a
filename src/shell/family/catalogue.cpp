#include "shell/family/catalogue.h"

#include "shell/family/attendance.h"
#include "shell/family/classifications.h"
#include "shell/family/clients.h"
#include "shell/family/contractor_categories.h"
#include "shell/family/firm_folders.h"
#include "shell/family/invoices.h"
#include "shell/family/orders.h"
#include "shell/family/schedules.h"

namespace qal {
namespace {

// A new header of family tables joins both lists here; the store makes whatever an older file lacks.
constexpr auto tables =
    joined<AnyTable>(schedule_tables, client_tables, invoice_tables, order_tables, classification_tables,
                     firm_folder_tables, contractor_category_tables, attendance_tables);
constexpr auto tags = joined<AnyTag>(schedule_tags, client_tags, invoice_tags, order_tags, classification_tags,
                                     contractor_category_tags, attendance_tags);

} // namespace

std::span<const AnyTable> family_tables()
{
    return tables;
}

std::span<const AnyTag> family_tags()
{
    return tags;
}

} // namespace qal
