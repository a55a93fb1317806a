/*
 * Gathers what the service system's finders show from the family's store, without changing it. The
 * order list joins each work order with its services and materials and replaces employee numbers
 * by names; the stock display adds up the rows of an item in six buckets. Every table is tested
 * with `has` first, so a store that lacks one gives a shorter or empty result.
 */
#include "dormant/schedules/finders.h"

#include <algorithm>

namespace qal {
namespace {

QString employee_name(const std::vector<SiblingStaff>& staff, int kod)
{
    const auto found = std::ranges::find(staff, kod, &SiblingStaff::kod);
    return found == staff.end() ? QString() : found->nazwa.trimmed();
}

/// A figure of the stock labels: two decimals in 10 characters.
QString stock_text(Number figure)
{
    return Decimal<2>(figure).text().rightJustified(10);
}

// " 3 " gives 3, while "7", "A1" and an empty code all give 6, the bucket of the other warehouses.
int bucket_of(const QString& warehouse)
{
    bool number = false;
    const int code = warehouse.trimmed().toInt(&number);
    return number && code >= 1 && code <= 5 ? code : 6;
}

} // namespace

ClientOrders client_orders(const FamilyStore& store, const std::vector<SiblingStaff>& staff, int client)
{
    ClientOrders orders;
    if (client == 0 || !store.has(ZLC))
        return orders;
    std::vector<OrderLine> lines;
    for (const WorkOrder& order : store.rows(zlc1).key(client).all()) {
        const Date date = order.time_rej.date();
        const QString label = date.text() + '-' + QString::number(order.zlecenie).rightJustified(6);
        ++orders.glob_ilosc;
        // The start is the date of the first order read, while the end is found by comparison.
        if (orders.glob_od.is_empty())
            orders.glob_od = date;
        if (order.time_rej > DateTime(orders.glob_do))
            orders.glob_do = date;
        if (store.has(ZLO))
            for (const ServiceLine& line : store.rows(zlo1).key(order.time_rej, order.zlecenie).all())
                lines.push_back({label, line.nazwa.trimmed(), employee_name(staff, line.pracownik), line.cenab.text()});
        if (store.has(ZLM))
            for (const MaterialLine& line : store.rows(zlm1).key(order.time_rej, order.zlecenie).all())
                lines.push_back(
                    {label, line.nazwa.trimmed(), employee_name(staff, line.pracownik), line.ilosc2.text()});
    }
    // Without lines the default blank row stays and `tb_lp` is 0, although `glob_ilosc` may
    // already count orders.
    if (!lines.empty()) {
        orders.tb_lp = static_cast<int>(lines.size());
        orders.tb_zl = std::move(lines);
    }
    return orders;
}

std::vector<Client> clients(const FamilyStore& store)
{
    return store.has(KLI) ? store.rows(kli1).all() : std::vector<Client>{};
}

std::vector<Goods> goods(const FamilyStore& store)
{
    return store.has(KAT) ? store.rows(kat1).all() : std::vector<Goods>{};
}

StockDisplay stock_of(const FamilyStore& store, const Goods& item)
{
    // An empty optional means that the bucket had no row, which is shown as dashes, unlike a sum
    // of 0.
    std::array<std::optional<Quantity>, 6> sums;
    StockDisplay display;
    if (store.has(MAG))
        for (const Stock& row : store.rows(mag1).key(item.indeks).all()) {
            const int bucket = bucket_of(row.magazyn);
            auto& sum = sums[static_cast<size_t>(bucket - 1)];
            // A row adds the smaller of its two figures, with negative ones taken as 0: 5 and 3
            // add 3, -2 and 4 add 0.
            sum =
                sum.value_or(Quantity()) + std::min(std::max(row.stan, Quantity()), std::max(row.stan_dp, Quantity()));
            // This goes by `stan` alone, so the bucket named here can still show a sum of 0.
            if (display.glob_mag == 0 && !row.stan.is_zero())
                display.glob_mag = bucket;
        }
    for (size_t bucket = 0; bucket < sums.size(); ++bucket) {
        const auto& sum = sums[bucket];
        display.first[bucket] = sum ? stock_text(*sum) : "---.--";
        display.second[bucket] =
            sum && !item.przelicz.is_zero() ? stock_text(sum->times<3>(item.przelicz)) : QString("---.--");
    }
    return display;
}

} // namespace qal
