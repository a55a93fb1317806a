/*
 * Covers what goes into the letters sent to a contractor: the addressee, the texts with their
 * placeholders, the confirmed balance and the demand for payment. Addressees come from the ADR_KNT
 * cards of the book or from a sibling register in another folder. Amounts come from an analysis of
 * posted journal rows, which demand_lists and confirmation_rows turn into lines. register_demand
 * finally stores a demand with its items and, where a customers' group is set, a CRM note.
 */
#include "ledger/sibling_register.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "settlement/addressee.h"
#include "settlement/balance_confirmation.h"
#include "settlement/letter_texts.h"
#include "settlement/payment_demand.h"
#include "settlement_book.h"
#include "shell/tables/crm.h"
#include "shell/user.h"

#include <QDir>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Letters : public SettlementBook {
protected:
    void add_card(const QString& nazwa_3)
    {
        book.insert(ADR_KNT, {.konto = customer,
                              .nazwa_1 = "ODBIORCA",
                              .nazwa_2 = "SP. Z O.O.",
                              .nazwa_3 = nazwa_3,
                              .nazwa_4 = "ul. Długa 1",
                              .nip = "521-000-11-22"});
    }
    // The overdue lines and the addressee are read from the book at the call, so journal rows and
    // cards must be in place before it. The amount is taken as given and not worked out from the
    // lines.
    Demand demand(Amount amount, const QString& currency = "PLN")
    {
        const DemandLists lists = demand_lists(analyse(), "2025.03.31"_date);
        return {.level = 2,
                .opened = "2025.04.01 09:30:00"_time,
                .konto = customer,
                .as_of = "2025.03.31"_date,
                .prepared = "2025.04.01"_date,
                .amount = amount,
                .currency = currency,
                .text_1 = "Wzywamy do zapłaty @KWOTA@",
                .text_2 = "na dzień @DATA@",
                .addressee = addressee_of(book, customer),
                .overdue = lists.overdue};
    }

    User anna{.has_user = "ANNA", .has_imie = "Anna", .has_nazwisko = "Nowak", .has_prac = 12};
    // A quarter of an hour after the demand's opened time, so the tests can tell which of the two
    // a field was filled from.
    DateTime now = "2025.04.01 09:45:10"_time;
};

TEST_F(Letters, SplitsThePostalCodeFromTheCityOnlyWhereABlankFollowsItAndStoresTheLineBackAsItWas)
{
    // In 00-950 the blank follows six characters, in 10115 five. The second is left whole as the
    // city, and so is a line with no code at all.
    const struct {
        QString nazwa_3;
        QString postal_code;
        QString city;
    } cases[] = {
        {"00-950 Warszawa", "00-950", "Warszawa"},
        {"10115 Berlin", "", "10115 Berlin"},
        {"Kraków", "", "Kraków"},
        {"", "", ""},
    };
    for (const auto& example : cases) {
        // Each case starts with no card, so the lookup finds the one just added.
        book.zap(ADR_KNT);
        add_card(example.nazwa_3);
        const Addressee addressee = addressee_of(book, customer);
        EXPECT_EQ(addressee.postal_code, example.postal_code) << example.nazwa_3.toStdString();
        EXPECT_EQ(addressee.city, example.city) << example.nazwa_3.toStdString();
        store_addressee(book, customer, addressee);
        // The round trip must not change the line. In particular, an empty postal code must not
        // leave a blank in front of the city.
        EXPECT_EQ(book.rows(adr_knt1).key(customer).first()->nazwa_3, example.nazwa_3);
    }
    // An account without a card still gives four lines, all empty.
    EXPECT_THAT(addressee_of(book, Account("201-0002")).postal_lines(), ElementsAre("", "", "", ""));
}

TEST_F(Letters, StoresACorrectedAddresseeAsANewCardWithItsNormalisedTaxNumber)
{
    // There is no card yet, so the call creates one. The incomplete code 00-95 is joined to the
    // city as typed, and nip_0 receives the digits of the tax number without the hyphens.
    store_addressee(book, customer,
                    {.name_1 = "NOWY",
                     .postal_code = "00-95",
                     .city = "Warszawa",
                     .street = "Krótka 2",
                     .nip = "521-000-11-22",
                     .e_mail = "biuro@example.com"});
    const AdrKnt card = book.rows(adr_knt1).key(customer).first().value();
    EXPECT_EQ(card.nazwa_3, "00-95 Warszawa");
    EXPECT_EQ(card.nip_0, "5210001122");
    EXPECT_EQ(card.e_mail, "biuro@example.com");

    // The second call changes the card that exists: the table still holds one.
    store_addressee(book, customer, {.name_1 = "NOWSZY", .postal_code = "00-950", .city = "Warszawa"});
    EXPECT_THAT(book.rows(adr_knt1).all(), SizeIs(1));
    EXPECT_EQ(addressee_of(book, customer).name_1, "NOWSZY");
}

