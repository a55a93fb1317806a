/*
 * Follows invoices from a list in memory to posting files and on into the journal.
 * invoice_postings finds or creates an account for each contractor and returns the files by day,
 * convert_invoices also writes them into a folder, and write_source_postings gives files a chosen
 * layout. The fixture's run wraps the first of these in a write transaction, while
 * convert_invoices is called without one. Written tables are checked by an outside reader in
 * Python and by posting them with post_file.
 */
#include "exchange/sources/invoice_postings.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "posting/post_file.h"
#include "shell/contractor_cards.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"
#include "support/outside.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tax number has three states that lead to different accounts: a number, an empty text for a
// contractor without one, and nullopt for an invoice without a contractor. The gross is the sum of
// net and VAT, so the two sides of the posting balance.
Invoice invoice(const QString& number, Date date, std::optional<QString> nip, Amount net = 100_zl, Amount vat = 23_zl)
{
    return {.dokument = number,
            .data = date,
            .netto_23 = net,
            .vat_23 = vat,
            .brutto = net + vat,
            .contractor = {.opis = "Źródło sp. z o.o.",
                           .nazwa = {"Źródło", "sp. z o.o.", "00-950 Warszawa", "Polna 1"},
                           .nip = std::move(nip)}};
}

// A line holds the document, account, side and amount, then the settled document and its date.
// Where those two are empty, the text ends in two spaces, which the expectations have to repeat.
std::vector<std::string> lines_of(const SourcePostingFile& file)
{
    std::vector<std::string> lines;
    for (const SourceLine& line : file.lines)
        lines.push_back(QString("%1 %2 %3 %4 %5 %6")
                            .arg(line.dokument, line.konto.text(), line.strona.text(), line.kwota.text(),
                                 line.dokument_k, line.z_dnia_k.text())
                            .toStdString());
    return lines;
}

class InvoicePostings : public BookTest {
protected:
    // Adds the accounts without cards: their numbers are taken, but no tax number leads to them.
    void add_accounts(std::initializer_list<const char*> numbers)
    {
        for (const char* number : numbers)
            book.insert(KONTA, {.konto = Account(number), .opis = QString("Konto ") + number});
    }

    // Commits before it returns, so that a second run in the same test finds the accounts and
    // cards of the first.
    Result<SourcePostings> run(const std::vector<Invoice>& invoices)
    {
        Transaction transaction = book.write();
        auto made = invoice_postings(book, invoices, rules);
        transaction.commit();
        return made;
    }

    std::vector<QString> accounts_under(const QString& prefix) const
    {
        std::vector<QString> found;
        for (const Konto& row : book.rows(konta).prefix(prefix).all())
            found.push_back(row.konto.text());
        return found;
    }

    // The contractors' entry is only the start of an account, completed by a four-digit number as
    // in 201-0002-000000. Net and VAT name whole accounts.
    InvoiceRules rules{.contractors = "201",
                       .net = Account("702-0000-000000"),
                       .vat = Account("222-0000-000000"),
                       .carries_contractor = true};
    // Only a path: a test that writes files has to make the folder first.
    QString folder = root.filePath("dekrety");
};

