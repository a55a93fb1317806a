/*
 * Drives the windows for entering and correcting a VAT entry as a user would, by typing, clicking
 * and pressing keys, then compares the shown fields, the stored rows and the proposed booking
 * lines. A fixture prepares the book and opens the main window before the form, which runs while
 * the test goes on operating it. Changes to the request or the sample entry therefore have to come
 * before the form is opened, and results are read after it has been saved or left.
 */
#include "shell/tables/documents.h"
#include "vat/ui/correction.h"
#include "vat/ui/new_entry.h"
#include "vat/ui/register_work.h"
#include "vat_fixture.h"

namespace qal {
namespace {

using testing::ElementsAre;

class NewEntryForm : public VatFixture {
protected:
    void SetUp() override
    {
        VatFixture::SetUp();
        // The symbol supplies the accounts of the proposed lines: gross, net and VAT for an
        // ordinary entry, konto_pal and konto_knp for the two cost shares of a vehicle.
        book().insert(SYMBOLE, {.symbol = "XZ",
                                .typ_rej = "Z",
                                .konto_br = gross,
                                .konto_nt = net,
                                .konto_vt = vat,
                                .konto_pal = fuel,
                                .konto_knp = no_cost});
        open_main_window();
    }

    void open_form()
    {
        // The lambda reads request when the form opens and fills saved only when new_rej returns,
        // so saved stays empty as long as the window is open.
        run([this] { saved = new_rej(RegisterWork::of(context()), request); });
    }

