#pragma once

#include "ledger/sibling_register.h"
#include "platform/values/date.h"
#include "shell/family/clients.h"
#include "shell/family/family_store.h"
#include "shell/family/orders.h"

#include <array>
#include <vector>

// The service system's finders: its clients with their work-order lines, and its goods with their stock per
// warehouse.

namespace qal {

/// The letters of the client finder's strip (Ż before Ź; no Ą, Ę, Ń or Ó) and the characters of the goods finder's.
inline constexpr auto client_letters = u"ABCĆDEFGHIJKLŁMNOPQRSŚTUVWXYZŻŹ";
inline constexpr auto goods_letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

/// A row of the client's order list.
struct OrderLine {
    QString label; ///< the order's date, "-" and its number in 6 characters
    QString nazwa;
    QString pracownik; ///< the short name of the employee
    QString value;     ///< the gross price of a service, the quantity of a material
};

/// `tb_zl` and what goes with it.
struct ClientOrders {
    std::vector<OrderLine> tb_zl{OrderLine{{}, {}, {}, "0"}}; ///< one blank row when there are none
    int tb_lp = 0;                                            ///< the filled rows
    int glob_ilosc = 0;                                       ///< the client's orders
    Date glob_od;                                             ///< the first order's date
    Date glob_do;                                             ///< the latest order's date
};

/// `ref_tb_zl`: the work-order lines of a client, services before materials within each order. `staff` names the
/// employees; an unknown number gets an empty name.
ClientOrders client_orders(const FamilyStore& store, const std::vector<SiblingStaff>& staff, int client);

/// The clients in order of their numbers.
std::vector<Client> clients(const FamilyStore& store);
/// The goods in order of their names.
std::vector<Goods> goods(const FamilyStore& store);

/// The stock of a goods item in warehouses 1 to 5 and in all the others, as the finder's labels show it.
struct StockDisplay {
    std::array<QString, 6> first;  ///< in the first unit
    std::array<QString, 6> second; ///< in the second unit; "---.--" without a factor
    int glob_mag = 0;              ///< the first warehouse whose stock is not 0, 0 for none
};
/// `show_stn`.
StockDisplay stock_of(const FamilyStore& store, const Goods& item);

} // namespace qal
