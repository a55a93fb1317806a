#pragma once

#include "ledger/register_lookups.h"
#include "platform/values/clock.h"
#include "platform/values/result.h"
#include "posting/station.h"
#include "shell/fiscal_year.h"
#include "shell/register_codes.h"
#include "shell/user.h"

namespace qal {

/// What a station's window knows of its document besides the lines.
struct DocumentHeader {
    Date data; ///< posting date
    QString symbol;
    QString dokument;
    Date z_dnia;
    QString ext_id;       ///< empty for one made from the journal key
    DateTime time_rej;    ///< when the typing began
    RegisterType typ_rej; ///< the register of `entry`
    RegisterKey entry;    ///< the register entry made for the document, if any
};

/// The refusal of a side that is neither "WN" nor "MA".
Refusal wrong_side();

/// What a posting came to.
struct Posting {
    Result<JournalKey>
        key;            ///< the document's; or why it was not posted, "Chwilowy brak dostępu" when the lock was held
    Date accepted_date; ///< the posting date once it and the lines passed their checks, though the header may not
                        ///< have: the window keeps it for the next document; empty before

    explicit operator bool() const { return bool(key); }
};

/// Posts the station's lines as one journal document and empties the station; a refusal leaves them there.
Posting post_document(Book& book, const FiscalYear& year, const User& user, const Clock& clock, Station& station,
                      const DocumentHeader& header);

} // namespace qal
