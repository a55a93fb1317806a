#pragma once

#include "ledger/journal_search.h"
#include "platform/ui/window.h"
#include "shell/account.h"

#include <QStringList>

namespace qal {

/// What the journal page and the accounts page both go by. The main window owns it.
struct LedgerView {
    /// The administrator's view of deleted rows. It holds for these two pages and their windows, nowhere else.
    bool show_deleted = false;
    /// `glob_miesiac` is not "AKT": the accounts page shows the month after the active one.
    bool next_month = false;
    /// The account, or its first 3 or 8 characters, whose lines the journal shows when it next comes up; or empty.
    QString seek_knt;
    /// The order in which the journal has just been printed; the journal page takes it when it next comes up.
    std::optional<JournalOrder> printed_order;
    /// The synthetic segments that the chart had when the window opened.
    QStringList tb_syn;
};

/// What the main window needs of the accounts page.
class ChartPage : public ui::Page {
public:
    /// The account of the current row; empty when there is none.
    virtual Account current_account() const = 0;
    /// Reads the rows again and keeps the place.
    virtual void reread() = 0;
    /// Goes back to the first account, after the figures have been moved or made anew.
    virtual void rewind() = 0;
    /// Closes the account card if it is open.
    virtual void close_card() = 0;

protected:
    using Page::Page;
};

} // namespace qal
