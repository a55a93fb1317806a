#pragma once

#include "support/values.h"
#include "vat/entries.h"
#include "vat/splits.h"

#include <gtest/gtest.h>

namespace qal {

/// Adds the purchase registers 1 and 2, the register of withdrawn VAT 3 and the sales register 5.
inline void add_sample_registers(Book& book)
{
    for (const VatRegister& added : {VatRegister{1, RegisterKind::purchases, "Zakupy krajowe"},
                                     VatRegister{2, RegisterKind::purchases, "Środki trwałe"},
                                     VatRegister{3, RegisterKind::purchases, "VAT wycofany", true},
                                     VatRegister{5, RegisterKind::sales, "Sprzedaż krajowa"}})
        ASSERT_TRUE(create_register(book, added));
}

/// An entry of one of those registers, wholly at 23 %, with all its dates on one day.
inline VatEntry sample_entry(int rejestr, const QString& dokument, Amount gross, Date day = {2025, 3, 10})
{
    return {.key = {rejestr == 5 ? RegisterKind::sales : RegisterKind::purchases, rejestr, 0, DateTime(day, 9)},
            .period = Month::of(day),
            .dokument = dokument,
            .data = day,
            .register_date = day,
            .amounts = at_one_rate(gross, Rate::p23),
            .contractor = {.nip = "525-000-22-22", .nazwa_1 = "Żuraw sp. z o.o.", .nazwa_3 = "Łódź", .kraj = "PL"}};
}

inline const EntryAuthor sample_author{"ANNA", {2025, 3, 14}};

/// Stores an entry that must be accepted.
inline EntryKey add_sample(Book& book, const VatEntry& entry, const Account& contractor_account = {})
{
    return *add_entry(book, sample_author, entry, contractor_account);
}

} // namespace qal
