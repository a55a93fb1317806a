/*
 * Follows an interest note from the late payments of an invoice to its registration and deletion.
 * The fixture posts an invoice with payments, analyses the account into the shared lists, and
 * turns a charge into a note line from what charge_payments finds there. register_note then writes
 * the header, its parts, the marks on the source rows and a CRM entry, and the tests read each of
 * these tables back. The last tests cover what deleting a note or a payment demand leaves behind.
 */
#include "settlement/interest_notes.h"
#include "settlement/settlement_book.h"
#include "shell/tables/crm.h"
#include "shell/user.h"
#include "support/values.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The charge that invoice_with returns is a reference into lists, and taken reads lists again for
// the payments. A second invoice_with replaces the lists, so a charge taken from the earlier call
// must not be used after it.
class InterestNotes : public SettlementBook {
protected:
    /// An invoice of 1,000.00 of 2008.11.10, due 2008.12.10, and its payments as (amount, day).
    const SettlementItem& invoice_with(std::vector<std::pair<Amount, const char*>> payments)
    {
        const RecordNo invoice =
            post({.kwota = 1000_zl, .dokument_k = "FV 1", .z_dnia_k = "2008.11.10"_date, .data = "2008.11.10"_date});
        // The due date is set in a second step: the stored row is read, changed and written back
        // with data_plat as the one field updated.
        Zapis due = journal(invoice);
        due.data_plat = "2008.12.10"_date;
        book.update(ZAPISY, due, &Zapis::data_plat);
        for (const auto& [amount, day] : payments)
            post({.strona = "MA",
                  .kwota = amount,
                  .dokument_k = "FV 1",
                  .z_dnia_k = "2008.11.10"_date,
                  .symbol = "WB",
                  .data = Date::parse(QString(day))});
        // Several tests pay the invoice in full, and at(0) must still find it, so nothing is
        // hidden. With stamp off the analysis is asked not to mark rows.
        lists = analyse({.hide = Hide::nothing, .stamp = false, .whole_rows = true});
        return lists.charges.at(0);
    }
    NoteLine taken(const SettlementItem& charge) { return note_line(charge, charge_payments(lists, charge, rates)); }
    // With crm false the customers' group is 000-0000, and registering a note then writes no CRM
    // entry.
    NoteAuthor author(bool crm = true)
    {
        return {.user = user, .moment = "2025.04.02 12:30:15"_time, .std_cent_odb = crm ? "201-0000" : "000-0000"};
    }
    NoteHeader header()
    {
        return {.numer = 57, .data_noty = "2025.04.02"_date, .konto = customer, .contractor = "ODB"};
    }

    AccountSettlement lists;
    InterestSettings rates;
    User user{.has_user = "ANNA", .has_imie = "Anna", .has_nazwisko = "Kość", .has_prac = 7};
};

TEST_F(InterestNotes, ChargesTheInterestOfAllTheKeysPaymentsFromTheLaterOfTermAndDocumentDate)
{
    // Ten days late. Four days at 11.5 % give 1.26 and six at 13 % give 2.14, together 3.40.
    const NoteLine once = taken(invoice_with({{1000_zl, "2008.12.20"}}));
    EXPECT_EQ(once.termin, "2008.12.10"_date);
    EXPECT_EQ(once.data_zapl, "2008.12.20"_date);
    EXPECT_EQ(once.odsetki, 3.40_zl);
    EXPECT_EQ(once.rekord, lists.charges[0].line.recno);

    // The journal is emptied so that the next invoice is again the first charge in the lists.
    book.zap(ZAPISY);
    // Each part is charged up to its own day: 600.00 over five days gives 0.76 + 0.21 = 0.97, and
    // 400.00 over ten days gives 0.50 + 0.85 = 1.35. The line carries the sum, 2.32, and the day
    // of the last payment.
    const NoteLine twice = taken(invoice_with({{600_zl, "2008.12.15"}, {400_zl, "2008.12.20"}}));
    const std::vector<NotePayment> payments = charge_payments(lists, lists.charges[0], rates);
    ASSERT_THAT(payments, SizeIs(2));
    EXPECT_EQ(twice.odsetki, payments[0].interest + payments[1].interest);
    EXPECT_GT(payments[0].interest, 0_zl);
    EXPECT_EQ(twice.data_zapl, "2008.12.20"_date);

    book.zap(ZAPISY);
    // Paid nine days before the term, which gives zero and not a negative amount.
    const NoteLine early = taken(invoice_with({{1000_zl, "2008.12.01"}}));
    EXPECT_EQ(early.odsetki, 0_zl);
}