TEST_F(InvoicePostings, GiveThreeLinesAnInvoiceAFileADayAndOneAccountToATaxNumber)
{
    // 0002 is free between two taken numbers, and a card of the same number under another synthetic is passed over.
    add_accounts({"201-0001-000000", "201-0003-000000", "202-0001-000000"});
    store_card(book, {.konto = Account("202-0001-000000"), .nip = "526-000-12-46"});
    // One tax number in three spellings, the days out of order, and an invoice without a date. The
    // undated one has a tax number of its own, so an account opened for it would show in the list
    // at the end.
    const std::vector<Invoice> invoices{
        invoice("FV 2", "2025.03.15"_date, "5260001246"),
        invoice("FV 1", "2025.03.14"_date, "526-000-12-46", 10_zl, 0_zl),
        invoice("FV 3", {}, "1"),
        invoice("FV 4", "2025.03.14"_date, "526 000 12 46"),
    };
    const auto made = run(invoices);
    ASSERT_TRUE(made);
    // The undated invoice is counted apart and is not among the 3.
    EXPECT_EQ(made->invoices, 3);
    EXPECT_EQ(made->undated, 1);
    ASSERT_EQ(made->files.size(), 2u);
    // The name carries the day as year, month and day of two digits each. The 14th comes first
    // although the list begins with the 15th.
    EXPECT_EQ(made->files[0].name, "FU250314.QAL");
    EXPECT_EQ(made->files[1].name, "FU250315.QAL");
    // The gross goes to the contractor's debit, net and VAT to the credit. A VAT of 0.00 still
    // gets its line, and invoices of one day keep the order of the list.
    EXPECT_THAT(lines_of(made->files[0]),
                ElementsAre("FV 1 201-0002-000000 WN 10.00 FV 1 2025.03.14", "FV 1 702-0000-000000 MA 10.00  ",
                            "FV 1 222-0000-000000 MA 0.00  ", "FV 4 201-0002-000000 WN 123.00 FV 4 2025.03.14",
                            "FV 4 702-0000-000000 MA 100.00  ", "FV 4 222-0000-000000 MA 23.00  "));
    EXPECT_EQ(made->files[0].lines[0].nazwa_3, "00-950 Warszawa");
    // Only the contractor's line carries the name and address.
    EXPECT_EQ(made->files[0].lines[1].nazwa_1, "");
    EXPECT_EQ(made->files[1].lines[0].konto, Account("201-0002-000000"));

    const auto card = book.rows(adr_knt1).key(Account("201-0002-000000")).first();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nip, "526-000-12-46");
    // The number without its dashes is one form for all three spellings.
    EXPECT_EQ(card->nip_0, "5260001246");
    EXPECT_EQ(card->nazwa_4, "Polna 1");
    EXPECT_EQ(book.rows(konta).key(Account("201-0002-000000")).first()->opis, "Źródło sp. z o.o.");

    // A second run finds what the first created.
    ASSERT_TRUE(run(invoices));
    EXPECT_THAT(accounts_under("201"), ElementsAre("201-0001-000000", "201-0002-000000", "201-0003-000000"));
}

TEST_F(InvoicePostings, FindTheCardOfATaxNumberLongerThanItsFieldOnTheNextImport)
{
    const std::vector<Invoice> invoices{invoice("FV 1", "2025.03.14"_date, "PL987-654-32-10")};
    for (int import = 0; import < 2; ++import)
        ASSERT_TRUE(run(invoices));

    EXPECT_THAT(accounts_under("201"), ElementsAre("201-0001-000000"));
    const AdrKnt card = book.rows(adr_knt1).key(Account("201-0001-000000")).first().value();
    // The field keeps 14 of the 15 characters, while nip_0 holds the number whole without its
    // dashes. A search by the cut text would miss the card and open 201-0002-000000 on the second
    // import.
    EXPECT_EQ(card.nip, "PL987-654-32-1");
    EXPECT_EQ(card.nip_0, "PL9876543210");
}

TEST_F(InvoicePostings, ShareOneAccountWithoutATaxNumberAndTheUnnamedOneWithoutAContractor)
{
    // Spaces alone count as an empty tax number, so the first two invoices meet on one account.
    const auto made = run({invoice("1", "2025.03.14"_date, ""), invoice("2", "2025.03.14"_date, "  "),
                           invoice("3", "2025.03.14"_date, std::nullopt)});
    ASSERT_TRUE(made);
    const auto& lines = made->files.at(0).lines;
    // With three lines an invoice, the contractors' lines are at the indexes 0, 3 and 6.
    EXPECT_EQ(lines[0].konto, Account("201-0001-000000"));
    EXPECT_EQ(lines[3].konto, Account("201-0001-000000"));
    EXPECT_EQ(lines[6].konto, Account("201-8888-000000"));
    // The shared account needs no card of its own, and is not created here.
    EXPECT_THAT(accounts_under("201"), ElementsAre("201-0001-000000"));
}