    const Account gross{"202-9999-000000"}, net{"401-0000-000000"}, vat{"221-0000-000000"}, fuel{"402-0000-000000"},
        no_cost{"409-0000-000000"};
    EntryRequest request{.symbol = "XZ",
                         .kind = RegisterKind::purchases,
                         .rejestr = 1,
                         .konto = gross,
                         .dokument = "FV 7",
                         .data = now.date(),
                         .register_date = now.date(),
                         .time_rej = now,
                         .link = {2025, 3, 4, 11}};
    std::optional<SavedEntry> saved;
};

TEST_F(NewEntryForm, SavesAPurchaseFromANewContractorAndProposesItsLines)
{
    request.rejestr = 0;
    request.only_this_kind = true;
    open_form();
    click("wyszukaj");
    expect_message("Najpierw określ numer rejestru...");
    fill("pole_rejestr", "5");
    EXPECT_EQ(text("lab_nazwa"), "???");
    click("Zapisz");
    expect_message("Niekompletne dane (numer rejestru)");
    click("bt_rejestr");
    EXPECT_THAT(grid_column({}, "Num."), ElementsAre("1", "2", "3"));
    screenshot("get_rej");
    // Rows count from 0, so this picks register 2, the number expected in the stored key.
    double_click_row({}, 1);

    fill("pole_data2", "2025.04.02");
    fill("pole_nip", "1112223344");
    fill("pole_nazwa_1", "Młyn Gdańsk");
    fill("pole_brutto", "1230,00");
    // The two trade kinds exclude each other: ticking the import clears the purchase within the
    // Union, and the import is what gets stored.
    click("zakup wewnątrzunijny");
    click("import spoza unii");
    EXPECT_FALSE(is_checked("ch_ue"));
    screenshot("new_rej");
    click("Zapisz");

    ASSERT_TRUE(saved);
    // A purchase credits the gross (ma) and debits VAT and net (wn); 230.00 + 1000.00 equals the
    // 1230.00 on the other side.
    EXPECT_THAT(saved->lines, ElementsAre(ProposedLine{gross, 1230.00_zl, Side::ma, "Zak.FV 7"},
                                          ProposedLine{vat, 230.00_zl, Side::wn, "Zak.FV 7"},
                                          ProposedLine{net, 1000.00_zl, Side::wn, "Zak.FV 7"}));
    const VatEntry stored = find_entry(book(), saved->key).value();
    EXPECT_EQ(stored.key, (EntryKey{RegisterKind::purchases, 2, 1, now}));
    // The period is the month of the date typed into pole_data2, April 2025.
    EXPECT_EQ(stored.period, (Month{2025, 4}));
    EXPECT_EQ(stored.link, request.link);
    EXPECT_EQ(stored.markers.status, TradeStatus::import_export);
    // Neither card of the fixture has this NIP, so the card found here was made by the save.
    EXPECT_EQ(card_by_nip_prefix(book(), "1112223344").value().nazwa_1, "Młyn Gdańsk");
}

TEST_F(NewEntryForm, CompletesANipOnlyToTheCardThatItMatches)
{
    open_form();
    // Leading digits are enough: leaving the field completes the NIP and brings in the card's name
    // and account.
    fill("pole_nip", "5250");
    press(Qt::Key_Tab);
    EXPECT_EQ(texts({"pole_nip", "pole_nazwa_1", "lab_konto"}), "525-000-22-22 Żuraw sp. z o.o. 202-0001-000000");

    fill("pole_nip", "5259");
    fill("pole_nazwa_1", "Inna firma");
    focus("pole_nip");
    press(Qt::Key_Tab);
    EXPECT_EQ(texts({"pole_nip", "lab_konto"}), "5259 ");

    // A single 7 already matches Jan Kowalski's card; emptying the field must take the name and
    // account away again, or they would outlive the NIP they came from.
    fill("pole_nip", "7");
    press(Qt::Key_Backspace);
    EXPECT_EQ(texts({"pole_nazwa_1", "lab_konto"}), " ");

    // Saving without leaving the field completes the NIP too, and the first line then uses the
    // card's account instead of the 202-9999-000000 of the request.
    fill("pole_nip", "777");
    click("Zapisz");
    EXPECT_EQ(find_entry(book(), saved.value().key)->contractor.nip, "777-111-00-00");
    EXPECT_EQ(saved->lines.front().konto, Account("201-0001-000000"));
}

TEST_F(NewEntryForm, PicksAContractorByNipOrByAnyWord)
{
    open_form();
    double_click("pole_nip");
    expect_window("Znajdź dostawcę");
    EXPECT_EQ(row_style({}, 1).background, ui::colour::yellow);
    click_header({}, "NIP");
    EXPECT_THAT(grid_column({}, "NIP"), ElementsAre("525-000-22-22", "777-111-00-00"));
    click_header({}, "Konto w QAL");
    EXPECT_THAT(grid_column({}, "NIP"), ElementsAre("777-111-00-00", "525-000-22-22"));
    // The search ignores how the NIP is grouped: "777 1" finds 777-111-00-00.
    fill("pole_szukaj", "777 1");
    EXPECT_EQ(text("pole_nazwa_1"), "Jan Kowalski");
    screenshot("get_kli");

    fill("pole_szukaj", "łódź");
    // Both cards have Łódź in nazwa_3. Repeated clicks pass through both, show an empty name twice
    // and start again, so the Return below takes Żuraw's card.
    for (const char* found : {"Żuraw sp. z o.o.", "Jan Kowalski", "", "", "Żuraw sp. z o.o."}) {
        click("szukaj");
        EXPECT_EQ(text("pole_nazwa_1"), found);
    }
    press(Qt::Key_Return);
    EXPECT_EQ(texts({"pole_nip", "lab_konto"}), "525-000-22-22 202-0001-000000");

    press(Qt::Key_Escape);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(book().rows(R_ZAKUP).exists());
}

TEST_F(NewEntryForm, SpreadsTheGrossAndSavesOnlyWhatAddsUp)
{
    request.gross = 1230.00_zl;
    open_form();
    right_click("Zapisz");
    // Accepting scales the parts to 3 %: 1000.00 + 230.00 become 30.00 + 6.90, and the gross
    // 36.90.
    answer_yes("Czy przeliczyć na 3%");
    EXPECT_EQ(texts({"pole_brutto", "pole_n23", "pole_v23"}), "36.90 30.00 6.90");
    fill("pole_brutto", "1080");
    click("23 > 8");
    EXPECT_EQ(texts({"pole_n23", "pole_n8", "pole_vat"}), "0.00 1000.00 80.00");
    // One grosz at np makes the parts 1080.01 against a gross of 1080.00, which blocks saving.
    // Typing 500 at 8 % then drops the later np part and gives the remaining 540.00 to 7 % as
    // 504.67 net.
    fill("pole_nnp", "0,01");
    EXPECT_FALSE(is_enabled("Zapisz"));
    fill("pole_n8", "500");
    EXPECT_EQ(texts({"pole_v8", "pole_n7", "pole_nnp"}), "40.00 504.67 0.00");
    EXPECT_TRUE(is_enabled("Zapisz"));
}

TEST_F(NewEntryForm, LetsAVehicleSplitAloneDecideTheAmounts)
{
    request.gross = 1230.00_zl;
    open_form();
    fill("pole_n23", "500");
    click("ch_2050");
    // The second choice replaces ch_2050. It also overrides the typed net: half of 1230.00 goes to
    // np, the other 615.00 wholly to 23 %, so nothing is left at 22 %.
    click("ch_50");
    EXPECT_EQ(texts({"pole_n23", "pole_n22", "pole_nnp", "pole_netto"}), "500.00 0.00 615.00 1115.00");
    EXPECT_FALSE(is_enabled("pole_n22") || is_enabled("23 > 8") || is_checked("ch_2050"));
    right_click("Zapisz");
    EXPECT_FALSE(has_message());
    click("ch5_8");
    screenshot("new_rej_vehicle");
    click("Zapisz");

    // At 8 % the split is 569.44 + 45.56 and 615.00 np. The net total 1184.44 is shared as 888.33
    // and 296.11, which with the VAT make up the gross again.
    EXPECT_THAT(saved.value().lines,
                ElementsAre(testing::_, ProposedLine{vat, 45.56_zl, Side::wn, "Zak.FV 7"},
                            ProposedLine{fuel, 888.33_zl, Side::wn, "netto - eksploatacja pojazdu"},
                            ProposedLine{no_cost, 296.11_zl, Side::wn, "netto - niekosztowe"}));
}

TEST_F(NewEntryForm, DropsAVehicleSplitWhenTheRegisterBecomesOneOfSales)
{
    request.gross = 123.00_zl;
    open_form();
    const int narrow = window().width();
    click("ch_50");
    fill("pole_rejestr", "5");
    EXPECT_FALSE(is_visible("ch_50") || is_visible("dok.MK"));
    click("ch_12");
    screenshot("new_rej_sales");
    EXPECT_NEAR(window().geometry().center().x(), 1366 / 2, 10);
    fill("pole_rejestr", "1");
    EXPECT_EQ(window().width(), narrow);
    // The register goes from sales to purchases and back, without ch_12 being clicked again; the
    // "T" expected in gtu_12 shows that the tick survives the round trip.
    fill("pole_rejestr", "5");
    click("Zapisz");

    // The vehicle split is gone: net and VAT are those of the whole 123.00, and the sides are the
    // reverse of a purchase.
    EXPECT_THAT(saved.value().lines, ElementsAre(ProposedLine{gross, 123.00_zl, Side::wn, "Sprz.FV 7"},
                                                 ProposedLine{vat, 23.00_zl, Side::ma, "Sprz.FV 7"},
                                                 ProposedLine{net, 100.00_zl, Side::ma, "Sprz.FV 7"}));
    EXPECT_EQ(book().rows(R_SPRZED).first()->gtu_12, "T");
}

class CorrectionForm : public VatFixture {
protected:
    void open_form(const VatEntry& entry)
    {
        // The key has to be set before pok_rej runs, because the lambda reads it to find the
        // entry.
        key = add_sample(book(), entry);
        open_main_window();
        run([this] { pok_rej(RegisterWork::of(context()), key, {}); });
    }

