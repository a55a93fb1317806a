#pragma once

#include "dormant/pickers/sibling_pickers.h"
#include "ledger/sibling_register.h"

// The invoicing system's pickers: contract categories (`get_knot`) and cost classifications with their accounts
// (`get_kls`). Each returns what was chosen, and only that.

namespace qal {

/// What `get_knot` is opened with.
struct CategoryRequest {
    QString kind; ///< `pole_typ`: kept for the caller, unused
    int contractor = 0;
    QString name;
    int goods = 0;
    FamilySystem system; ///< the running system's code
    Date today;
};

/// `glob_knot`, `glob_knot_nr` and `glob_knot_dt`.
struct CategoryChoice {
    QString kontr_kat;
    int kontr_nr = 0;
    Date kontr_dt;
};

/// What `get_knot` leaves: the choice, when one was made, and `tab_stan`.
struct CategoryOutcome {
    std::optional<CategoryChoice> choice;
    std::vector<CategoryStockSum> tab_stan;
};

/// `get_knot`: lists, creates and corrects the contract categories and picks one. `customers` is the family's
/// register of customers (`ODB`), which names the contractors; null when it cannot be read.
CategoryOutcome get_knot(FamilyStore& store, const std::vector<SiblingCard>* customers, const CategoryRequest& request);

/// What `get_kls` is opened with.
struct ClassRequest {
    int kind = 1; ///< 1 opens the accounts at the synthetic level; else all, on the given ones
    QString kod;
    QString konto; ///< beginning with "X": no account list
    FamilySystem system;
};

/// The values that `get_kls` sets; those it leaves alone are empty.
struct ClassOutcome {
    std::optional<QString> glob_kod;
    std::optional<QString> glob_konto;
    std::optional<QString> glob_opis;
};

/// `get_kls`: picks a cost classification and, in the invoicing system, a detail account.
ClassOutcome get_kls(const FamilyStore& store, const ClassRequest& request);

} // namespace qal
