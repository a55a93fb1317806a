/*
 * Reads and writes for the category and cost pickers, through a FamilyStore that the caller passes
 * in, with no state kept between calls. The functions that return lists give an empty one when
 * their table is absent, so a dialog can call them without testing first. save_category tests the
 * code's form, then does the uniqueness test, the numbering and the write within one write_family
 * call. The level filter cuts account numbers by position and so relies on the fixed shape
 * 000-0000-000000.
 */
#include "dormant/pickers/sibling_pickers.h"

#include "dormant/schedules/family_writes.h"

#include <algorithm>

namespace qal {
namespace {

/// A code as the blank test sees it: its padding is no part of it.
QString without_trailing_blanks(const QString& code)
{
    qsizetype end = code.size();
    while (end > 0 && code[end - 1] == u' ')
        --end;
    return code.left(end);
}

// Holding the level to 1 to 3 means that one reading as 0 is indented as a first-level account,
// and the blank counts below can't go negative.
int level_of(const ChartCopy& account)
{
    return std::clamp(account.lev.toInt(), 1, 3);
}

} // namespace

QString categories_caption(int contractor, const QString& name)
{
    if (contractor == 0 || contractor == 9999 || contractor == 999999)
        return "Kategorie";
    return "Kategorie - kontrahent: " + name.trimmed();
}

std::vector<ContractCategory> contract_categories(const FamilyStore& store, CategoryOrder order)
{
    if (!store.has(KNOT))
        return {};
    switch (order) {
    case CategoryOrder::code:
        return store.rows(knot2).all();
    case CategoryOrder::contractor:
        return store.rows(knot3).all();
    case CategoryOrder::number:
        break;
    }
    return store.rows(knot1).all();
}

std::vector<CategoryStockSum> category_stock(const FamilyStore& store, FamilySystem system, int goods)
{
    std::vector<CategoryStockSum> sums;
    if (!system.is_warehouse() || goods == 0 || !store.has(DSP))
        return sums;
    for (const CategoryStock& row : store.rows(dsp1).key(goods).all()) {
        // Rows at or below 0 are left out, not netted: 5 and -2 in one category give 5, not 3.
        if (row.stan <= Quantity())
            continue;
        // Searching the sums so far keeps the order of first meeting: A 5, B 2, A 3 gives A 8, B
        // 2.
        auto sum = std::ranges::find(sums, row.kontr_kat, &CategoryStockSum::kontr_kat);
        if (sum == sums.end())
            sum = sums.insert(sums.end(), {row.kontr_kat, Quantity()});
        sum->stan += row.stan;
    }
    return sums;
}

int next_category_number(const FamilyStore& store)
{
    const qint64 rows = store.rows(KNOT).with_deleted().count();
    const auto highest = store.rows(knot1).with_deleted().last();
    // The larger of the two counts wins: 10 rows with 7 as the highest number give 11, 3 rows with
    // 7 give 8, and an empty table gives 1.
    return static_cast<int>(std::max<qint64>(rows, highest ? highest->kontr_nr : 0) + 1);
}

Result<ContractCategory> save_category(FamilyStore& store, const CategoryEdit& edit, Date today)
{
    // Only trailing blanks are cut: "AB " is stored as "AB", while " AB" and "A B" are refused.
    const QString code = without_trailing_blanks(edit.kontr_kat);
    if (code.isEmpty() || code.contains(u' '))
        return nic_z_tego("Kod kategorii nie może być pusty ani zawierać spacji...", &CategoryEdit::kontr_kat);

    ContractCategory stored;
    // The work below returns no value, so it reports its own refusals through these flags, each
    // raised before the insert or update is reached.
    bool taken = false;
    bool gone = false;
    auto written = write_family(store, KNOT, [&] {
        // Read inside the transaction, so that another copy's category cannot come between the test and the write.
        for (const ContractCategory& other : store.rows(knot2).key(code).all())
            taken = taken || other.recno != edit.recno;
        if (taken)
            return;
        if (edit.recno == 0) {
            stored.kontr_nr = next_category_number(store);
            stored.kontr_dt = today;
        } else {
            const auto row = store.record(KNOT, edit.recno);
            if (!row || row->deleted) {
                gone = true;
                return;
            }
            // A correction starts from the stored row, so its number, its date and whatever else
            // is not assigned below stay as they were.
            stored = *row;
        }
        stored.kontr_kat = code;
        stored.kontr_opis = edit.kontr_opis;
        stored.kontrahent = edit.kontrahent;
        stored.ktr_opis = edit.ktr_opis;
        stored.nasz_kod = edit.nasz_kod;
        stored.konto_k = edit.konto_k;
        if (edit.recno == 0)
            stored.recno = store.insert(KNOT, stored);
        else
            store.update(KNOT, stored);
    });
    if (!written)
        return written.refusal();
    if (taken)
        return nic_z_tego("Kod kategorii powinien być unikatowy, podaj lepszy...", &CategoryEdit::kontr_kat);
    if (gone)
        return nic_z_tego("Tej kategorii już nie ma...");
    return stored;
}

bool has_accounts(const FamilyStore& store)
{
    return store.has(KNTS) && store.rows(KNTS).exists();
}

std::vector<ChartCopy> accounts_at_level(const FamilyStore& store, int level, const QString& current)
{
    std::vector<ChartCopy> accounts;
    if (!store.has(KNTS))
        return accounts;
    for (ChartCopy& account : store.rows(knts1).all()) {
        const QString& konto = account.konto;
        // With 201-0001-000005 as current, level 2 shows 201-0000-000000 and 201-0002-000000, and
        // level 3 shows what begins with 201-0001. An empty current account matches nothing at
        // levels 2 and 3.
        const bool shown = level == 1   ? konto.mid(4) == u"0000-000000"
                           : level == 2 ? konto.left(3) == current.left(3) && konto.mid(9, 6) == u"000000"
                           : level == 3 ? konto.left(8) == current.left(8)
                                        : true;
        if (shown)
            accounts.push_back(std::move(account));
    }
    return accounts;
}

QString indented_account(const ChartCopy& account)
{
    return QString(6 * (level_of(account) - 1), u' ') + account.konto;
}

QString indented_description(const ChartCopy& account)
{
    return QString(12 * (level_of(account) - 1), u' ') + account.opis;
}

std::vector<CostClass> cost_classes(const FamilyStore& store)
{
    return store.has(TPK) ? store.rows(tpk1).all() : std::vector<CostClass>{};
}

} // namespace qal