TEST_F(Letters, ReadsTheCentralCardOfTheCustomerNumberFromTheSiblingRegister)
{
    const QString folder = root.filePath("centrala");
    QDir().mkpath(folder);
    EXPECT_EQ(central_card(folder, customer), std::nullopt) << "no container, no register";
    EXPECT_EQ(central_card({}, customer), std::nullopt);

    // An empty container file is enough to make the folder count as a register. The card table is
    // still absent, so the answer is now a text about access and no longer nullopt.
    replace_file(folder + "/TEV.DBC", {});
    EXPECT_EQ(central_card(folder, customer), "brak dostępu do kart.centralnej");

    write_dbf(folder + "/ODBIORCY.DBF",
              std::vector<SiblingCard>{{.kod = 7, .nazwa_1 = "INNY"},
                                       {.kod = 1, .nazwa_1 = "ODBIORCA ", .nazwa_3 = "00-950 Warszawa", .nip = "521"}});
    // The text has five lines: the four name lines, empty ones included, and the tax number. The
    // trailing blank of the stored name is cut.
    EXPECT_EQ(central_card(folder, customer), "ODBIORCA\n\n00-950 Warszawa\n\n521");
    // The number looked up is the last part of the account, 000007, with its leading zeros
    // dropped. For 201-0002 it is 2, which the register lacks.
    EXPECT_EQ(central_card(folder, Account("201-0001-000007")), "INNY\n\n\n\n");
    EXPECT_EQ(central_card(folder, Account("201-0002")), "brak w kartotece centralnej");
}

TEST_F(Letters, TellsWhichRecordOfADamagedCentralRegisterCannotBeRead)
{
    const QString folder = root.filePath("centrala");
    QDir().mkpath(folder);
    replace_file(folder + "/TEV.DBC", {});
    write_dbf(folder + "/ODBIORCY.DBF", std::vector<SiblingCard>{{.kod = 7}, {.kod = 424242}});
    // The number is damaged inside the file by text of the same length, so the record layout stays
    // intact and just the second record's number is unreadable.
    replace_file(folder + "/ODBIORCY.DBF", QByteArray(read_file(folder + "/ODBIORCY.DBF")).replace("424242", "42x242"));
    const QString told = central_card(folder, customer).value_or("");
    EXPECT_THAT(told, HasText("rekordzie 2"));
    EXPECT_THAT(told, HasText(folder + "/ODBIORCY.DBF"));
}

TEST_F(Letters, ReplacesOnlyTheFirstPlaceholderOfEachKindInCapitals)
{
    // The second @DATA@ and the lower-case one stay as they are, so a text can show a placeholder
    // once in each kind.
    EXPECT_EQ(with_placeholders("na dzień: @DATA@, @DATA@, @data@", "2025.03.14"_date),
              "na dzień: 2025.03.14, @DATA@, @data@");
    EXPECT_EQ(with_placeholders("@KWOTA@ zł (@KWOTA@) do @DATA@", "2025.03.14"_date, 1234.5_zl),
              "1234.50 zł (@KWOTA@) do 2025.03.14");
    // Without an amount the placeholder is left standing and not replaced by a zero.
    EXPECT_EQ(with_placeholders("@KWOTA@", "2025.03.14"_date), "@KWOTA@");
}

