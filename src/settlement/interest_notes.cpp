/*
 * Turns the payments of a charge into interest, the charges into note lines, and the lines into an
 * archived note. The usual path runs from charge_payments through note_line to register_note,
 * which writes header, lines, source marks and CRM entry in one transaction. A note's lines are
 * found again by registration date, time and number, a demand's items by number and registration
 * time, so these values must be the same in header and rows. Deletion follows the same keys and
 * can leave a log row and a CRM entry.
 */
#include "settlement/interest_notes.h"

#include "platform/values/picture.h"
#include "settlement/crm_entries.h"
#include "settlement/payment_demand.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/user.h"

namespace qal {
namespace {

QString plain(Amount amount)
{
    return str(amount, 16, 2).trimmed();
}

/// A closed CRM entry about the account, when the customers' group lets the letters write one.
void note_in_crm(Book& book, const NoteAuthor& author, const Account& konto, const QString& contractor,
                 const QString& text)
{
    // The group is asked here, so callers need not check it before they call.
    if (notes_demands(author.std_cent_odb))
        book.insert(CRM, closed_crm_entry(author.user, author.moment, author.std_cent_odb,
                                          {konto, contractor, text, 3, "Nota odsetkowa"}));
}

/// The account's description in the chart, or "???" for an account that is no longer there.
QString chart_description(const Book& book, const Account& konto)
{
    const auto row = book.rows(konta).key(konto).first();
    return row ? row->opis.trimmed() : QString("???");
}

/// What the deletion log keeps of a deleted note or demand.
struct Deleted {
    QString rodzaj;
    qint64 num_ewid;
    Account konto;
    DateTime time_rej;
};

/// The deletion log's row and, unless the customer group switches it off, the CRM entry.
void log_deletion(Book& book, const NoteAuthor& author, const Deleted& deleted, const QString& text, int category,
                  const QString& category_text)
{
    DelZap trace;
    trace.rodzaj = deleted.rodzaj;
    trace.num_ewid = deleted.num_ewid;
    trace.konto = deleted.konto;
    trace.time_rej = deleted.time_rej;
    trace.time_del = author.moment;
    trace.user_del = author.user.has_user;
    trace.prac_del = author.user.has_prac;
    book.insert(DEL_ZAPS, trace);
    // The log row above is written in either case; the group decides on the CRM entry alone.
    if (notes_demands(author.std_cent_odb))
        book.insert(CRM, closed_crm_entry(
                             author.user, author.moment, author.std_cent_odb,
                             {deleted.konto, chart_description(book, deleted.konto), text, category, category_text}));
}

void mark_source(Book& book, const NoteAuthor& author, const NoteHeader& header, const NoteLine& line, NotPart& part)
{
    // A record number has meaning only within its own table, so the line's source has to pick the
    // table before the number is used.
    const Table<Zapis>& table = line.source == Source::additional ? ZAP_DOD : ZAPISY;
    std::optional<Zapis> source = book.record(table, *line.rekord);
    // A source that can't be read leaves the part without journal identity, but register_note
    // still writes the part from the line's own values.
    if (!source)
        return;
    source->data_not = header.data_noty;
    source->num_not = header.numer;
    // The counter grows with each note that charges this document, while the date and number above
    // hold just the latest one.
    source->il_not += 1;
    source->time_upd = author.moment;
    source->prac_upd = author.user.has_prac;
    book.update(table, *source, &Zapis::data_not, &Zapis::num_not, &Zapis::il_not, &Zapis::time_upd, &Zapis::prac_upd);
    part.rok = source->rok;
    part.miesiac = source->miesiac;
    part.stanowisko = source->stanowisko;
    part.pozycja = source->pozycja;
    part.zapis = source->zapis;
    part.data = source->data;
    part.numer = source->numer;
}

} // namespace

Date interest_start(const Zapis& charge)
{
    // With a term of 10 May and a document dated 15 May, interest runs from 15 May.
    return std::max(charge.data_plat, charge.z_dnia);
}

std::vector<NotePayment> charge_payments(const AccountSettlement& lists, const SettlementItem& charge,
                                         const InterestSettings& rates, std::vector<Refusal>* refusals)
{
    const Date due = interest_start(charge.line);
    std::vector<NotePayment> payments;
    for (const SettlementItem& payment : lists.payments) {
        if (!(payment.key == charge.key))
            continue;
        Zapis line = payment.line;
        // The swap must come before the interest is computed, since z_dnia serves as the day of
        // payment below. It works on a copy, so the analysis keeps the booked values.
        if (line.symbol == opening_balance_symbol && !line.symbol_k.isEmpty()) {
            line.symbol = line.symbol_k;
            line.dokument = line.dokument_k;
            line.z_dnia = line.z_dnia_k;
        }
        Amount interest;
        // A refused computation leaves the interest at 0, and the payment still joins the list, so
        // the result has one entry for each payment under the key.
        if (auto computed = one_ods(rates, due, line.z_dnia, line.kwota))
            interest = *computed;
        else if (refusals)
            refusals->push_back(computed.refusal());
        payments.push_back({std::move(line), interest});
    }
    return payments;
}

NoteLine note_line(const SettlementItem& charge, const std::vector<NotePayment>& payments)
{
    const Zapis& line = charge.line;
    NoteLine made{
        .symbol = line.symbol,
        .dokument = (line.dokument.trimmed() + ' ' + line.opis_2).left(30),
        .z_dnia = line.z_dnia,
        .kwota = line.kwota,
        .termin = interest_start(line),
        .rekord = line.recno,
        .source = charge.source,
    };
    for (const NotePayment& payment : payments) {
        // Payments may come in any order, so the latest date is kept rather than the last one
        // seen. Without payments the date keeps its default and the interest stays 0.
        made.data_zapl = std::max(made.data_zapl, payment.line.z_dnia);
        made.odsetki += payment.interest;
    }
    return made;
}

Amount note_interest(const std::vector<NoteLine>& lines)
{
    Amount total;
    for (const NoteLine& line : lines)
        total += line.odsetki;
    return total;
}

int propose_note_number(const Book& book)
{
    // This is only a suggestion: register_note stores the number from the header as it is given
    // and does not compare it with earlier notes.
    const auto last = book.rows(NOT_ARCH).last();
    return last ? last->numer + 1 : 1;
}

NotArch register_note(Book& book, const NoteAuthor& author, const NoteHeader& header,
                      const std::vector<NoteLine>& lines)
{
    Transaction transaction = book.write();
    NotArch note;
    note.data_rej = author.moment.date();
    note.godzina = author.moment.time_text();
    // Deleted notes keep their numbers: the count of stored rows never goes down.
    const auto last = book.rows(NOT_ARCH).last();
    // Taking the larger of the two covers both cases: 7 stored rows with a last number of 5 give
    // 8, and 7 rows with a last number of 9 give 10.
    note.num_ewid = std::max<qint64>(book.rows(NOT_ARCH).with_deleted().count(), last ? last->num_ewid : 0) + 1;
    note.numer = header.numer;
    note.data_noty = header.data_noty;
    note.konto = header.konto;
    note.uzytkownik = author.user.has_user;
    note.time_rej = author.moment;
    note.prac_rej = author.user.has_prac;

    // The rows wait in memory because the header is inserted first and needs totals that are known
    // only after the loop.
    std::vector<NotPart> parts;
    for (const NoteLine& line : lines) {
        // A line typed by hand with no interest is skipped here, before the totals, so its amount
        // does not count in the note either.
        if (!line.is_registered())
            continue;
        NotPart part;
        // These three values form the key by which note_parts and delete_note find the row, so
        // they are copied from the header and not taken anew.
        part.data_rej = note.data_rej;
        part.godzina = note.godzina;
        part.num_ewid = note.num_ewid;
        // Marking also fills the part's journal identity; a line without a source keeps those
        // fields at their defaults.
        if (line.rekord)
            mark_source(book, author, header, line, part);
        part.symbol = line.symbol;
        part.dokument = line.dokument;
        part.z_dnia = line.z_dnia;
        part.kwota = line.kwota;
        part.data_plat = line.termin;
        part.data_zapl = line.data_zapl;
        part.odsetki = line.odsetki;
        part.konto = header.konto;
        part.time_rej = author.moment;
        note.kwota += part.kwota;
        note.odsetki += part.odsetki;
        parts.push_back(std::move(part));
    }
    note.recno = book.insert(NOT_ARCH, note);
    for (const NotPart& part : parts)
        book.insert(NOT_PART, part);
    // Written before the commit, so that the CRM entry and the note stand or fall together. The
    // amounts quoted are the totals summed above, not those of the lines passed in.
    note_in_crm(book, author, header.konto, header.contractor,
                "Zarejestrowano notę odsetkową nr: " + QString::number(header.numer) +
                    "\rData noty: " + header.data_noty.text() + "\rKwota bazowa: " + plain(note.kwota) +
                    ", odsetki: " + plain(note.odsetki));
    transaction.commit();
    return note;
}

std::vector<NotArch> archived_notes(const Book& book)
{
    return book.rows(not_a1).backwards().all();
}

std::vector<NotPart> note_parts(const Book& book, const NotArch& note)
{
    return book.rows(not_p1).key(note.data_rej, note.godzina, note.num_ewid).all();
}

// The lines carry no record number, so they are for printing: is_registered would be true only for
// those with interest. The document text is cut to 20 characters here, against 30 when the line
// was made.
std::vector<NoteLine> printed_lines(const std::vector<NotPart>& parts)
{
    std::vector<NoteLine> lines;
    for (const NotPart& part : parts)
        lines.push_back({.symbol = part.symbol,
                         .dokument = part.dokument.left(20),
                         .z_dnia = part.z_dnia,
                         .kwota = part.kwota,
                         .termin = part.data_plat,
                         .data_zapl = part.data_zapl,
                         .odsetki = part.odsetki});
    return lines;
}

// The header goes by record number and its lines by the shared key. The marks and counters that
// registration set on the charged documents are not changed here.
void delete_note(Book& book, const NotArch& note, const std::optional<NoteAuthor>& logged)
{
    Transaction transaction = book.write();
    book.remove(NOT_ARCH, note.recno);
    book.remove(book.rows(not_p1).key(note.data_rej, note.godzina, note.num_ewid));
    // Without an author the note goes with neither log row nor CRM entry. The log keeps num_ewid,
    // whereas the CRM text quotes numer, the number given to the note.
    if (logged)
        log_deletion(book, *logged, {"NOT", note.num_ewid, note.konto, note.time_rej},
                     "Usunięto notę odsetkową nr: " + QString::number(note.numer), 3, "Nota odsetkowa");
    transaction.commit();
}

std::vector<WezList> archived_demands(const Book& book)
{
    return book.rows(wez_list1).backwards().all();
}

std::vector<WezPart> demand_items(const Book& book, const WezList& demand)
{
    // The registration time is part of the key, so the number alone does not select the items.
    return book.rows(wez_par1).key(demand.num_ewid, demand.time_rej).all();
}

// Works like delete_note, with the demand's own key, kind "WEZ" and CRM category 2 in place of 3.
// Demands have no separate printed number here, so num_ewid appears in both the log and the text.
void delete_demand(Book& book, const WezList& demand, const std::optional<NoteAuthor>& logged)
{
    Transaction transaction = book.write();
    book.remove(WEZ_LIST, demand.recno);
    book.remove(book.rows(wez_par1).key(demand.num_ewid, demand.time_rej));
    if (logged)
        log_deletion(book, *logged, {"WEZ", demand.num_ewid, demand.konto, demand.time_rej},
                     "Usunięto wezwanie do zapłaty nr: " + QString::number(demand.num_ewid), 2, "Wezwanie do zapłaty");
    transaction.commit();
}

} // namespace qal
