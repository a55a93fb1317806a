#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "shell/tables/crm.h"

namespace qal {

class Book;
class Clock;

/// `pok_crm`: the CRM records of one counterparty's account, as they stood when the window opened, in the order of
/// their registration: the tasks beside the settlement letters' notes. Every opening is another window.
class PokCrm : public ui::Window {
public:
    PokCrm(const Book& book, const Clock& clock, const Account& account, const QString& description);

private:
    void escape() override { close(); }

    ui::Grid<Crm>* grid_;
};

} // namespace qal
