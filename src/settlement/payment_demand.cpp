/*
 * Turns an account's charges and payments into a payment demand and records it. demand_lists
 * converts settlement lines into archive rows, keeping the charges already due, and
 * demanded_amount nets them against the payments. The caller carries the result over in a Demand,
 * whose amount register_demand stores as given and does not recompute. register_demand then writes
 * the header, the invoice rows and, where notes_demands allows, a CRM note under one transaction.
 */
#include "settlement/payment_demand.h"

#include "platform/values/picture.h"
#include "settlement/crm_entries.h"
#include "shell/currency.h"
#include "shell/user.h"

#include <numeric>

namespace qal {
namespace {

WezPart item_of(const SettlementItem& item, const QString& typ)
{
    // The line's quantity and currency are not the demand's: those it sets when it is registered.
    auto row = copy_by_name<WezPart>(item.line);
    row.typ = typ;
    row.ilosc = {};
    row.waluta.clear();
    row.konto = {};
    return row;
}

Amount sum_of(const std::vector<WezPart>& rows)
{
    return std::accumulate(rows.begin(), rows.end(), Amount(),
                           [](Amount sum, const WezPart& row) { return sum + row.kwota; });
}

} // namespace

DemandLists demand_lists(const AccountSettlement& lists, Date as_of)
{
    DemandLists demand;
    for (const SettlementItem& charge : lists.charges) {
        const Zapis& line = charge.line;
        const Date due = line.data_plat.is_empty() ? line.z_dnia : line.data_plat;
        // A charge due on the as-of date itself stays, with dni 0; later ones are left out, so dni
        // is never negative. Due on 1 March and asked as of 11 March, it gets 10.
        if (due > as_of)
            continue;
        WezPart row = item_of(charge, "F");
        row.konto = lists.konto;
        row.termin = due;
        row.dni = due.days_to(as_of);
        demand.overdue.push_back(row);
    }
    for (const SettlementItem& payment : lists.payments)
        demand.payments.push_back(item_of(payment, "Z"));
    return demand;
}

Amount demanded_amount(const DemandLists& lists)
{
    // Charges of 1000 and 250 against a payment of 300 give 950.
    return sum_of(lists.overdue) - sum_of(lists.payments);
}

QString demanded_amount_text(Amount amount, const QString& currency)
{
    const QString code = currency.isEmpty() || is_zloty(currency) ? QString("zł") : currency;
    return grouped(amount).replace(u',', u' ') + ' ' + code;
}

const DemandLevel& demand_level(int level)
{
    static const std::array<DemandLevel, demand_levels> levels{{
        {"Wezwanie pierwsze", "WEZWANIE DO ZAPŁATY", "WEZWANIE DO ZAPŁATY"},
        {"Wezwanie drugie", "PONOWNIE WEZWANIE DO ZAPŁATY", "PONOWNE WEZWANIE DO ZAPŁATY"},
        {"Wezwanie ostateczne", "WEZWANIE DO ZAPŁATY - OSTATECZNE", "WEZWANIE DO ZAPŁATY - OSTATECZNE"},
    }};
    // The clamp keeps the index within the array: level 0 gives the first entry, level 7 the
    // third, so at() does not throw.
    return levels.at(static_cast<size_t>(std::clamp(level, 1, demand_levels) - 1));
}

bool notes_demands(const QString& std_cent_odb)
{
    return !std_cent_odb.startsWith("000");
}

int register_demand(Book& book, const User& user, DateTime now, const QString& std_cent_odb, const Demand& demand)
{
    Transaction transaction = book.write();
    // Read inside the transaction, so that two copies registering at once cannot take the same number.
    const auto last = book.rows(wez_list1).last();
    // An empty table starts the numbering at 1; otherwise the number follows that of the last row
    // in wez_list1's order.
    const int number = last ? static_cast<int>(last->num_ewid) + 1 : 1;
    const QString currency = demand.currency.isEmpty() ? QString("PLN") : demand.currency;

    WezList header;
    header.rodzaj = QString::number(demand.level);
    header.time_rej = demand.opened;
    header.user_rej = user.has_user;
    header.prac_rej = user.has_prac;
    header.konto = demand.konto;
    header.dzien = demand.as_of;
    header.kwota = demand.amount;
    header.waluta = currency;
    header.data = demand.prepared;
    header.num_ewid = number;
    header.uwaga_1 = demand.text_1;
    header.uwaga_2 = demand.text_2;
    book.insert(WEZ_LIST, header);

    // Each item is a copy, because the demand is const and item_of left the currency blank. The
    // shared number ties the rows to their header. Payments are not stored; they count only
    // through the amount.
    for (WezPart item : demand.overdue) {
        item.num_ewid = number;
        item.time_rej = demand.opened;
        item.waluta = currency;
        item.konto = demand.konto;
        book.insert(WEZ_PART, item);
    }
    if (notes_demands(std_cent_odb))
        book.insert(CRM, closed_crm_entry(user, now, std_cent_odb,
                                          {.konto = demand.konto,
                                           .contractor = demand.addressee.name(),
                                           .tresc = QString("Zarejestrowano wezwanie do zapłaty nr: %1\rData wezwania: "
                                                            "%2\rKwota wezwania: %3")
                                                        .arg(number)
                                                        .arg(demand.prepared.text(), demand.amount.text()),
                                           .kategoria = 2,
                                           .kat_opis = "Wezwanie do zapłaty"}));
    // The number is returned only after the commit.
    transaction.commit();
    return number;
}

} // namespace qal
