/*
 * Keeps pairs of ZAP_DOD rows whose amounts cancel out, tied to a journal line by the five
 * identity fields that both rows copy from it. Adding writes the two rows back to back in one
 * transaction, and removal relies on that order to tell which row belongs to which. The lookup
 * through zap_d1 is shared by the existence check and by the removal.
 */
#include "settlement/additional_entries.h"

namespace qal {
namespace {

Query<Zapis> entries_of(const Book& book, const Zapis& line)
{
    return book.rows(zap_d1).key(line.rok, line.miesiac, line.stanowisko, line.pozycja, line.zapis);
}

} // namespace

Result<> add_compensating_pair(Book& book, SettlementKind kind, const Zapis& payment, const CompensatingPair& pair)
{
    if (pair.amount.is_zero() || payment.symbol.isEmpty() || payment.dokument.isEmpty())
        return nic_z_tego("Nie mogę zarejestrować takiego zapisu...", &CompensatingPair::amount);

    Zapis entry;
    entry.rok = payment.rok;
    entry.miesiac = payment.miesiac;
    entry.stanowisko = payment.stanowisko;
    entry.pozycja = payment.pozycja;
    entry.zapis = payment.zapis;
    entry.symbol = payment.symbol;
    entry.dokument = payment.dokument;
    entry.z_dnia = payment.z_dnia;
    entry.konto = payment.konto;
    entry.opis = "zapis kompensujący";
    entry.strona = kind == SettlementKind::receivables ? Side::ma : Side::wn;
    pair.key.put_into(entry);

    Transaction transaction = book.write();
    // One record is inserted twice with only the amount changed, so 100.00 gives a row of 100.00
    // and then one of -100.00. Keep the two inserts adjacent, because remove_compensating_pair
    // finds the partner by position.
    entry.kwota = pair.amount;
    book.insert(ZAP_DOD, entry);
    entry.kwota = -pair.amount;
    book.insert(ZAP_DOD, entry);
    transaction.commit();
    return {};
}

bool has_compensating_entries(const Book& book, const Zapis& line)
{
    return entries_of(book, line).exists();
}

int remove_compensating_pair(Book& book, RecordNo entry)
{
    Transaction transaction = book.write();
    const std::optional<Zapis> clicked = book.record(ZAP_DOD, entry);
    if (!clicked || clicked->deleted)
        return 0;
    // Pairs are written and removed whole, one row after the other, so in record order the rows of a line go two by
    // two. Two pairs of the same amount on one line stay apart that way, where the amount alone would take both.
    const std::vector<Zapis> rows = entries_of(book, *clicked).all();
    const auto place = std::ranges::find(rows, entry, &Zapis::recno) - rows.begin();
    const auto is_partner = [&](std::ptrdiff_t index) {
        return index >= 0 && index < std::ssize(rows) && index != place && rows[index].kwota == -clicked->kwota;
    };
    std::optional<RecordNo> partner;
    // Flipping the lowest bit gives the other half of a pair: 0 and 1, 2 and 3. For a row left
    // without a partner at the end it gives an index past the list, which is_partner rejects
    // before reading.
    if (is_partner(place ^ 1))
        partner = rows[place ^ 1].recno;
    else
        for (std::ptrdiff_t distance = 1; !partner && distance < std::ssize(rows); ++distance)
            for (const std::ptrdiff_t index : {place + distance, place - distance})
                if (!partner && is_partner(index))
                    partner = rows[index].recno;

    book.remove(ZAP_DOD, entry);
    if (partner)
        book.remove(ZAP_DOD, *partner);
    transaction.commit();
    return partner ? 2 : 1;
}

} // namespace qal
