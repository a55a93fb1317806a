/*
 * Looks up, without changing the book, which register a journal document is linked from, what a
 * register is called, who an entry's contractor is and which markers are set on the entry. The
 * contractor functions share one search of the address rows by the entry's full key. A search that
 * finds no row gives empty text.
 */
#include "ledger/register_lookups.h"

#include "ledger/accounts.h"
#include "shell/yes_no.h"

namespace qal {

namespace {

template <class Entry>
bool has_entry_for(const Book& book, const Tag<Entry>& by_link, const JournalKey& document)
{
    // The tag decides which register is searched. One field is enough to fetch, as only the
    // existence of a row matters.
    return book.rows(by_link)
        .key(document.rok, document.miesiac, document.stanowisko, document.pozycja)
        .only(&Entry::p_zap)
        .exists();
}

std::optional<Adres> contractor_of(const Book& book, const RegisterKey& entry)
{
    return book.rows(adresy).key(entry.rejestr, entry.pozycja, entry.time_rej).first();
}

/// Those of the markers whose field, which bears the marker's name, is set.
template <class Entry>
QString set_markers(const Entry& entry, std::initializer_list<QString> markers)
{
    // Each marker must be the name of a field of the entry, since what the search returns is
    // dereferenced unchecked. With MPP and IMP both set the text is "MPP IMP ", in the order of
    // the list.
    QString text;
    for (const QString& marker : markers) {
        if (YesNo(as_text(Entry::row_type().find(marker)->get(&entry))).is_yes())
            text += marker + u' ';
    }
    return text;
}

} // namespace

QString fun_isrej(const Book& book, const JournalKey& document)
{
    // Entries without a document carry a link of zeros.
    if (document.rok == 0)
        return {};
    if (has_entry_for(book, r_zakup2, document))
        return "Z";
    return has_entry_for(book, r_sprz2, document) ? "S" : "";
}

QString rej_naz(const Book& book, int rejestr)
{
    const auto row = book.rows(rejestry).key(rejestr).first();
    return row ? row->nazwa : QString();
}

QString fun_ktr_rej(const Book& book, const RegisterKey& entry)
{
    const auto contractor = contractor_of(book, entry);
    return contractor ? name_line(*contractor) + u' ' + contractor->nip.trimmed() : QString();
}

QString rej_kli(const Book& book, const RegisterKey& entry, ContractorPart part)
{
    const auto contractor = contractor_of(book, entry);
    if (!contractor)
        return {};
    // The tax number goes out as stored here, whereas `fun_ktr_rej` trims it.
    return part == ContractorPart::names ? name_line(*contractor) : contractor->nip;
}

QString rej_statv(const Zakup& entry)
{
    return set_markers(entry, {"MPP", "IMP"});
}

QString rej_statv(const Sprzedaz& entry)
{
    return set_markers(entry, {"GTU_01", "GTU_02", "GTU_03",     "GTU_04",     "GTU_05",     "GTU_06", "GTU_07",
                               "GTU_08", "GTU_09", "GTU_10",     "GTU_11",     "GTU_12",     "GTU_13", "SW",
                               "EE",     "TP",     "TT_WNT",     "TT_D",       "MR_T",       "MR_UZ",  "I_42",
                               "I_63",   "B_SPV",  "B_SPV_DOST", "B_MPV_PROW", "KorektaPod", "RO",     "FP"});
}

} // namespace qal