TEST_F(InvoicePostings, NeverGiveAContractorTheNumbersThatInvoicesWithoutOneShare)
{
    // Takes all numbers from one bound to the other, both included, padded to four digits as the
    // accounts are written. The single transaction spares a commit for each of the thousands of
    // rows.
    const auto fill = [this](int from, int to) {
        Transaction transaction = book.write();
        for (int number = from; number <= to; ++number)
            book.insert(KONTA, {.konto = Account(QString("201-%1-000000").arg(number, 4, 10, QChar('0')))});
        transaction.commit();
    };
    fill(1, 8887);
    const auto made = run({invoice("1", "2025.03.14"_date, "111")});
    ASSERT_TRUE(made);
    // The first number that is not taken is 8888, the shared one, so the search has to step over
    // it.
    EXPECT_EQ(made->files[0].lines[0].konto, Account("201-8889-000000"));

    // With 9999 alone free, no number is left.
    fill(8890, 9998);
    const auto refused = run({invoice("2", "2025.03.14"_date, "222")});
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.refusal().text.toStdString(), HasSubstr("nie ma już wolnego numeru"));
}

TEST_F(InvoicePostings, RefuseAndChangeNothingWhenNoNumberIsFree)
{
    {
        // The block ends this transaction before convert_invoices starts its own work on the book.
        Transaction transaction = book.write();
        for (int number = 1; number <= 9999; ++number)
            book.insert(KONTA, {.konto = Account(QString("201-%1-000000").arg(number, 4, 10, QChar('0')))});
        transaction.commit();
    }
    make_folder(folder);
    const auto made =
        convert_invoices(book, {invoice("1", "2025.03.14"_date, "111"), invoice("2", "2025.03.14"_date, "222")}, rules,
                         folder, as_852_with_contractors);
    ASSERT_FALSE(made);
    EXPECT_THAT(made.refusal().text.toStdString(), HasSubstr("nie ma już wolnego numeru"));
    // Neither a card nor a file remains, although the refusal comes only while accounts are being
    // looked for.
    EXPECT_THAT(book.rows(adr_knt1).all(), IsEmpty());
    EXPECT_THAT(list_files(folder), IsEmpty());

    // An empty list and a folder that was never made are refused as well.
    EXPECT_FALSE(convert_invoices(book, {}, rules, root.filePath("brak"), as_852));
}

TEST_F(InvoicePostings, WriteNoFileAndSaySoWhenNoInvoiceHasADate)
{
    make_folder(folder);
    const auto made = convert_invoices(book, {invoice("1", {}, "111"), invoice("2", {}, "222")}, rules, folder,
                                       as_852_with_contractors);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.refusal().text, "Źródło nie zawiera żadnej faktury do zadekretowania - nie zapisano żadnego pliku z "
                                   "dekretami.\nFaktur bez poprawnej daty (pominiętych): 2.");
    EXPECT_THAT(list_files(folder), IsEmpty());
    // An invoice left out for its date opens no account either.
    EXPECT_THAT(accounts_under("201"), IsEmpty());
}