TEST_F(Letters, PutsTheConfirmedBalanceOnTheSideThatItsSignAndTheKindGive)
{
    const auto rows = [](Amount charges, Amount payments) {
        return std::vector<ConfirmationRow>{{.list = List::charges, .kwota = charges},
                                            {.list = List::payments, .kwota = payments}};
    };
    const struct {
        SettlementKind kind;
        Amount charges, payments, ours, theirs;
        bool on_our_side;
    } cases[] = {
        {SettlementKind::receivables, 1000_zl, 400_zl, 600_zl, 0_zl, true},
        {SettlementKind::receivables, 400_zl, 1000_zl, 0_zl, 600_zl, false},
        {SettlementKind::receivables, 400_zl, 400_zl, 0_zl, 0_zl, true},
        {SettlementKind::payables, 1000_zl, 400_zl, 0_zl, 600_zl, false},
        {SettlementKind::payables, 400_zl, 1000_zl, 600_zl, 0_zl, true},
        {SettlementKind::payables, 0_zl, 0_zl, 0_zl, 0_zl, false},
    };
    for (const auto& example : cases) {
        // The difference is charges less payments. At zero or above it belongs to our side for
        // receivables and to theirs for payables; below zero the sides change over and the amount
        // is shown as positive. So 400 against 1000 of receivables gives theirs 600, and a zero
        // balance of payables is not on our side.
        const ConfirmedBalance balance = confirmed_balance(example.kind, rows(example.charges, example.payments));
        EXPECT_EQ(balance.ours, example.ours);
        EXPECT_EQ(balance.theirs, example.theirs);
        EXPECT_EQ(balance.on_our_side, example.on_our_side);
    }
    EXPECT_EQ(confirmed_balance(SettlementKind::receivables, {}).ours, 0_zl);
}

TEST_F(Letters, ConfirmsTheOpenChargesThenThePaymentsOfAnAnalysis)
{
    post({.strona = "WN", .kwota = 1000_zl, .dokument_k = "1/25"});
    post({.strona = "MA", .kwota = 300_zl, .dokument_k = "1/25", .symbol = "WB"});
    post({.strona = "WN", .kwota = 200_zl, .dokument_k = "2/25"});

    const std::vector<ConfirmationRow> rows = confirmation_rows(analyse());
    ASSERT_THAT(rows, SizeIs(3));
    // Charges come first, whatever the order of posting: the payment was posted second and stands
    // third.
    EXPECT_EQ(rows[2].list, List::payments);
    EXPECT_EQ(rows[2].symbol, "WB");
    // The balance is 1000 + 200 - 300, as the rows of an analysis carry the amounts in full.
    EXPECT_EQ(confirmed_balance(SettlementKind::receivables, rows).ours, 900_zl);
}

TEST_F(Letters, DemandsTheChargesDueByTheDayLessEveryOpenPayment)
{
    post({.strona = "WN", .kwota = 1000_zl, .dokument_k = "1/25", .data_plat = "2025.03.31"_date});
    post({.strona = "WN", .kwota = 500_zl, .dokument_k = "2/25", .data_plat = "2025.04.01"_date});
    post({.strona = "WN", .kwota = 70_zl, .dokument_k = "3/25", .data = "2025.03.01"_date});
    post({.strona = "MA", .kwota = 300_zl, .dokument_k = "1/25", .symbol = "WB"});
    post({.strona = "MA", .kwota = 100_zl, .dokument_k = "2/25", .symbol = "WB"});

    // The first charge is due on the day and counts, the second is due a day later and does not,
    // and the third goes by its document date.
    const DemandLists lists = demand_lists(analyse(), "2025.03.31"_date);

    ASSERT_THAT(lists.overdue, SizeIs(2));
    EXPECT_EQ(lists.overdue[0].kwota, 1000_zl) << "listed in full, though partly paid";
    EXPECT_EQ(lists.overdue[0].dni, 0) << "due on the day itself";
    EXPECT_EQ(lists.overdue[0].typ, "F");
    EXPECT_EQ(lists.overdue[1].termin, "2025.03.01"_date) << "no due date: the document's";
    EXPECT_EQ(lists.overdue[1].dni, 30);
    EXPECT_THAT(lists.payments, SizeIs(2));
    // Both payments are deducted, even the 100.00 paid on the invoice that is not yet due: 1070 -
    // 400 = 670.
    EXPECT_EQ(demanded_amount(lists), 1070_zl - 400_zl);

    const DemandLists early = demand_lists(analyse(), "2025.02.28"_date);
    EXPECT_THAT(early.overdue, IsEmpty());
    // With nothing overdue the result is negative; it is not cut off at zero.
    EXPECT_EQ(demanded_amount(early), -400_zl);
}

