#include "dormant/mail/mail_forms.h"
#include "dormant/ui/dormant_console.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "reports/ui/chart_print_dialog.h"
#include "reports/ui/report_work.h"
#include "shell/family/family_store.h"
#include "support/outside.h"

#include <QFile>
#include <QtEndian>

namespace qal {
namespace {

class MailForms : public DormantConsole {
protected:
    void SetUp() override
    {
        make_folder(drive_c("jox"));
        // Customer 7 has no address, which makes the address window open; customer 8 has one, so
        // the notice goes out without asking.
        write_dbf(drive_c("jox/ODBIORCY.DBF"),
                  std::vector<OdbCard>{{.kod = 7, .nazwa_1 = "Hurtownia", .nazwa_2 = "Pod Lipą"},
                                       {.kod = 8, .nazwa_1 = "Płatnik", .e_mail = "platnik@example.com"}});
        FamilyStore store(root_path());
        store.insert(FAK, {.nazwa_1 = "Usługa",
                           .nazwa_2 = "księgowa",
                           .ilosc = Quantity::whole(2),
                           .cenar = Quantity::from_text(u"100.5"),
                           .vat = 23,
                           .kontr_kat = "MPK1"});
        year_settings.std_cent_pth = "c:\\jox";
        year_settings.std_mail = "";
        year_settings.std_mail_mtyp = "T";
        year_settings.std_mail_mpth = "c:\\poczta\\";
        install([](Installation& installation) {
            installation.line_adr = {"Biuro 'Rachunek' <i>&</i> Syn", "ul. Długa 1", "00-001 Warszawa"};
        });
        make_folder(drive_c("poczta"));
        // The script writes to a temporary name and renames it when done, so the awaited file
        // appears complete and cannot be read half written.
        replace_file(program(), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.txt\"\n");
        QFile::setPermissions(program(), QFile::permissions(program()) | QFile::ExeOwner);
    }

    QString program() const { return drive_c("poczta/thunderbird"); }
    // Deletes the file after reading it. Without that the next call would return the previous mail
    // at once, and checks that nothing was sent would fail.
    QString recorded()
    {
        wait_until([&] { return file_exists(program() + ".txt"); });
        const QString arguments = QString::fromUtf8(read_file(program() + ".txt"));
        remove_file(program() + ".txt");
        return arguments;
    }

