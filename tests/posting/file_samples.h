#pragma once

#include "posting/posting_file.h"
#include "shell/account_mask.h"
#include "shell/book.h"
#include "support/values.h"

namespace qal {

/// A row of the invoice of this number, dated 2025.03.14; the account may be given in short.
inline Dekret file_line(const QString& dokument, const QString& konto, const QString& strona, Amount kwota,
                        const QString& opis = {})
{
    return {.symbol = "FV",
            .dokument = dokument,
            .z_dnia = "2025.03.14"_date,
            .kwota = kwota,
            .konto = fill_knt(konto),
            .strona = strona,
            .opis = opis};
}

/// The row with the names that let its account be created.
inline Dekret with_contractor(Dekret line)
{
    line.nazwa = "ŹRÓDŁO";
    line.nazwa_1 = "Źródło Ąę sp. z o.o.";
    line.nip = "526-025-09-95";
    return line;
}

/// Gives a book the accounts that the sample rows use.
inline void add_file_accounts(Book& book)
{
    for (const char* number : {"130", "201", "401", "402", "490", "550", "700"})
        book.insert(KONTA, {.konto = fill_knt(number), .opis = QString("Konto ") + number});
}

} // namespace qal