TEST_F(InvoicePostings, WriteEachSourcesFieldsAtTheirWidths)
{
    make_folder(folder);
    // The texts fill the widest field that the forms have for them: 30 for DOKUMENT, 20 for
    // DOKUMENT_K and NAZWA, 15 for NIP. A form with a narrower field has to cut them, as the first
    // two cut the document to 20.
    SourceLine line{.symbol = "FV",
                    .dokument = QString("N").repeated(30),
                    .dokument_k = QString("N").repeated(20),
                    .kwota = 1_zl,
                    .nazwa = QString("K").repeated(20),
                    .nip = QString("1").repeated(15)};
    const struct {
        const char* name;
        SourceFileForm form;
    } forms[] = {{"A.QAL", as_852},
                 {"B.QAL", as_852_with_contractors},
                 {"C.QAL", as_852_purchase_list},
                 {"D.QAL", as_marked_1250_sales_list}};
    QStringList paths;
    // The same line goes into each file, so the differences that the reader prints come from the
    // form alone.
    for (const auto& written : forms)
        paths << write_source_postings(folder, {{written.name, {line}}}, written.form);
    // An outside reader sees the layout of each: the fields behind the ten posting fields, and the widths that differ.
    EXPECT_EQ(run_python("import dbfread, sys\n"
                         "for path in sys.argv[1:]:\n"
                         "    t = dbfread.DBF(path)\n"
                         "    f = {x.name: x.length for x in t.fields}\n"
                         "    print(len(f), f['DOKUMENT'], f['DOKUMENT_K'], [x.name for x in t.fields][10:],\n"
                         "          f.get('NAZWA'), f.get('NIP'), len(list(t)[0]['DOKUMENT']))",
                         paths)
                  .trimmed(),
              "10 20 20 [] None None 20\n"
              "16 20 20 ['NAZWA', 'NAZWA_1', 'NAZWA_2', 'NAZWA_3', 'NAZWA_4', 'NIP'] 15 15 20\n"
              "15 30 20 ['NAZWA_1', 'NAZWA_2', 'NAZWA_3', 'NAZWA_4', 'NIP'] None 14 30\n"
              "17 30 20 ['KOD_STAWKI', 'NAZWA', 'NAZWA_1', 'NAZWA_2', 'NAZWA_3', 'NAZWA_4', 'NIP'] 20 14 30");
}

TEST_F(InvoicePostings, WriteFilesThatPostAsTheyWereMadeAlsoForTenMillions)
{
    // The conversion opens the contractor's account by itself. The accounts of net and VAT come
    // from the rules and have to be put into the chart here for the posting below.
    add_accounts({"702-0000-000000", "222-0000-000000"});
    make_folder(folder);
    // The gross is 12345678.90 + 2839506.15 = 15185185.05, so the amount field has to take eight
    // digits before the point.
    const auto made =
        convert_invoices(book, {invoice("FV/10", "2025.03.14"_date, "111", 12345678.90_zl, 2839506.15_zl)}, rules,
                         folder, as_852_with_contractors);
    ASSERT_TRUE(made);
    const QString path = path_in(folder, "FU250314.QAL");
    EXPECT_EQ(postings_made(*made), "Dekrety zostały wygenerowane...\n\nFaktur: 1, plików: 1.");

    // An outside reader sees the narrow fields and the mark of code page 852.
    EXPECT_EQ(run_python("import dbfread, sys\n"
                         "t = dbfread.DBF(sys.argv[1], encoding='cp852')\n"
                         "print(t.header.language_driver, [f.name for f in t.fields][:10], t.fields[1].length,\n"
                         "      [r['NAZWA_1'] for r in t], [str(r['KWOTA']) for r in t])",
                         {path})
                  .trimmed(),
              "100 ['SYMBOL', 'DOKUMENT', 'Z_DNIA', 'SYMBOL_K', 'DOKUMENT_K', 'Z_DNIA_K', 'KWOTA', 'KONTO', "
              "'STRONA', 'OPIS'] 20 ['Źródło', '', ''] ['15185185.05', '12345678.9', '2839506.15']");

    const auto file = PostingFile::read(path, PostingFormat::table);
    ASSERT_TRUE(file);
    const User user{.has_user = "ANNA", .has_prac = 7};
    // A result that tests as false means that nothing was refused; the journal and the balance
    // below confirm the posting.
    EXPECT_FALSE(post_file(book, {}, user, Clock("2025.03.21 10:00:00"_time), *file, {"2025.03.14"_date, 1, false}));
    const auto card = book.rows(adr_knt1).key(Account("201-0001-000000")).first();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nazwa_1, "Źródło");
    EXPECT_EQ(book.rows(zapisy1).all().size(), 3u);
    // The whole gross stands on the debit side, so no digit was lost between the invoice, the file
    // and the book.
    EXPECT_EQ(book.rows(konta).key(Account("201-0001-000000")).first()->saldo_wn, 15185185.05_zl);

    // Without the contractor fields the file holds the ten posting fields alone.
    write_source_postings(folder, made->files, as_852);
    EXPECT_EQ(run_python("import dbfread, sys\nprint(len(dbfread.DBF(sys.argv[1]).fields))", {path}).trimmed(), "10");
}

} // namespace
} // namespace qal
