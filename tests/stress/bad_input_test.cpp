/*
 * Feeds damaged files to the readers of the program and checks that each is accepted or refused in
 * an orderly way, without a crash, an endless loop or an error that blames the program. Every test
 * prepares sound files and passes `feed` a function that takes one of them as the program would.
 * `feed` spoils one file at a time, runs that function inside a transaction that is then undone,
 * and restores the file. Readers that yield posting files hand them on to `review_and_post`, so
 * damage that slips past the first reader also meets the review and the posting.
 */
#include "companions/qv_qal_convert/invoice_register.h"
#include "exchange/bank/bank_postings.h"
#include "exchange/bank/mt940.h"
#include "exchange/bank/posting_lists.h"
#include "exchange/sources/converted_exports.h"
#include "exchange/sources/document_texts.h"
#include "exchange/sources/invoice_exports.h"
#include "exchange/sources/invoice_lists.h"
#include "exchange/sources/invoice_sheet.h"
#include "exchange/sources/invoice_tab_list.h"
#include "exchange/sources/invoice_xml.h"
#include "exchange/sources/stock_count.h"
#include "exchange/sources/table_copies.h"
#include "ledger/formula.h"
#include "ledger/sound_files.h"
#include "platform/files/bytes.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "posting/document_package.h"
#include "posting/file_samples.h"
#include "reports/contractor_lists.h"
#include "sample_book/firm.h"
#include "shell/book_opening.h"
#include "shell/month_file.h"
#include "shell/start_up.h"
#include "shell/version.h"
#include "stress/mutator.h"
#include "stress/office.h"
#include "support/outside.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/time.h>

