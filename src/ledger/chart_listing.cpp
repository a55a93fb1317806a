/*
 * Answers the look-ups of an account list: rows in either order, figures of the open months,
 * traces of use in the journal and the CRM, and a search by typed text. The functions keep no
 * state; each works from the book or query it is given.
 */
#include "ledger/chart_listing.h"

#include "ledger/accounts.h"
#include "platform/values/text.h"
#include "shell/tables/crm.h"
#include "shell/tables/journal.h"
#include "shell/texts.h"

namespace qal {

Query<Konto> chart_in(const Book& book, ChartOrder order, bool with_deleted)
{
    return book.rows(order == ChartOrder::number ? konta : konta2).with_deleted(with_deleted);
}

PeriodFigures open_month_figures(const Book& book, const Konto& row, bool next_month, Measure measure)
{
    return period_figures(book, {.measure = measure, .source = next_month ? PeriodSource::next : PeriodSource::active},
                          row);
}

QString account_info(const Book& book, const Konto& row)
{
    // The flag has a third state, neither yes nor no, and only then is the contractor card looked
    // up.
    if (row.slownik.is_yes())
        return "tak";
    if (row.slownik.is_no())
        return "nie";
    return is_blank(adres_konta(book, row.konto)) ? QString() : "adr";
}

QStringList first_analytic_segments(const Query<Konto>& by_number, const QString& synthetic, int limit)
{
    QStringList segments;
    // The dash keeps the synthetic account itself out. Rows come in number order, so stopping at
    // the limit leaves the lowest segments.
    by_number.prefix(synthetic + u'-').only(&Konto::konto).for_each([&](const Konto& row) {
        const QString segment = row.konto.first_analytic();
        // Only second-level accounts count, so deeper ones do not repeat their parent's segment,
        // and segments with anything but digits are passed over.
        if (row.konto.level() == 2 && only_dig(segment) == segment && !segments.contains(segment))
            segments << segment;
        return segments.size() < limit;
    });
    return segments;
}

LinesOn find_lines(const Book& book, const Account& account, bool with_deleted)
{
    const auto lines = book.rows(zapisy3).with_deleted(with_deleted).only(&Zapis::konto);
    if (lines.key(account).exists())
        return LinesOn::account;
    // Reached only when the account has no lines of its own, so those win over lines of
    // sub-accounts. A third-level account is not searched any deeper.
    return account.level() < 3 && lines.prefix(account.short_form()).exists() ? LinesOn::sub_accounts : LinesOn::none;
}

bool has_crm_records(const Book& book, const Account& account)
{
    return book.rows(crm09).key(account).only(&Crm::wizyta).exists();
}

std::optional<ChartLanding> seek_account(const Book& book, const QString& typed, bool with_deleted)
{
    const QString text = typed.trimmed();
    if (text.size() < 3)
        return std::nullopt;
    if (const auto row = chart_in(book, ChartOrder::number, with_deleted).prefix(text).first())
        return ChartLanding{ChartOrder::number, *row};
    // For "201-tar", when no number begins so, the synthetic segment is "201" and the name sought
    // is "TAR". The fourth character is skipped without being looked at.
    const auto of_synthetic = chart_in(book, ChartOrder::description, with_deleted).key(text.left(3));
    if (const auto row = of_synthetic.prefix(upper(text.mid(4))).first())
        return ChartLanding{ChartOrder::description, *row};
    return std::nullopt;
}

} // namespace qal
