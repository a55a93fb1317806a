#pragma once

#include "shell/settings/root_settings.h"

// The twelve CRM categories: the first six are the program's own, 7 to 12 the firm's, named on the options page.
// Start-up reads the working root's file and the opening of a year reads that year's copy over it, so the names in
// force are those of the year's folder whenever it has a copy.

namespace qal {

/// How many categories a task may take.
inline constexpr int crm_category_count = 12;
/// The first category that the firm names itself; those before it are fixed.
inline constexpr int first_own_crm_category = 7;

/// The names as another copy of the program may have saved them: the year folder's file read over those in force (a
/// missing file leaves them).
const CrmCategories& read_crm_categories(const QString& year_folder, CrmCategories& in_force);

/// "zapisz" of "Kategorie CRM": the names become those in force and are saved to the year folder's file. The fixed
/// names stay as they are whatever `names` holds.
void save_crm_categories(const QString& year_folder, CrmCategories& in_force, const Texts<12>& names);

/// `fun_crmk`: the caption of category `number` in a list, " [ 7]  name", or "niezdefiniowana" outside 1 to 12.
QString fun_crmk(const CrmCategories& categories, int number);

} // namespace qal