TEST_F(Letters, WritesTheDemandedAmountInGroupsOfThreeWithItsCurrency)
{
    EXPECT_EQ(demanded_amount_text(1234567.8_zl, "PLN"), "1 234 567.80 zł");
    // An empty currency is written as zł, like PLN, and any grouping starts at four digits. The
    // minus sign stands before the first group.
    EXPECT_EQ(demanded_amount_text(-950_zl, ""), "-950.00 zł");
    EXPECT_EQ(demanded_amount_text(12.5_zl, "EUR"), "12.50 EUR");
}

TEST_F(Letters, RegistersDemandsUnderNumbersFollowingTheHighestWithTheirInvoicesAndACrmNote)
{
    add_card("00-950 Warszawa");
    post({.strona = "WN", .kwota = 1000_zl, .dokument_k = "1/25", .data_plat = "2025.03.20"_date});

    EXPECT_EQ(register_demand(book, anna, now, "201-0000", demand(1000_zl)), 1);
    EXPECT_EQ(register_demand(book, anna, now, "201-0000", demand(1000_zl)), 2);

    const std::vector<WezList> headers = book.rows(wez_list1).all();
    ASSERT_THAT(headers, SizeIs(2));
    EXPECT_EQ(headers[1].rodzaj, "2");
    // The registration time is the moment the demand was opened, 09:30, while the CRM note below
    // is stamped with now, 09:45:10.
    EXPECT_EQ(headers[1].time_rej, "2025.04.01 09:30:00"_time);
    EXPECT_EQ(headers[1].waluta, "PLN");
    // The text is stored with its placeholder, not with the amount filled in.
    EXPECT_EQ(headers[1].uwaga_1, "Wzywamy do zapłaty @KWOTA@");
    // Both demands list the same invoice, and the key picks the one item that belongs to number 2.
    const std::vector<WezPart> items = book.rows(wez_par1).key(2).all();
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(items[0].dokument_k, "1/25");
    // Counted from 2025.03.20 to the demand's as_of day, 2025.03.31, not to the day it was
    // prepared.
    EXPECT_EQ(items[0].dni, 11);
    EXPECT_EQ(items[0].konto, customer);

    const std::vector<Crm> notes = book.rows(crm09).all();
    ASSERT_THAT(notes, SizeIs(2));
    const Crm& note = notes[1];
    EXPECT_EQ(note.status, TaskStatus::done);
    EXPECT_EQ(note.stamp_rej, "20250401094510");
    EXPECT_EQ(note.time_kon, now);
    EXPECT_EQ(note.kontrahent, 1);
    EXPECT_EQ(note.ktr_opis, "ODBIORCA SP. Z O.O.");
    EXPECT_EQ(note.tresc,
              "Zarejestrowano wezwanie do zapłaty nr: 2\rData wezwania: 2025.04.01\rKwota wezwania: 1000.00");
    EXPECT_EQ(note.kategoria, 2);
    EXPECT_EQ(note.kat_opis, "Wezwanie do zapłaty");
    EXPECT_EQ(note.prac_opis, "Anna Nowak");
    EXPECT_EQ(note.user_kon, "ANNA");

    // The contractor is the second analytic part where the customers' group fixes the first.
    register_demand(book, anna, now, "201-0001", demand(1000_zl));
    // The note is still written when the group leaves no contractor number in the account; the
    // number is then 0.
    EXPECT_EQ(book.rows(crm09).last()->kontrahent, 0);
}

TEST_F(Letters, KeepsTheCurrencyAndTheFullAmountOfADemandAndWritesNoNoteWithoutACustomerGroup)
{
    post({.strona = "WN", .kwota = 1000_zl, .dokument_k = "1/25", .data_plat = "2025.03.20"_date});
    const Amount huge = 123456789012.34_zl;

    // The group 000-0000 stands for none set: the demand and its items are stored, the note is
    // left out.
    register_demand(book, anna, now, "000-0000", demand(huge, "EUR"));

    const WezList header = book.rows(wez_list1).first().value();
    EXPECT_EQ(header.kwota, huge);
    EXPECT_EQ(header.waluta, "EUR");
    // The invoice was posted without naming a currency, so the item's EUR comes from the demand.
    EXPECT_EQ(book.rows(wez_par1).first()->waluta, "EUR");
    EXPECT_THAT(book.rows(crm09).all(), IsEmpty());
}

} // namespace
} // namespace qal