TEST_F(InterestNotes, AnOpeningBalancePaymentIsChargedUpToItsKeyDate)
{
    // The reference stays valid below because the payment is pushed onto lists.payments, which
    // leaves the vector of charges alone.
    const SettlementItem& charge = invoice_with({});
    Zapis opening;
    opening.konto = customer;
    opening.strona = "MA";
    opening.kwota = 1000_zl;
    opening.symbol = "BO";
    // The line's own day is that of the opening balance. Charged up to it, the interest would run
    // for some sixteen years instead of ten days.
    opening.z_dnia = "2025.01.01"_date;
    opening.symbol_k = "FV";
    opening.dokument_k = "FV 1";
    opening.z_dnia_k = "2008.12.20"_date;
    // The item is put into the lists by hand under the charge's key, since its own key date,
    // 2008.12.20, differs from the invoice's 2008.11.10.
    lists.payments.push_back({.line = opening, .list = List::payments, .key = charge.key});
    const std::vector<NotePayment> payments = charge_payments(lists, charge, rates);
    ASSERT_THAT(payments, SizeIs(1));
    // The returned line is a changed copy: its day is now the key date up to which it was charged.
    EXPECT_EQ(payments[0].line.z_dnia, "2008.12.20"_date);
    EXPECT_EQ(payments[0].interest, 3.40_zl);
}

TEST_F(InterestNotes, RegistersEveryLineWithASourceOrInterestAndTotalsOnlyThose)
{
    const SettlementItem& charge = invoice_with({{1000_zl, "2008.12.20"}});
    const RecordNo entry = add_entry({.kwota = 50_zl});
    NoteLine from_entry{
        .symbol = "FV", .dokument = "FV 9", .kwota = 50_zl, .rekord = entry, .source = Source::additional};
    // Three of the four lines count. The amounts are 1000 + 50 + 10 = 1060 and the interest is
    // 3.40 - 1.25 = 2.15; the 99.00 of the last line enters neither total.
    const std::vector<NoteLine> lines{
        taken(charge),
        from_entry, // no interest, but a source: registered and marked
        {.symbol = "NK", .dokument = "korekta", .kwota = 10_zl, .odsetki = -1.25_zl}, // negative: registered
        {.symbol = "XX", .dokument = "pusta", .kwota = 99_zl},                        // nothing to charge: left out
    };
    const NotArch note = register_note(book, author(), header(), lines);

    const std::vector<NotPart> parts = note_parts(book, note);
    ASSERT_THAT(parts, SizeIs(3));
    EXPECT_EQ(note.kwota, 1060_zl);
    EXPECT_EQ(note.odsetki, 2.15_zl);
    EXPECT_EQ(book.rows(NOT_ARCH).first()->odsetki, 2.15_zl);
    EXPECT_EQ(note.godzina, "12:30:15");
    EXPECT_EQ(parts[0].data_plat, "2008.12.10"_date);
    EXPECT_EQ(parts[0].rok, 2008);
    // The third registered line has no dates, and its year is then 0.
    EXPECT_EQ(parts[2].rok, 0);
    EXPECT_EQ(parts[2].odsetki, -1.25_zl);

    const Zapis invoice = journal(charge.line.recno);
    // The source rows are marked in the table each line came from: the invoice in ZAPISY, the
    // additional entry in ZAP_DOD.
    EXPECT_EQ(invoice.num_not, 57);
    EXPECT_EQ(invoice.data_not, "2025.04.02"_date);
    EXPECT_EQ(invoice.il_not, 1);
    EXPECT_EQ(book.record(ZAP_DOD, entry)->il_not, 1);

    const std::vector<Crm> crm = book.rows(CRM).all();
    ASSERT_THAT(crm, SizeIs(1));
    EXPECT_EQ(crm[0].tresc, "Zarejestrowano notę odsetkową nr: 57\rData noty: 2025.04.02\rKwota bazowa: 1060.00, "
                            "odsetki: 2.15");
    EXPECT_EQ(crm[0].kategoria, 3);
    EXPECT_EQ(crm[0].kontrahent, 1);
    EXPECT_EQ(crm[0].status, TaskStatus::done);
    EXPECT_EQ(crm[0].stamp_rej, "20250402123015");
    // The next number proposed is one past the 57 just registered.
    EXPECT_EQ(propose_note_number(book), 58);

    // A charge may be put on a second note. The counter on its journal row goes up, so il_not
    // tells how many notes have taken it.
    register_note(book, author(), header(), {taken(charge)});
    EXPECT_EQ(journal(charge.line.recno).il_not, 2);
}

