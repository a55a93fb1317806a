#pragma once

#include "platform/files/settings.h"
#include "platform/system/companions.h"
#include "platform/system/secrets.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/company.h"
#include "shell/program_state.h"
#include "shell/settings/root_settings.h"
#include "shell/settings/year_settings.h"
#include "shell/user.h"
#include "shell/vat_rates.h"
#include "shell/working_root.h"

#include <memory>

namespace qal {

/// The state of a running program. The application owns it and windows refer to it; a rule takes only the pieces
/// that it needs, and so does a window that needs only the posting defaults, the ledger's flags or the clipboard.
struct Context : PostingDefaults, LedgerFlags, Clipboard, ForecastLines {
    Installation installation;
    Paths paths;
    Clock clock;
    Companions companions; ///< our own programs, beside the running one
    UserSecrets secrets;
    WorkingRoot root;
    RootSettings root_settings;
    ServedCompany company;
    QString main_adr; ///< the company text of captions and printouts, fixed at start-up
    VatRates vat_rates;
    Date glob_dzis; ///< the day on which the program was started
    /// `akt_knt`: the account whose lines the journal's grid marks. The journal sets it as it moves, and so do the
    /// settlement windows when they choose an account, for the rest of the main window.
    Account akt_knt;

    User user;
    std::unique_ptr<Book> open_book; ///< null until a year is opened
    FiscalYear fiscal_year;
    YearSettings settings;

    /// The open book; throws when there is none.
    Book& book() const;
    /// The open book's folder; the working root while none is open.
    const QString& folder() const { return open_book ? open_book->folder() : root.p_main; }
    /// The real path of a typed or stored one; a relative path is seen from `folder`.
    QString resolve(const QString& typed) const { return paths.resolve(typed, folder()); }

    /// Reads a family's file in `folder` over its values, as an editor does before it changes any.
    template <class Family>
    Family& restore(Family& family) const
    {
        return restore_settings(folder(), family);
    }
    /// Writes a whole family to its file in `folder`.
    template <class Family>
    void save(const Family& family) const
    {
        save_settings(folder(), family);
    }
    /// The served company belongs to the working root, whichever year is open.
    void save(const ServedCompany& served) const { save_settings(root.p_main, served); }
};

} // namespace qal