    // The last field, the payer, is left for the test to append; 0 stands for the customer itself,
    // here 7.
    static constexpr auto invoice = "pole_mail FV/7/2026;1230.00;2026.01.05;2026.01.04;2026.01.19;7;";
};

TEST_F(MailForms, AnInvoiceNoticeGoesToTheMailProgramWithItsLines)
{
    open_console();
    execute(QString(invoice) + "0");
    expect_window("get_mail");
    EXPECT_EQ(text("pole_nazwa"), "Hurtownia\nPod Lipą\n\n");
    fill("pole_mail", "kupiec@example.com");
    screenshot("dormant/get_mail");
    click("Gotowe");

    const QString arguments = recorded();
    // Apostrophes delimit the values of this argument, so those in the firm's name are dropped
    // from the subject. In the HTML body they are kept and escaped, together with the angle
    // brackets and the ampersand.
    EXPECT_THAT(arguments, HasText("-compose\nto='kupiec@example.com',subject='Informacja o fakturze nr: FV/7/2026 "
                                   "wystawionej przez Biuro Rachunek <i>&</i> Syn'"));
    EXPECT_THAT(arguments, HasText("<b>Biuro &#39;Rachunek&#39; &lt;i&gt;&amp;&lt;/i&gt; Syn<br>ul. Długa 1"));
    EXPECT_THAT(arguments, HasText("Wartość faktury brutto: <b>1230.00</b> zł<br>"));
    // The slashes of the invoice number cannot stand in a file name and become underscores:
    // FV/7/2026 gives FV_FV_7_2026.XLS.
    const QString sheet = year_path("eksport/FV_FV_7_2026.XLS");
    EXPECT_THAT(arguments, HasText("attachment='" + sheet + "'"));
    // Reading the sheet with another library checks the file independently of the code that wrote
    // it. The fifth value is quantity times price, 2 * 100.5 = 201.
    EXPECT_THAT(run_python("import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                           "print(s.row_values(0)); print(s.row_values(1))",
                           {sheet}),
                HasText("[1.0, 'Usługa \\r\\nksięgowa  ', 2.0, 100.5, 201.0, 23.0, 'MPK1']"));
    // The address typed in the window is also kept in the customer's card, so it need not be asked
    // for again.
    EXPECT_EQ(read_dbf(drive_c("jox/ODBIORCY.DBF")).as<OdbCard>()[0].e_mail, "kupiec@example.com");

    // A payer apart from the customer gets the notice; no dialog, since the payer has an address.
    execute(QString(invoice) + "8");
    EXPECT_THAT(recorded(), HasText("to='platnik@example.com'"));
}

TEST_F(MailForms, ABlankMailProgramIsThunderbirdHereAsInTheReportsMailPanel)
{
    // Has to be set before the console opens, as it replaces the T from the fixture.
    year_settings.std_mail_mtyp = "";
    open_console();
    execute(QString(invoice) + "8");
    EXPECT_THAT(recorded(), HasText("to='platnik@example.com'"));

    // The qualified name picks the run that takes a function; the plain one here takes a console
    // command.
    ProgramTest::run([this] { drk_plkont(ReportWork::of(context())); });
    EXPECT_TRUE(is_checked("Mozilla Thunderbird (podaj ścieżkę programu)"));
}

TEST_F(MailForms, ATypedAddressChangesTheCustomersCardAlone)
{
    // The register is the invoicing system's: a deleted card before ours must stay where it is, deleted.
    const QString path = drive_c("jox/ODBIORCY.DBF");
    write_dbf(path, std::vector<OdbCard>{{.kod = 5, .nazwa_1 = "Usunięty"}, {.kod = 7, .nazwa_1 = "Hurtownia"}});
    QByteArray before = read_file(path);
    // Bytes 8 and 9 of a DBF header give the header's length, which is where the first record
    // starts. A record's first byte is its deletion mark, and an asterisk means deleted.
    const int first_record = qFromLittleEndian<quint16>(before.constData() + 8);
    before[first_record] = '*';
    replace_file(path, before);

    open_console();
    execute(QString(invoice) + "0");
    fill("pole_mail", "kupiec@example.com");
    click("Gotowe");
    EXPECT_THAT(recorded(), HasText("to='kupiec@example.com'"));

    const QByteArray after = read_file(path);
    // The same size and the surviving asterisk show that the card was changed in place; rewriting
    // the table from the cards read would have lost the deleted one.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after[first_record], '*');
    const std::vector<OdbCard> cards = read_dbf(path).as<OdbCard>();
    // Reading leaves out deleted records, so only customer 7 comes back.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].kod, 7);
    EXPECT_EQ(cards[0].nazwa_1, "Hurtownia");
    EXPECT_EQ(cards[0].e_mail, "kupiec@example.com");
}

TEST_F(MailForms, ANoticeThatCannotGoIsToldAndLeavesNoMail)
{
    open_console();
    // A folder that bears the sheet's name makes writing the sheet fail even though the payer has
    // an address.
    make_folder(year_path("eksport/FV_FV_7_2026.XLS"));
    execute(QString(invoice) + "8");
    expect_message("FV_FV_7_2026.XLS");
    EXPECT_FALSE(file_exists(program() + ".txt"));

    // Without an address, and with none typed, nothing goes; a payer of 999999 is the customer.
    for (const char* payer : {"7", "999999"}) {
        execute(QString(invoice) + payer);
        expect_window("get_mail");
        click("Rezygnacja");
    }
    // Customer 55 is not in the register, so no address window is expected and nothing is sent.
    execute("pole_mail 1;1;2026.01.05;2026.01.05;2026.01.05;55;0");
    EXPECT_FALSE(file_exists(program() + ".txt"));

    // Without the mail program the notice stops before its sheet is written.
    GeneralSettings settings = load_settings<GeneralSettings>(year_path());
    settings.std_mail_mpth = "c:\\brak\\";
    // The changed settings go both to the file and to the running program, so the two do not
    // disagree.
    save_settings(year_path(), settings);
    context().settings.general = settings;
    // Uses another invoice number because the name of the first one's sheet is already occupied by
    // the folder made above.
    execute("pole_mail FV/8/2026;1230.00;2026.01.05;2026.01.04;2026.01.19;7;8");
    expect_message("Nie zdefiniowałeś poprawnie położenia Mozilla Thunderbird...");
    EXPECT_FALSE(file_exists(year_path("eksport/FV_FV_8_2026.XLS")));

    settings.std_mail_mtyp = "O";
    save_settings(year_path(), settings);
    context().settings.general = settings;
    execute(QString(invoice) + "8");
    expect_message("Brak dostępu do programu Outlook...");
    EXPECT_FALSE(file_exists(program() + ".txt"));
}

// A register whose code column is nine digits wide, so that it can hold numbers too long for the
// customer card.
#define WIDE_CODE_FIELDS(FIELD) FIELD(kod, N<9>)
QAL_ROW(WideCode, WIDE_CODE_FIELDS);

TEST_F(MailForms, ACustomerRegisterThatDoesNotFitTheCardIsRefusedAtItsRecord)
{
    // The code 7 fits the card although its column is wider, so the refusal depends on the value
    // and falls on record 2.
    write_dbf(drive_c("jox/ODBIORCY.DBF"), std::vector<WideCode>{{7}, {1234567}});
    const auto customers = read_customers(drive_c("jox"));
    ASSERT_FALSE(customers);
    EXPECT_EQ(customers.refusal().text(),
              "Błąd w rekordzie 2: liczba 1234567 nie mieści się w polu KOD.\n" + drive_c("jox/ODBIORCY.DBF"));

    open_console();
    execute(QString(invoice) + "0");
    expect_message("Błąd w rekordzie 2");
    // The register is read before the address window is shown, so a refusal stops the notice with
    // no form open.
    EXPECT_FALSE(is_open("get_mail"));
}

TEST_F(MailForms, TheChartCopyFormsPrepareTheMessageAndTheFreeFormWritesToTheMaker)
{
    open_console();
    execute("drk_mail 3 3 2 ROK_O_2025 c:\\raporty");
    expect_window("drk_mail");
    EXPECT_EQ(text("pole_tytul"), "WIN_QAL - Zestawienie sald i obrotów");
    // The folder is given without a closing backslash here and with one for dr_mail below; both
    // paths come out with a single separator.
    EXPECT_EQ(text("pole_zal"), "c:\\raporty\\ROK_O_2025.XLS");
    EXPECT_THAT(text("pole_tresc"), HasText("plik: ROK_O_2025 zawierający Roczne zestawienie obrotów. \nPlik"));
    screenshot("dormant/drk_mail");
    // The fixture clears the default address, so the recipient is empty and the first click only
    // brings the message.
    click("bt_mail");
    expect_message("Niezdefiniowany adres odbiorcy...");
    make_folder(drive_c("raporty"));
    replace_file(drive_c("raporty/ROK_O_2025.XLS"), "xls");
    fill("pole_adresat", "biegly@example.com");
    fill("pole_tytul", "");
    click("bt_mail");
    const QString arguments = recorded();
    // An empty title is replaced by a fixed text, so the mail never goes out with a blank subject.
    EXPECT_THAT(arguments, HasText("to='biegly@example.com',subject='bez tytułu'"));
    EXPECT_THAT(arguments, HasText("attachment='" + drive_c("raporty/ROK_O_2025.XLS") + "'"));
    // The recipient becomes the default address in the year's settings.
    EXPECT_EQ(load_settings<GeneralSettings>(year_path()).std_mail, "biegly@example.com");

    execute("dr_mail 1 1 1 PLKONT c:\\raporty\\");
    EXPECT_EQ(text("pole_zal"), "c:\\raporty\\PLKONT.DBF");
    screenshot("dormant/dr_mail");
    fill("pole_adresat", "inny@example.com");
    click("bt_mail");
    EXPECT_TRUE(is_open("dr_mail"));
    // The new address is saved even though the form is still open and is then left with
    // Rezygnacja.
    EXPECT_EQ(load_settings<GeneralSettings>(year_path()).std_mail, "inny@example.com");
    click("Rezygnacja");

    execute("s_mail tylko_adres");
    expect_window("s_mail");
    EXPECT_EQ(text("SendTo"), "uwagi@orvane.example");
    EXPECT_EQ(text("pole_title"), "Uwagi do programu: Orvane-QAL v.1.71z 2025.03.14");
    click("bt_edit");
    // Sending is blocked while the text is being edited; bt_zap has to end the editing first.
    EXPECT_FALSE(is_enabled("bt_send"));
    click("bt_zap");
    screenshot("dormant/s_mail");
    click("bt_send");
    EXPECT_THAT(recorded(), HasText("to='uwagi@orvane.example'"));
}

} // namespace
} // namespace qal