TEST_F(InterestNotes, DeletedNotesKeepTheirNumbersAndOnlyTheButtonLeavesATrace)
{
    const NoteLine line{.symbol = "FV", .dokument = "FV 1", .kwota = 100_zl, .odsetki = 1_zl};
    const NotArch first = register_note(book, author(false), header(), {line});
    EXPECT_EQ(first.num_ewid, 1);
    // Without an author the note and its parts go and no trace is written to DEL_ZAPS.
    delete_note(book, first, std::nullopt);
    EXPECT_THAT(archived_notes(book), IsEmpty());
    EXPECT_THAT(book.rows(NOT_PART).all(), IsEmpty());
    EXPECT_THAT(book.rows(DEL_ZAPS).all(), IsEmpty());

    const NotArch second = register_note(book, author(false), header(), {line, line});
    EXPECT_EQ(second.num_ewid, 2);
    EXPECT_THAT(book.rows(CRM).all(), IsEmpty());
    // With an author the deletion writes a trace, which keeps the number and registration time of
    // the note, and a CRM entry. The two parts of the note still give one trace.
    delete_note(book, second, author());
    const std::vector<DelZap> traces = book.rows(DEL_ZAPS).all();
    ASSERT_THAT(traces, SizeIs(1));
    EXPECT_EQ(traces[0].rodzaj, "NOT");
    EXPECT_EQ(traces[0].num_ewid, 2);
    EXPECT_EQ(traces[0].time_rej, second.time_rej);
    const std::vector<Crm> crm = book.rows(CRM).all();
    ASSERT_THAT(crm, SizeIs(1));
    EXPECT_EQ(crm[0].tresc, "Usunięto notę odsetkową nr: 57");
    // No address card has been added for the customer here, and the description is then three
    // question marks.
    EXPECT_EQ(crm[0].ktr_opis, "???");
    // The archive is empty again, yet the number is 3: numbers of deleted notes are not given out
    // a second time.
    EXPECT_EQ(register_note(book, author(false), header(), {line}).num_ewid, 3);
}

TEST_F(InterestNotes, DeletingADemandRemovesItsItemsAndLogsIt)
{
    WezList demand;
    demand.num_ewid = 4;
    demand.time_rej = "2025.03.01 10:00:00"_time;
    demand.konto = customer;
    // The record number is kept in the structure, so that the demand passed to delete_demand names
    // the stored row.
    demand.recno = book.insert(WEZ_LIST, demand);
    WezPart item;
    item.num_ewid = 4;
    item.time_rej = demand.time_rej;
    item.kwota = 100_zl;
    book.insert(WEZ_PART, item);
    // The second item has the same registration time and differs in the number, so an item matched
    // by time alone would be listed and deleted wrongly.
    item.num_ewid = 5;
    book.insert(WEZ_PART, item);
    ASSERT_THAT(demand_items(book, demand), SizeIs(1));

    delete_demand(book, demand, author());
    EXPECT_THAT(archived_demands(book), IsEmpty());
    // The item left is the one numbered 5.
    EXPECT_THAT(book.rows(WEZ_PART).all(), SizeIs(1));
    ASSERT_THAT(book.rows(DEL_ZAPS).all(), SizeIs(1));
    EXPECT_EQ(book.rows(DEL_ZAPS).first()->rodzaj, "WEZ");
    const Crm entry = book.rows(CRM).first().value();
    EXPECT_EQ(entry.tresc, "Usunięto wezwanie do zapłaty nr: 4");
    EXPECT_EQ(entry.kategoria, 2);
    EXPECT_EQ(entry.kat_opis, "Wezwanie do zapłaty");
}

} // namespace
} // namespace qal
