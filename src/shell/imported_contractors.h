#pragma once

#include "platform/values/date.h"

#include <map>
#include <tuple>

namespace qal {

/// The contractor that an imported register entry brings along.
struct ImportedContractor {
    QString nazwa_1;
    QString nazwa_2;
    QString nazwa_3;
    QString nazwa_4;
    QString nip;
};

/// `TMP_ADR`: the contractors of an import by their entry's register, position and day of registration.
using TmpAdr = std::map<std::tuple<int, int, Date>, ImportedContractor>;

/// An imported entry's contractor as a name and an address line; empty when it has none, "brak..." without a list.
QString fun_ktr_imp(const TmpAdr* contractors, int rejestr, int pozycja, DateTime time_rej);

} // namespace qal
