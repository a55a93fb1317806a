#pragma once

#include "ledger/journal.h"
#include "shell/tables/registers.h"

#include <set>

namespace qal {

/// What names an entry of a VAT register, and its contractor in `ADRESY`.
struct RegisterKey {
    int rejestr = 0;
    int pozycja = 0; ///< 0 for no entry
    DateTime time_rej;

    template <class Entry>
    static RegisterKey of(const Entry& entry)
    {
        return {entry.rejestr, entry.pozycja, entry.time_rej};
    }
    auto operator<=>(const RegisterKey&) const = default;
};

/// "Z" when a purchase entry is linked to the document, else "S" when a sales entry is, else nothing.
QString fun_isrej(const Book& book, const JournalKey& document);

/// The name of a register; empty when there is none.
QString rej_naz(const Book& book, int rejestr);

/// The name line and the tax number of an entry's contractor; empty when it has none.
QString fun_ktr_rej(const Book& book, const RegisterKey& entry);

/// Which part of a contractor a printout wants.
enum class ContractorPart { names, nip };
/// The name line or the tax number of an entry's contractor; empty when it has none.
QString rej_kli(const Book& book, const RegisterKey& entry, ContractorPart part);

/// The JPK markers that an entry carries, each followed by a blank.
QString rej_statv(const Zakup& entry);
QString rej_statv(const Sprzedaz& entry);

/// Whether an entry is to be listed, that is, is not among those to leave out.
inline bool ask_rdel(const std::set<RegisterKey>& r_del, const RegisterKey& entry)
{
    return !r_del.contains(entry);
}

} // namespace qal
