/*
 * Posts the lines typed at a station as one journal document. Everything runs in one write
 * transaction: first the date, the lines and the header are checked, then, under the posting lock,
 * the document gets its journal position and number, its lines are appended, a register entry is
 * linked to it and the station is emptied. The result starts out as a "try again" refusal and is
 * replaced by the key or by the refusal of a check.
 */
#include "posting/post_document.h"

#include "ledger/figures.h"
#include "ledger/symbols.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "posting/account_check.h"
#include "posting/journal_append.h"
#include "posting/posting_lock.h"
#include "shell/dates.h"
#include "shell/numbers.h"

namespace qal {

namespace {

constexpr int message_seconds = 4;

Result<> check_date(const Book& book, const FiscalYear& year, Date data)
{
    const Month active = book.active_month();
    const Month month = Month::of(data);
    // The next month is open too, unless it lies past the fiscal year: with December active and
    // last in the year, a January date is refused.
    if (!data.is_empty() && (month == active || (month == active.next() && month <= year.last)))
        return {};
    return Refusal{
        QString("Wprowadź poprawną datę. Aktywny miesiąc to: %1   %2 roku").arg(mies(active.month)).arg(active.year),
        "BŁĄD DANYCH", &DocumentHeader::data, message_seconds};
}

Result<> check_lines(Book& book, const std::vector<Dokum>& lines)
{
    if (lines.empty())
        return Refusal{"Wprowadź chociaż parę dekretów to zaksięguję...", "Nie żartuj sobie", &Dokum::konto,
                       message_seconds};
    // Accounts and sides are settled for every line before the totals are compared, since a
    // balance means little while a side is unknown.
    for (const Dokum& line : lines) {
        if (refuses_lines(book, line.konto))
            return nic_z_tego("Błędne konto: (" + line.konto.text() + ")  popraw...", &Dokum::konto);
        if (!line.strona.known())
            return wrong_side();
    }
    if (!totals(lines).difference().is_zero())
        return nic_z_tego("Dokument niezbilansowany, nie można go zaksięgować...", &Dokum::kwota);
    return {};
}

Result<> check_header(const Book& book, const DocumentHeader& header)
{
    if (!find_symbol(book, header.symbol))
        return Refusal{"Niewłaściwy symbol dokumentu - popraw...", "Błędne dane", &DocumentHeader::symbol,
                       message_seconds};
    if (is_blank(header.dokument))
        return Refusal{"Niezdefiniowany dokument źródłowy...", "Błędne dane", &DocumentHeader::dokument,
                       message_seconds};
    return {};
}

/// The document's refusal, if any; the posting date is accepted once it and the lines have passed.
Result<> check_document(Book& book, const FiscalYear& year, const DocumentHeader& header,
                        const std::vector<Dokum>& lines, Posting& posting)
{
    if (auto checked = check_date(book, year, header.data); !checked)
        return checked;
    if (auto checked = check_lines(book, lines); !checked)
        return checked;
    // Set before the header check, so a document refused for its symbol still hands its date back
    // to the window.
    posting.accepted_date = header.data;
    return check_header(book, header);
}

/// Raises the symbol's counter and returns its new value.
int next_number(Book& book, const QString& symbol)
{
    // The symbol must exist: check_header has found it earlier in the same transaction.
    Symbol row = find_symbol(book, symbol).value();
    ++row.numer;
    book.update(SYMBOLE, row, &Symbol::numer);
    return row.numer;
}

QString external_id(const DocumentHeader& header, const JournalKey& key)
{
    if (!is_blank(header.ext_id))
        return header.ext_id;
    // Year 2024, month 3, station 5 and position 42 give "202403-05000042".
    return strzero(key.rok, 4) + strzero(key.miesiac, 2) + u'-' + strzero(key.stanowisko, 2) + strzero(key.pozycja, 6);
}

Zapis journal_line(const Dokum& typed, const DocumentHeader& header)
{
    // Fields with matching names come from the typed line; those of the document are then
    // overwritten from the header, so all its lines agree on them.
    auto line = copy_by_name<Zapis>(typed);
    // A pasted line brings these along from the place where it was copied.
    line.stat_roz = {};
    line.rekord = 0;
    line.data = header.data;
    line.symbol = header.symbol;
    line.dokument = header.dokument;
    line.z_dnia = header.z_dnia;
    return line;
}

template <class Entry>
void link_entry(Book& book, const Table<Entry>& table, const Tag<Entry>& by_key, const RegisterKey& key,
                const JournalKey& document)
{
    // The time stamp is part of the lookup, so an entry with the same register and position but
    // another time does not match. When none matches, the document is posted without a link.
    auto entry = book.rows(by_key).key(key.rejestr, key.pozycja, key.time_rej).first();
    if (!entry)
        return;
    entry->r_zap = document.rok;
    entry->m_zap = document.miesiac;
    entry->s_zap = document.stanowisko;
    entry->p_zap = document.pozycja;
    book.update(table, *entry);
}

void link_register_entry(Book& book, const DocumentHeader& header, const JournalKey& document)
{
    // Position 0 means that no register entry was made for the document.
    if (header.entry.pozycja == 0)
        return;
    if (header.typ_rej.is_purchases())
        link_entry(book, R_ZAKUP, r_zakup3, header.entry, document);
    else
        link_entry(book, R_SPRZED, r_sprz3, header.entry, document);
}

JournalKey write_document(Book& book, const FiscalYear& year, const User& user, Date today, Station& station,
                          const DocumentHeader& header)
{
    // The month comes from the posting date, not from today. Position and number are both taken
    // while the lock is held, so two stations cannot draw the same ones.
    const JournalKey key = next_position(book, Month::of(header.data), station.number());
    const int numer = next_number(book, header.symbol);

    std::vector<Zapis> lines;
    for (const Dokum& typed : station.lines()) {
        Zapis& line = lines.emplace_back(journal_line(typed, header));
        // The line has already been added to the vector, so its size numbers the lines from 1.
        key.place(line, int(lines.size()));
        stamp_line(line, user, today, header.time_rej);
        line.numer = numer;
        // An identifier typed in the header wins; otherwise all lines share the one built from the
        // journal key.
        line.ext_id = external_id(header, key);
    }
    append_to_journal(book, year, lines);
    link_register_entry(book, header, key);
    station.clear();
    return key;
}

} // namespace

Refusal wrong_side()
{
    return {"Strona zapisu musi być albo WN, albo MA...", "Popraw stronę zapisu", &Dokum::strona};
}

Posting post_document(Book& book, const FiscalYear& year, const User& user, const Clock& clock, Station& station,
                      const DocumentHeader& header)
{
    // Used for a lock that is held and for a busy book alike, so the user sees one message for
    // both.
    const Refusal busy{
        "Chwilowy brak dostępu, spróbuj ponownie za moment...", "Odczekaj kilka sekund...", {}, message_seconds};
    Posting posting{.key = busy};
    try {
        // The checks belong to the transaction: another copy may close the month or divide an account at any moment.
        Transaction transaction = book.write();
        if (const auto checked = check_document(book, year, header, station.lines(), posting); !checked) {
            posting.key = checked.refusal();
        } else {
            const bool locked = under_posting_lock(book, station.number(), clock, [&] {
                posting.key = write_document(book, year, user, clock.today(), station, header);
            });
            if (!locked)
                posting.key = busy;
        }
        // Reached after a refusal as well, so whatever the checks have written to the book is
        // kept.
        transaction.commit();
        return posting;
    } catch (const Error& error) {
        // Other errors go on to the caller. A busy book replaces the key alone, and an accepted
        // date already set stays in the result.
        if (error.kind() != ErrorKind::busy)
            throw;
        posting.key = busy;
        return posting;
    }
}

} // namespace qal
