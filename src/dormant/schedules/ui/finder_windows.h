#pragma once

#include "dormant/schedules/finders.h"

// The service system's finders of clients and goods, with a strip of letters that type into the search field.

namespace qal {

/// What the client finder leaves: the chosen client, and the order list of the client it stood on last.
struct ClientFound {
    std::optional<Client> client;
    ClientOrders orders;
};

/// `znajdz_kli`: finds a client of `KLI`; `staff` names the employees of the order lines.
ClientFound znajdz_kli(const FamilyStore& store, const std::vector<SiblingStaff>& staff);

/// What the goods finder leaves: the chosen goods, and `glob_mag` of the goods it stood on last.
struct GoodsFound {
    std::optional<Goods> goods;
    int glob_mag = 0;
};

/// `znajdz_tow`: finds goods of `KAT` with their stock per warehouse.
GoodsFound znajdz_tow(const FamilyStore& store);

} // namespace qal
