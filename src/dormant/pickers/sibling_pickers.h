#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/result.h"
#include "shell/family/classifications.h"
#include "shell/family/family_store.h"
#include "shell/family_system.h"

#include <optional>
#include <vector>

// What the invoicing and warehouse systems pick from: contract categories, which the picker also creates and
// corrects, and cost classifications with, inside the invoicing system, a detail account of its copy of the chart.

namespace qal {

/// "Kategorie", with the contractor's name for a real contractor (not 0, 9999 or 999999).
QString categories_caption(int contractor, const QString& name);

/// The categories in an order of the list: by number (tag 1), code (tag 2) or contractor (tag 3).
enum class CategoryOrder { number, code, contractor };
std::vector<ContractCategory> contract_categories(const FamilyStore& store, CategoryOrder order);

/// A goods item's stock above 0 per category, in the order in which the categories are met; only the warehouse
/// system ("HOB") sums it, for a goods number other than 0.
struct CategoryStockSum {
    QString kontr_kat;
    Quantity stan;
};
std::vector<CategoryStockSum> category_stock(const FamilyStore& store, FamilySystem system, int goods);

/// What the user typed for a category; `recno` 0 for a new one.
struct CategoryEdit {
    RecordNo recno = 0;
    QString kontr_kat;
    QString kontr_opis;
    int kontrahent = 0;
    QString ktr_opis;
    QString nasz_kod;
    QString konto_k;
};

/// The number that a new category takes: one above the highest, deleted rows included, since they keep theirs.
int next_category_number(const FamilyStore& store);

/// Stores a category and returns it as stored. A new one is always a new row, numbered (`next_category_number`) and
/// dated as it is stored, so that two users' new categories never meet in one number. Refuses an empty code, one with a
/// blank (trailing blanks do not count) and one that another category has.
Result<ContractCategory> save_category(FamilyStore& store, const CategoryEdit& edit, Date today);

/// Whether the invoicing system's copy of the chart holds an account.
bool has_accounts(const FamilyStore& store);
/// The level filters of the account list: 0 all, 1 synthetic accounts, 2 the current account's synthetic account
/// and its first-level analytic accounts, 3 the current first-level analytic account and all below it.
std::vector<ChartCopy> accounts_at_level(const FamilyStore& store, int level, const QString& current);

/// An account of the copy at its level: six blanks a level below the first, twelve before its description.
QString indented_account(const ChartCopy& account);
QString indented_description(const ChartCopy& account);

/// The classifications in code order.
std::vector<CostClass> cost_classes(const FamilyStore& store);

} // namespace qal
