/*
 * Stores report groups with their account and category patterns and decides which report lines
 * pass them. A report loads a group by its code and then asks `admits` about each line. Saving and
 * loading both pass the code through `group_code`, so a typed code meets the stored one in the
 * same form. Each change runs in a write transaction of its own.
 */
#include "reports/report_groups.h"

#include "platform/values/text.h"
#include "shell/account_mask.h"
#include "shell/book.h"

namespace qal {
namespace {

constexpr int category_width = 7;

bool fits_category(const QString& kat_1, const QString& kat_2, const QString& pattern)
{
    // A blank category fits no pattern, however wide, so a line without categories fails a group
    // that requires one and escapes the category exclusions.
    const auto fits_one = [&](const QString& category) {
        return !category.trimmed().isEmpty() && fits_field(category, pattern, category_width);
    };
    return fits_one(kat_1) || fits_one(kat_2);
}

} // namespace

bool ReportGroup::admits(const Account& account, const QString& kat_1, const QString& kat_2) const
{
    bool wants_account = false, has_account = false, wants_category = false, has_category = false;
    for (const GrpLst& line : lines) {
        const bool is_account = line.typ_pola == account_pattern;
        if (!is_account && line.typ_pola != category_pattern)
            continue;
        const bool excludes = line.inout == excluding;
        bool& wanted = is_account ? wants_account : wants_category;
        bool& found = is_account ? has_account : has_category;
        if (!excludes) {
            wanted = true;
            // One match per kind is enough, so further required patterns are skipped. The loop
            // still goes on, because a later exclusion can reject the line.
            if (found)
                continue;
        }
        const bool matched = is_account ? fits_field(account.text(), line.pole, Account::length)
                                        : fits_category(kat_1, kat_2, line.pole);
        if (matched && excludes)
            return false;
        found = found || matched;
    }
    return (!wants_account || has_account) && (!wants_category || has_category);
}

ReportGroup load_group(const Book& book, const QString& code)
{
    const QString wanted = group_code(code);
    if (wanted.isEmpty())
        return {};
    const auto group = book.rows(grp_rap2).key(wanted).first();
    if (!group)
        return {};
    return {group_lines(book, group->grp_id)};
}

QString group_code(const QString& typed)
{
    // The second trim removes a blank that the cut leaves at the end: "abcdefghi jk" becomes
    // "ABCDEFGHI".
    return upper(typed.trimmed()).left(10).trimmed();
}

Result<GrpRap> save_group(Book& book, GrpRap group)
{
    group.kod = group_code(group.kod);
    if (group.kod.isEmpty() || group.nazwa.trimmed().isEmpty())
        return Refusal{"Zdefiniuj kod listy i jej nazwę...", "Za mało danych...", &GrpRap::kod, 4};
    // Opened before the search for the code, so that the check, the choice of a number and the
    // write belong to one transaction.
    Transaction transaction = book.write();
    bool taken = false;
    // The group's own record does not count, so it can be saved again under its code; a new group,
    // with record number 0, collides with any holder.
    book.rows(grp_rap2).key(group.kod).for_each(
        [&](const GrpRap& other) { taken = taken || other.recno != group.recno; });
    if (taken)
        return nic_z_tego("Uzyłeś kodu grupy, który jest już wykorzystany, popraw...", &GrpRap::kod);
    if (group.recno == 0) {
        // Deleted groups count too, so that a report made with an old number never meets a new group under it.
        const auto last = book.rows(grp_rap1).with_deleted().last();
        const qint64 rows = book.rows(GRP_RAP).with_deleted().count();
        // Takes the larger of the last number and the row count, plus one: last number 7 with 9
        // rows gives 10, and an empty table gives 1.
        group.grp_id = int(std::max<qint64>(last ? last->grp_id : 0, rows) + 1);
        group.recno = book.insert(GRP_RAP, group);
    } else {
        // The number is not among the fields written, so the patterns stored under it stay
        // attached.
        book.update(GRP_RAP, group, &GrpRap::kod, &GrpRap::nazwa, &GrpRap::opis);
    }
    transaction.commit();
    return group;
}

void remove_group(Book& book, const GrpRap& group)
{
    Transaction transaction = book.write();
    // Patterns are found by the group's number, the group by its record; one commit covers both,
    // so neither goes alone.
    book.remove(book.rows(grp_lst).key(group.grp_id));
    book.remove(GRP_RAP, group.recno);
    transaction.commit();
}

Result<GrpLst> add_group_line(Book& book, GrpLst line)
{
    if (line.grp_id == 0)
        return nic_z_tego("Najpierw zapisz grupę, do której należy pozycja...");
    Transaction transaction = book.write();
    line.recno = book.insert(GRP_LST, line);
    transaction.commit();
    return line;
}

void remove_group_line(Book& book, RecordNo recno)
{
    Transaction transaction = book.write();
    book.remove(GRP_LST, recno);
    transaction.commit();
}

std::vector<GrpLst> group_lines(const Book& book, int grp_id)
{
    return book.rows(grp_lst).key(grp_id).all();
}

} // namespace qal