    EntryKey key;
};

TEST_F(CorrectionForm, StaysLockedUntilAskedAndKeepsAnImportsLetter)
{
    VatEntry imported = sample_entry(1, "SAD 1", 123.00_zl);
    imported.markers.status = "I";
    open_form(imported);
    EXPECT_EQ(title(), "Dokument: SAD 1  (Z)");
    EXPECT_TRUE(is_checked("ch_zag") && is_enabled("ch_mpp"));
    EXPECT_FALSE(is_enabled("Zapisz") || is_enabled("ch_zag") || is_enabled("pole_n23") || is_visible("ch_1"));

    click("Popraw");
    // Rate 23 is not typable at first, so 244 goes to 22 % as 200.00 net. The double click on its
    // label switches typing on and stores that for the year, after which 246 goes to 23 %.
    fill("pole_brutto", "244");
    EXPECT_EQ(texts({"pole_n23", "pole_n22"}), "0.00 200.00");
    double_click("lab_23");
    EXPECT_TRUE(load_settings<VatSwitches>(year_path()).vtst[index_of(Rate::p23)]);
    fill("pole_brutto", "246");
    screenshot("pok_rej");
    click("Zapisz");

    const VatEntry stored = find_entry(book(), key).value();
    EXPECT_EQ(stored.amounts, at_one_rate(246.00_zl, Rate::p23));
    EXPECT_EQ(stored.markers.status.text(), "I");
}

TEST_F(CorrectionForm, RefusesAMistypedPaymentTermRatherThanReplacingIt)
{
    open_form(sample_entry(1, "FV 1", 123.00_zl));
    click("Popraw");
    // April has 30 days. The refusal leaves the form open with the focus on the faulty date, so
    // the corrected one can be saved from there.
    fill("pole_data3", "2025.04.31");
    click("Zapisz");
    expect_message("Daty muszą mieć sens...");
    EXPECT_EQ(focused(), "pole_data3");

    fill("pole_data3", "2025.04.30");
    click("Zapisz");
    EXPECT_EQ(find_entry(book(), key).value().data_zapl, Date(2025, 4, 30));
}

TEST_F(CorrectionForm, NeverCompletesItsNipToACardMatchedInAnEarlierWindow)
{
    VatEntry entry = sample_entry(1, "FV 1", 123.00_zl);
    entry.contractor = {.nip = "1112223344", .nazwa_1 = "Młyn Gdańsk"};
    open_form(entry);
    click("Popraw");
    // Typing 525 matches Żuraw's card before the window is abandoned. The entry's own NIP has no
    // card, so a match kept from this window would show up in the second one as a wrong NIP.
    fill("pole_nip", "525");
    press(Qt::Key_Escape);

    run([this] { pok_rej(RegisterWork::of(context()), key, {}); });
    click("Popraw");
    focus("pole_nip");
    press(Qt::Key_Tab);
    click("Zapisz");
    EXPECT_EQ(find_entry(book(), key).value().contractor.nip, "1112223344");
    EXPECT_EQ(card_by_nip_prefix(book(), "525").value().nazwa_1, "Żuraw sp. z o.o.");
}

TEST_F(CorrectionForm, SaysSoWhenTheEntryWentMeanwhile)
{
    open_form(sample_entry(5, "FS 1", 123.00_zl));
    click("Popraw");
    screenshot("pok_rej_sales");
    // The entry is deleted behind the open form. Saving must then report it and leave no address
    // row behind.
    delete_entry(book(), key);
    click("Zapisz");
    expect_message("Tego zapisu już nie ma");
    EXPECT_FALSE(book().rows(ADRESY).exists());
}

TEST_F(CorrectionForm, FollowsTheDisplayedRatesOfWhichThereAreEleven)
{
    open_form(sample_entry(1, "FV 1", 123.00_zl));
    right_click("bt_help");
    screenshot("vat_stw");
    // Adding 17 makes twelve displayed rates, which is refused; taking 23 away brings the number
    // back to eleven and the choice is stored.
    click("17");
    click("Zapisz");
    expect_message_titled("Zaznaczyłeś 12 stawek... Nic z tego...");
    click("23");
    click("Zapisz");
    EXPECT_FALSE(load_settings<VatSwitches>(year_path()).vtst_v[index_of(Rate::p23)]);

    double_click("lab_8");
    EXPECT_TRUE(is_visible("pole_n17") && is_visible("pole_n23"));
}

} // namespace
} // namespace qal