namespace qal::stress {
namespace {

/// Ends the process with SIGPROF after so many seconds of its own work, which a busy machine does not shorten.
void allow_seconds(int seconds)
{
    // The interval stays zero, so the timer fires once. Zero seconds disarms it.
    const itimerval limit{.it_value = {seconds, 0}};
    setitimer(ITIMER_PROF, &limit, nullptr);
}

/// Without the sync of `replace_file`, which would take most of the time.
void overwrite(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed assertion leaves only this function; the caller notices it through `HasFailure`.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

/// A table of version 0x30 with every type of field, null flags and a memo, none of which we write ourselves.
void write_foreign_table(const QString& path, const QString& memo_path)
{
    // Binary values are built as the format stores them. CENA counts ten-thousandths, so 123,400
    // is 12.34. DATA is Julian day 2,460,749, 14 March 2025, with 36,000,000 milliseconds since
    // midnight, 10:00. OPIS_2 points to memo block 1. The null flags have bit 4 set, which marks
    // the fifth field, ROZLICZ, as null.
    const std::tuple<const char*, char, QByteArray> fields[] = {
        {"OPIS", 'C', "Faktura "},
        {"KWOTA", 'N', "  1234.50"},
        {"ILOSC", 'F', "   -12.25"},
        {"Z_DNIA", 'D', "20250314"},
        {"ROZLICZ", 'L', "T"},
        {"NUMER", 'I', Bytes().u32(77).data()},
        {"CENA", 'Y', Bytes().u64(123'400).data()},
        {"KURS", 'B', Bytes().f64(4.25).data()},
        {"DATA", 'T', Bytes().u32(2'460'749).u32(36'000'000).data()},
        {"OPIS_2", 'M', Bytes().u32(1).data()},
        {"_NullFlags", '0', Bytes().u8(0x10).data()}};
    Bytes descriptors;
    // The leading space is the mark of a record that is not deleted, so the first field starts at
    // offset 1.
    QByteArray record = " ";
    for (const auto& [name, type, value] : fields) {
        // The record's length so far is the offset of the field about to be added, so the
        // descriptor has to be written before the value is appended. For KWOTA that is 1 + 8 = 9.
        descriptors.raw(QByteArray(name).leftJustified(11, '\0')).u8(type).u32(record.size()).u8(value.size());
        // The numeric types N, F and B get two decimals. Flag 0x02 lets a field hold null, and
        // 0x05 marks the null flags as a hidden binary field. Each descriptor is filled up to 32
        // bytes.
        descriptors.u8(QByteArray("NFB").contains(type) ? 2 : 0).u8(type == '0' ? 0x05 : 0x02).align(32);
        record += value;
    }
    descriptors.u8(0x0D);
    const int count = 4;
    // The header's length includes the descriptors and their end mark: 32 + 11 × 32 + 1 = 385
    // bytes. A record takes 69 bytes, the deletion mark included. Both sizes follow from the list
    // above, so fields can be added there without changes here.
    Bytes table = Bytes().u32(0x30).u32(count).u16(32 + descriptors.size()).u16(record.size()).align(32);
    replace_file(path, table.raw(descriptors.data()).raw(record.repeated(count)).data());
    // Memo numbers are big-endian: next free block 2, block size 16. The header fills exactly the
    // 16 bytes of block 0, so block 1, to which OPIS_2 points, starts with type 1 for text and the
    // length 7 of "notatka".
    replace_file(memo_path, QByteArray::fromHex("00000002 0000 0010 0000000000000000 00000001 00000007") + "notatka");
}

// Gives each test its own office in a temporary folder, with an opened year, a source of chance
// and the loop that feeds spoilt files. The folder has to outlive the context, whose book lies
// inside it, and the order of the fields sees to that.
class BadInput : public testing::Test {
protected:
    BadInput()
    {
        open_year(context);
        // The name has accented letters, an ampersand and angle brackets, so lists made from this
        // account contain text that XML must escape.
        book().insert(KONTA, {.konto = fill_knt("201-0009"), .opis = "Źródło & <syn>"});
    }

    Book& book() const { return context.book(); }

    /// Spoils the files in turn and has `use` take each. It may accept (true), refuse or throw an error that names
    /// the input as the culprit, and nothing else. What it writes to the book is undone.
    void feed(const QStringList& paths, const std::function<bool(const QString& path)>& use)
    {
        // A crash skips the clean-up, so the input that caused it is still there.
        std::cout << "working in " << qPrintable(root.path()) << std::endl;
        const int inputs = rounds("QAL_STRESS_INPUTS", 300);
        int accepted = 0;
        // Stops at the first failure, since later inputs would only bury the one that matters.
        for (int done = 0; done < inputs && !HasFailure(); ++done) {
            // Takes the paths in rotation, so one that is listed several times gets a larger share
            // of the inputs.
            const QString& path = paths[done % paths.size()];
            const QByteArray sound = read_file(path);
            // The first time round, each file is also tried as it is. If a sound file were
            // refused, refusals of spoilt ones would prove nothing.
            if (done < paths.size()) {
                // Not committed, so leaving the block takes back whatever the trial wrote.
                const Transaction undone = book().write();
                ASSERT_TRUE(use(path)) << "even before it was spoilt: " << qPrintable(path);
            }
            // Works from the sound content, so damage does not build up from one input to the
            // next.
            const QByteArray input = mutated(sound, dice);
            overwrite(path, input);
            // An endless loop ends the whole process after 20 seconds of processor time and leaves
            // the spoilt file in place to be examined.
            allow_seconds(20);
            try {
                // Declared inside the `try`, so the book is also rolled back when `use` throws.
                const Transaction undone = book().write();
                accepted += use(path);
            } catch (const std::exception& failure) {
                // Percent encoding makes any bytes printable, so the input can be rebuilt from the
                // test's output.
                EXPECT_TRUE(blames_input(failure)) << failure.what() << "\ninput: " << input.toPercentEncoding().data();
            }
            // Reached after a caught error as well, so the limit does not run on into the next
            // input.
            allow_seconds(0);
            // Puts the sound content back, so that in a group of files used together only one is
            // damaged at a time.
            overwrite(path, sound);
        }
        std::cout << testing::UnitTest::GetInstance()->current_test_info()->name() << ": " << inputs << " inputs, "
                  << accepted << " accepted\n";
    }

    static bool blames_input(const std::exception& failure)
    {
        const auto* error = dynamic_cast<const Error*>(&failure);
        // Only the program's own error type can blame the input. Anything else, such as a failed
        // allocation or an out-of-range access, counts as a failure, as do errors of the kinds
        // internal and damaged.
        return error && error->kind() != ErrorKind::internal && error->kind() != ErrorKind::damaged;
    }

    /// Reviews a posting file and, now and then as it is slow, posts it. What is posted must balance.
    bool review_and_post(const QString& path, PostingFormat format)
    {
        const auto file = PostingFile::read(path, format);
        if (!file)
            return false;
        // The result is dropped; the call is there to put the grouping of lines into documents
        // through damaged data.
        file->documents();
        if (dice.below(8) == 0) {
            const bool refused =
                post_file(book(), office_year, {}, context.clock, *file, {"2025.01.31"_date, 1}).has_value();
            const std::vector<Zapis> journal = book().rows(ZAPISY).all();
            // Posting is all or nothing: a refusal leaves the journal empty, otherwise there is
            // one entry for each line of the file. The count holds because `feed` undoes each
            // posting before the next input.
            EXPECT_EQ(journal.size(), refused ? 0 : file->lines().size());
            EXPECT_EQ(totals(journal).difference(), 0_zl);
        }
        return true;
    }

    static std::vector<Dekret> invoice()
    {
        // Debits 123.45 to the contractor's account, which the second line credits to 700, so the
        // document balances. The optional fields are filled in to give the damage more kinds of
        // values to hit.
        Dekret customer = with_contractor(file_line("7/25", "201-0007", "WN", 123.45_zl, "Sprzedaż"));
        customer.ilosc = 28.5_qty;
        customer.waluta = "EUR";
        customer.data_plat = customer.z_dnia_k = "2025.03.28"_date;
        customer.dokument_k = "7/25";
        customer.num_ewid = 12;
        return {customer, file_line("7/25", "700", "MA", 123.45_zl)};
    }

    Dice dice;
    QTemporaryDir root;
    // `root` must be declared before this, and this before `context`: fields are initialised in
    // the order of their declaration, and the office has to be on disk by the time the context is
    // made.
    const QString folder = make_office(root.path());
    Context context = office_context(root.path());
};

TEST_F(BadInput, PostingTables)
{
    const QString table = root.filePath("FV250131.QAL");
    write_posting_table(table, invoice());
    feed({table}, [&](const QString&) { return review_and_post(table, PostingFormat::table); });
}

TEST_F(BadInput, Packages)
{
    const QString package = root.filePath("FV250131.cQAL");
    gen_cQAL(invoice(), package);
    feed({package}, [&](const QString&) { return review_and_post(package, PostingFormat::package); });
}

TEST_F(BadInput, ForeignTables)
{
    const QString tables = root.filePath("tables");
    make_folder(tables);
    const QString table = tables + "/OBCE.DBF";
    const QString memos = tables + "/OBCE.FPT";
    write_foreign_table(table, memos);
    // The table stands three times in the list and so gets three inputs out of four. When the memo
    // file is the spoilt one the table is still what is read, as memos are reached through it.
    feed({table, table, table, memos}, [&](const QString&) {
        const DbfTable read = read_dbf(table);
        // Columns are matched by name, so a damaged header also brings unknown or repeated names
        // to the insertion.
        for (const std::vector<Value>& row : read.rows)
            book().insert_by_name(ZAPISY, read.fields, row);
        return read.as<Dekret>().size() == read.rows.size();
    });
}

TEST_F(BadInput, SettingsFiles)
{
    save_settings(root.path(), context.company);
    QStringList files;
    // Gathers whatever *.MEM files the root and the year folder hold, so further settings files
    // written there join the test by themselves.
    for (const QString& place : {root.path(), folder})
        for (const FileEntry& file : list_files(place, "*.MEM"))
            files << file.path;

    feed(files, [&](const QString& path) {
        if (!read_settings_values(path))
            return false;
        // Each opening reads all the files, so only some of the readable ones are taken so far.
        if (dice.below(8) != 0)
            return true;
        comm_ini(context);
        // The version is checked only if the folder could be entered. The two steps below run in
        // either case, so they also meet a year that was refused.
        const bool entered = enter_year_folder(context, folder) && check_ver(folder);
        settle_active_month(book());
        load_year_state(context);
        return entered && !context.fiscal_year.text().isEmpty();
    });
}

TEST_F(BadInput, Formulas)
{
    QStringList files;
    for (const char* formula : {"(@201-???1!SA!WN@-@4?1!OR!MA@)*@P01@/100", "@001@+5*@002@-@W01@+@O01@+@130!BO!WN@",
                                "IIF(@001@>=0 AND NOT .F., ROUND(2**0.5, 3), MOD(-7, 2))",
                                "MAX(1, ABS(-2.5), INT(SQRT(17)))<>SIGN(3) OR 1=1"}) {
        // The number of files so far makes the name: formula0.txt to formula3.txt.
        files << root.filePath(QString("formula%1.txt").arg(files.size()));
        replace_file(files.back(), formula);
    }
    feed(files, [&](const QString& path) {
        // Damage can break a UTF-8 sequence; the decoder then puts in replacement characters, so
        // the formula is still text.
        const QString formula = QString::fromUtf8(read_file(path));
        // Neither this result nor the next is looked at. Checking a formula and shifting its row
        // numbers must merely cope with any text.
        test_form(formula, 3);
        cnv_la(formula, 1, dice.below(2) ? RowChange::inserted : RowChange::removed);
        Calculation calculation{.rows = {{1250, 2}, {-3, 0}}, .parameters = {{23, 0}}, .results = results_in(book())};
        const Result<double> value = oblicz(book(), calculation, formula, office_year.first);
        // A division by zero or an overflow has to come back as a refusal and not as infinity or
        // NaN.
        EXPECT_TRUE(!value || std::isfinite(*value)) << qPrintable(formula);
        return bool(value);
    });
}

TEST_F(BadInput, XmlLists)
{
    GeneralSettings prefixes;
    prefixes.std_cent_odb = "201-0000";
    // The list is written from the accounts in the book, so this has to happen before they are
    // deleted below.
    sample::accepted(gen_ktrx(book(), prefixes, root.path()));
    // Outside any transaction, so KONTA stays empty for the whole test and each import begins
    // without accounts.
    book().zap(KONTA);
    const QString contractors = contractor_list_path(root.path(), ContractorList::customers);
    const QString sounds = root.filePath("sounds.xml");
    replace_file(sounds, "<?xml version=\"1.0\"?>\n<lista>\n<p><a>1</a><b>UklGRgAB</b></p>\n"
                         "<p><a>2</a><b>tekst &amp; <![CDATA[x]]></b></p>\n</lista>\n");

    feed({contractors, contractors, sounds}, [&](const QString& path) {
        if (path == sounds)
            return read_sound_list(read_file(sounds)).has_value();
        const bool imported = bool(import_contractors(book(), root.path(), ContractorList::customers));
        // A refused import must leave no account behind, not even those read before the damage was
        // met.
        EXPECT_TRUE(imported || !book().rows(KONTA).exists());
        return imported;
    });
}

TEST_F(BadInput, BankFiles)
{
    BankSettings settings;
    settings.bnk_b[0] = "61109010140000071219812874";
    settings.bnk_k[0] = "201-0009-000000";
    settings.bnk_on[0] = "020";
    settings.bnk_ok[0] = "201-0009-000000";
    const QString statement = root.filePath("wyciag.txt");
    copy_file(test_sample("exchange/samples/wyciag.txt"), statement);
    const QString workbook = root.filePath("lista.xls");
    copy_file(test_sample("exchange/samples/lista.xls"), workbook);
    const QString list = root.filePath("lista.txt");
    // Encoded in windows-1250, as Polish letters such as the one in "Zapłata" take a single byte
    // there. The quoted amount uses a dot for thousands and a comma for decimals.
    replace_file(list, encode(u"Rejestr\tKwota\r\nR1\t\tMarzec\t1\t201-0009\t201-000009\t\"1.234,56\"\tN1\tZapłata\r\n",
                              CodePage::windows_1250));
    const QString postings = root.filePath("bank");
    make_folder(postings);

    feed({statement, list, workbook}, [&](const QString& path) {
        // The path decides the reader, and all three give the same kind of result, so the steps
        // below are shared.
        const auto lines = path == statement ? read_mt940(InputFile::read(path), settings)
                           : path == list    ? read_tab_list(InputFile::read(path), settings)
                                             : read_sheet_list(path, settings);
        if (!lines)
            return false;
        const auto files = bank_posting_files(*lines);
        // A refusal to form the files is passed on in the type that writing returns, so one check
        // covers both steps.
        const auto written = files ? write_bank_postings(postings, *files) : Result<QStringList>(files.refusal());
        // Only the first file written goes on to the review.
        return written && review_and_post(written->front(), PostingFormat::table);
    });
}

TEST_F(BadInput, InvoiceSources)
{
    // Drops the subfolder of the sample and puts the copy straight into the root, so samples must
    // differ in their file names.
    const auto copied = [&](const QString& name) {
        const QString path = path_in(root.path(), QFileInfo(name).fileName());
        copy_file(test_sample("exchange/samples/sources/" + name), path);
        return path;
    };
    const QString sheet = copied("faktury_typ1.xls");
    const QString exported = copied("typ2/faktury.xls");
    // The returned path is not needed. This sheet goes with faktury.xls, but is not spoilt itself.
    copied("typ2/sprzedaz.xls");
    const QString xml = copied("typ2_xml/faktury.xml");
    const QString count = copied("rem_20250314_w_02.xls");
    const QString tab_list = copied("faktury_typ4.txt");
    const QString postings = root.filePath("zrodla");
    make_folder(postings);
    const InvoicePeriod period{"2025.01.01"_date, "2025.12.31"_date};
    const InvoiceRules rules{
        .contractors = "201", .net = fill_knt("700"), .vat = fill_knt("222"), .carries_contractor = true};

    feed({sheet, exported, xml, count, tab_list}, [&](const QString& path) {
        if (path == count) {
            // Takes the folder and the name separately, unlike most readers here, so the path is
            // used only to recognise the file.
            const auto file = read_stock_count(root.path(), "rem_20250314_w_02.xls", {});
            return file &&
                   review_and_post(write_source_postings(postings, {*file}, as_1250).front(), PostingFormat::table);
        }
        const auto invoices = path == sheet      ? read_invoice_sheet(path)
                              : path == exported ? read_exported_sheets(root.path(), period)
                              : path == xml      ? read_exported_xml(InputFile::read(path), period)
                                                 : tab_list_invoices(InputFile::read(path));
        if (!invoices)
            return false;
        const auto made = convert_invoices(book(), *invoices, rules, postings, as_852_with_contractors);
        // Sound reading may still leave nothing to post; that counts as a refusal and keeps
        // `front` from being called on an empty list.
        if (!made || made->files.empty())
            return false;
        return review_and_post(path_in(postings, made->files.front().name), PostingFormat::table);
    });
}

TEST_F(BadInput, MoreInvoiceSources)
{
    const auto copied = [&](const QString& name) {
        const QString path = path_in(root.path(), QFileInfo(name).fileName());
        copy_file(test_sample("exchange/samples/sources/" + name), path);
        return path;
    };
    const QString documents = copied("typ5/e_dokum.txt");
    const QString parties = copied("typ5/e_kontr.txt");
    const QString purchases = copied("typ6/rep_2025_03.csv");
    const QString sales = copied("typ7/rej_2025_03.csv");
    const QString xml = copied("typ10/jpk_fa.xml");
    const QString exported = copied("typ8/rejestr_2025_03.txt");
    const QString tables = root.filePath("tabele");
    make_folder(tables);
    // This table gets a folder of its own, because the copying below works on a whole folder and
    // not on a single file.
    write_foreign_table(path_in(tables, "obca.dbf"), path_in(tables, "obca.fpt"));
    const QString table = path_in(tables, "obca.dbf");
    const QString postings = root.filePath("zrodla");
    make_folder(postings);
    const DocumentTextAccounts accounts{"201",           "202",           fill_knt("700"),
                                        fill_knt("222"), fill_knt("400"), fill_knt("221")};

    feed({documents, parties, purchases, sales, xml, table, exported}, [&](const QString& path) {
        if (path == table)
            return !copy_tables_to_workbooks(tables).written.empty();
        // The two texts describe one set of documents, so both are read whichever of them is
        // spoilt.
        if (path == documents || path == parties) {
            const auto texts = read_document_texts(InputFile::read(documents), InputFile::read(parties));
            if (!texts)
                return false;
            // The copies that the run leaves come from the same lines.
            converted_copy(InputFile::read(documents), DocumentTextFile::documents);
            converted_copy(InputFile::read(parties), DocumentTextFile::contractors);
            const auto made = convert_document_texts(book(), *texts, accounts, postings);
            return made && !made->files.empty() &&
                   review_and_post(path_in(postings, made->files.front().name), PostingFormat::table);
        }
        if (path == exported) {
            // Through the converter's reading of the register and the window's reading of its answer.
            const auto answer = qv_qal_convert::answer_lines(InputFile::read(path));
            if (!answer)
                return false;
            // Rebuilds the answer as a file in memory, with CRLF line ends and windows-1250
            // letters, so that the text passes through both readers without touching the disk.
            const InputFile answered{"plik.txt", encode(answer->join("\r\n"), CodePage::windows_1250)};
            const auto rows = converted_rows(answered);
            if (!rows)
                return false;
            const auto made = convert_invoices(book(), converted_invoices(*rows),
                                               converted_rules("201", fill_knt("700"), fill_knt("222")), postings,
                                               as_marked_1250_sales_list);
            return made && !made->files.empty() &&
                   review_and_post(path_in(postings, made->files.front().name), PostingFormat::table);
        }
        const auto invoices = path == purchases ? purchase_list_invoices(InputFile::read(path))
                              : path == sales   ? sales_list_invoices(InputFile::read(path), "202-0001")
                                                : xml_invoices(InputFile::read(path));
        if (!invoices)
            return false;
        // Must follow the same choice by path as the reading above and the output layout below; a
        // new source needs a branch in all three.
        const InvoiceRules rules = path == purchases ? purchase_list_rules("202", fill_knt("400"), fill_knt("221"))
                                   : path == sales   ? sales_list_rules(fill_knt("700"), fill_knt("222"))
                                                   : xml_invoice_rules("201", fill_knt("700"), fill_knt("222"), false);
        const auto made = convert_invoices(book(), *invoices, rules, postings,
                                           path == sales       ? as_marked_1250_sales_list
                                           : path == purchases ? as_852_purchase_list
                                                               : as_852_with_contractors);
        if (!made || made->files.empty())
            return false;
        return review_and_post(path_in(postings, made->files.front().name), PostingFormat::table);
    });
}

} // namespace
} // namespace qal::stress
