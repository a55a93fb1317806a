/*
 * Reads, saves and captions the category names. Callers pass in the set in force, which reading
 * refreshes from the year folder and saving replaces only once the file is written.
 */
#include "crm/tasks/crm_categories.h"

#include "platform/files/settings.h"
#include "platform/values/text.h"

namespace qal {

const CrmCategories& read_crm_categories(const QString& year_folder, CrmCategories& in_force)
{
    return restore_settings(year_folder, in_force);
}

void save_crm_categories(const QString& year_folder, CrmCategories& in_force, const Texts<12>& names)
{
    CrmCategories typed = in_force;
    // Starts at index 6, category 7, so the six fixed names keep the values copied from those in
    // force.
    for (int place = first_own_crm_category - 1; place < crm_category_count; ++place)
        typed.op_kat[place] = trim_right(names[place].left(20));
    // The file first: a failed write must not leave the names in force looking saved.
    save_settings(year_folder, typed);
    in_force = typed;
}

QString fun_crmk(const CrmCategories& categories, int number)
{
    if (number < 1 || number > crm_category_count)
        return "niezdefiniowana";
    return QString(" [%1]  ").arg(number, 2) + categories.op_kat[number - 1];
}

} // namespace qal
