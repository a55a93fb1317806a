/*
 * Checks the import of contractor cards from an exchange folder into the customer table of a
 * sibling system's register. The files come in two forms, tab-separated KOV and tagged XML. A test
 * leaves files in the folder, runs imp_kov and compares what it returned as read and skipped, the
 * names then found in the folder, and the cards in the table. A file that was taken has the last
 * letter of its extension changed to $, so a later pass does not read it again; a skipped one
 * keeps its name and is tried anew.
 */
#include "dormant/library/contractor_import.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "support/outside.h"
#include "support/unwritable.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order of this list is the order of the columns, and so of the values in the lines that
// cards() prints. Tests pick values by position, so a column added in the middle would shift them.
#define REGISTER_CARD_FIELDS(FIELD) \
    FIELD(kod, N<6>)                \
    FIELD(nazwa, C<40>)             \
    FIELD(nazwa_1, C<40>)           \
    FIELD(nazwa_2, C<40>)           \
    FIELD(nazwa_3, C<40>)           \
    FIELD(nazwa_4, C<40>)           \
    FIELD(nip, C<15>)               \
    FIELD(nip_0, C<15>)             \
    FIELD(regon, C<14>)             \
    FIELD(platnik, N<6>)            \
    FIELD(tel_2, C<30>)             \
    FIELD(fax_2, C<30>)             \
    FIELD(e_mail, C<40>)            \
    FIELD(termin, N<5>)             \
    FIELD(uwagi, C<20>)
/// A customer's card as a sibling system stores it, with a field that the import leaves alone.
QAL_ROW(RegisterCard, REGISTER_CARD_FIELDS);

// Gives each test an exchange folder with no files and a register with a single customer card,
// number 7.
class ContractorImport : public testing::Test {
protected:
    ContractorImport()
    {
        make_folder(exchange());
        make_folder(register_folder());
        // The register is refused when this file is gone, as the last part of the set-aside test
        // shows, so it has to be there for any import to work.
        replace_file(path_in(register_folder(), "JOX.DBC"), "");
        write_dbf(path_in(register_folder(), "DOSTAWCY.DBF"), std::vector<RegisterCard>{});
        // An import for number 7 updates this card, while other numbers add new ones. The remark
        // is no part of the files and has to outlive the update.
        write_dbf(customers(), std::vector<RegisterCard>{{.kod = 7, .nazwa = "Stary", .uwagi = "zostaje"}});
    }

    // With no name given this is the exchange folder itself.
    QString exchange(const QString& name = {}) const { return path_in(folder.filePath("wymiana"), name); }
    QString register_folder() const { return folder.filePath("centrala"); }
    QString customers() const { return path_in(register_folder(), "ODBIORCY.DBF"); }

    void leave(const QString& name, const QString& text) const
    {
        // The files are stored in the Windows code page, so Polish letters are one byte each and
        // would come out wrong if read as UTF-8.
        replace_file(exchange(name), encode(text, CodePage::windows_1250));
    }

    /// The register's cards as an outside reader sees them, one line a card.
    QString cards() const
    {
        // A separate library reads the table, so a mistake shared by the program's own writer and
        // reader cannot hide. Only blanks on the right are stripped; a leading one, as in nip,
        // stays visible.
        return run_python("import dbfread, sys\n"
                          "for r in dbfread.DBF(sys.argv[1], encoding='cp1250'):\n"
                          "    print('|'.join(str(v).rstrip() for v in r.values()))",
                          {customers()});
    }

    QStringList names() const
    {
        QStringList listed;
        for (const FileEntry& entry : list_files(exchange()))
            listed << entry.name;
        return listed;
    }

    QTemporaryDir folder;
};

// A line of 21 columns parted by tabs. Counted from 0, column 1 is the name in quotes, 3 to 5 are
// the address, 10 is the payer 12, 11 is the term 14, 14 is a telephone and 19 the e-mail. Empty
// columns must keep their tabs, or all that follows moves to another field.
const QString kov_record = "7\t\"Hurtownia Ząb spółka z ograniczoną odpowiedzialnością i wspólnicy sp.k.\"\tPL\t"
                           "00-950\tWarszawa\tul. Długa 1\t\t PL5260001246\t012345678\t\t12\t14\t\t\t"
                           "22 111 22 33\t\t\t\t\tbiuro@zab.pl\t\n";

TEST_F(ContractorImport, StoresTheFirstRecordOfEachFileAndSetsTheFileAside)
{
    // The second line must not become a card: only numbers 7 and 31 are in the table afterwards.
    leave("AB001.KOV", kov_record + "8\tDrugi\n");
    // The number loses its blank and leading zeros and becomes 31, and the quoted entities turn
    // into plain quotation marks.
    leave("NOWY1.XML", "<KONTRAHENT>\n<AKRONIM> 00031</AKRONIM>\n<TYP>16</TYP>\n"
                       "<NAZWA1>Firma &quot;Kos&quot;</NAZWA1>\n<NAZWA2>Oddział</NAZWA2>\n<KODP>30-001</KODP>\n"
                       "<MIASTO>Kraków</MIASTO>\n<ULICA>Rynek 2</ULICA>\n<NIPE>6760001122</NIPE>\n"
                       "<REGON>999</REGON>\n</KONTRAHENT>\n");
    // This card is read and its file set aside, yet it does not appear among the customers. The
    // file also does without the outer tag.
    leave("INNY1.XML", "<AKRONIM> 00032</AKRONIM>\n<TYP>11</TYP>\n<NAZWA1>Dostawca</NAZWA1>\n");
    // The name before the dot has four letters where the others have five. Such a file is neither
    // read nor reported as skipped, and keeps its name.
    leave("KRÓT.XML", "<AKRONIM> 00033</AKRONIM>\n<NAZWA1>Za krótka nazwa</NAZWA1>\n");

    QStringList said;
    const auto done =
        imp_kov(exchange(), register_folder(), Progress([&](const QString& text, qint64, qint64) { said << text; }));
    EXPECT_THAT(done.read, ElementsAre("AB001.KOV", "INNY1.XML", "NOWY1.XML"));
    EXPECT_THAT(done.skipped, IsEmpty());
    EXPECT_THAT(names(), ElementsAre("AB001.KO$", "INNY1.XM$", "KRÓT.XML", "NOWY1.XM$"));
    EXPECT_EQ(said.front(), "C Z E K A J . . . trwa aktualizacja danych o kontrahentach - AB001.KOV");

    const QStringList stored = cards().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(stored.size(), 2) << cards().toStdString();
    // The name is split after its 50th character, so nazwa_2 starts with the 51st, in the middle
    // of a word, while this register holds only 40 characters of nazwa and nazwa_1. The leading
    // blank stays in nip and goes from nip_0. The semicolon parts two telephones, the second being
    // absent here.
    EXPECT_EQ(stored[0], "7|Hurtownia Ząb spółka z ograniczoną odpow|Hurtownia Ząb spółka z ograniczoną odpow|"
                         "cią i wspólnicy sp.k.|00-950 Warszawa|ul. Długa 1| PL5260001246|PL5260001246|012345678|12|"
                         "22 111 22 33;|;|biuro@zab.pl|14|zostaje");
    EXPECT_EQ(stored[1], "31|Firma \"Kos\"|Firma \"Kos\"|Oddział|30-001 Kraków|Rynek 2|6760001122|6760001122|999|0"
                         "||||0|");
}

TEST_F(ContractorImport, AnAddressWithoutAPostalCodeIsTheTownAlone)
{
    // The empty postal column must not leave a blank in front of the town.
    leave("AB002.KOV", "9\tBerliner GmbH\tDE\t\tBerlin\tHauptstr. 1\n");
    leave("NOWY2.XML", "<AKRONIM> 00034</AKRONIM>\n<TYP>16</TYP>\n<NAZWA1>Wiener AG</NAZWA1>\n<MIASTO>Wien</MIASTO>\n");
    imp_kov(exchange(), register_folder(), {});
    const QStringList stored = cards().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(stored.size(), 3) << cards().toStdString();
    // Card 7 of the test's own register comes first, so the new cards are at 1 and 2; value 4 of a
    // card is nazwa_3, the postal code and town.
    EXPECT_EQ(stored[1].split('|')[4], "Berlin");
    EXPECT_EQ(stored[2].split('|')[4], "Wien");
}

// The name must match exactly and the reason only in part, as reasons also carry text that a test
// need not fix.
MATCHER_P2(Skipped, name, reason, "")
{
    return arg.name == name && arg.reason.contains(reason);
}

TEST_F(ContractorImport, AFileReadAgainReplacesTheOneSetAsideAndAnUnreadableOneIsSkippedAndStaysWhereItIs)
{
    leave("AB001.KOV", kov_record);
    // This pass leaves AB001.KO$ behind, so the next one finds the new name already in use.
    EXPECT_THAT(imp_kov(exchange(), register_folder()).read, ElementsAre("AB001.KOV"));
    // Its number is a word, and it sorts before the others, which shows that one bad file does not
    // stop the pass.
    leave("AA000.KOV", "siedem\tZły\n");
    leave("AB001.KOV", "7\tNowa nazwa\n");
    // Nine tabs after the name put 1234567 in column 10, the payer. The number does not fit the
    // register's field, and the reason names that field.
    leave("AB002.KOV", "8\tZa duży płatnik\t\t\t\t\t\t\t\t\t1234567\n");
    leave("NOWY1.XML", "<AKRONIM> 00031</AKRONIM>\n<NAZWA1>Kos</NAZWA1>\n");
    const auto second = imp_kov(exchange(), register_folder());
    EXPECT_THAT(second.read, ElementsAre("AB001.KOV", "NOWY1.XML"));
    EXPECT_THAT(second.skipped,
                ElementsAre(Skipped("AA000.KOV", "Błąd w wierszu 1: numer kontrahenta, płatnika albo termin nie jest "),
                            Skipped("AB002.KOV", "PLATNIK")));
    EXPECT_THAT(names(), ElementsAre("AA000.KOV", "AB001.KO$", "AB002.KOV", "NOWY1.XM$"));
    // The older file held the long record, so this text shows that the newer file took its place.
    EXPECT_EQ(read_file(exchange("AB001.KO$")), "7\tNowa nazwa\n");
    EXPECT_THAT(cards(), HasText("7|Nowa nazwa|Nowa nazwa||"));
    EXPECT_THAT(cards(), HasText("31|Kos|Kos|"));
    // The two bad files are still in the folder and are tried once more, but nothing can be read
    // from them.
    EXPECT_THAT(imp_kov(exchange(), register_folder()).read, IsEmpty());
    EXPECT_THAT(imp_kov("", register_folder()).skipped, IsEmpty());
}

TEST_F(ContractorImport, AFileIsSetAsideOnlyOnceTheRegisterTookItAndWasRenamed)
{
    leave("AB009.KOV", "9\tNowy\n");
    {
        const auto no_writing = read_only(folder.path());
        const auto refused = imp_kov(exchange(), register_folder());
        EXPECT_THAT(refused.read, IsEmpty());
        // The reason names the table, so the import stopped at storing the card. The file has to
        // keep its name, or its data would be lost to later passes.
        EXPECT_THAT(refused.skipped, ElementsAre(Skipped("AB009.KOV", customers())));
    }
    EXPECT_THAT(names(), ElementsAre("AB009.KOV"));

    // A folder in the way of the new name: the card is stored, the file cannot be set aside.
    make_folder(exchange("AB009.KO$"));
    // With a file inside, the folder cannot be cleared away as an empty one to free the name.
    replace_file(exchange("AB009.KO$/w.txt"), "");
    leave("AB010.KOV", "10\tDrugi\n");
    const auto blocked = imp_kov(exchange(), register_folder());
    EXPECT_THAT(blocked.read, ElementsAre("AB010.KOV"));
    // The file is listed as skipped although its card is in the table, and the reason says so. The
    // pass still goes on to the next file.
    EXPECT_THAT(blocked.skipped,
                ElementsAre(Skipped("AB009.KOV", "dane zapisane, ale nie mogę zmienić nazwy pliku: ")));
    EXPECT_THAT(cards(), HasText("9|Nowy|"));
    EXPECT_THAT(names(), ElementsAre("AB009.KOV", "AB010.KO$"));

    // The table itself stays in place; the missing file alone is enough to have the register
    // refused. AB009.KOV, left from before, is taken up again and is what gets reported.
    remove_file(path_in(register_folder(), "JOX.DBC"));
    const auto refused = imp_kov(exchange(), register_folder());
    EXPECT_THAT(refused.skipped, ElementsAre(Skipped("AB009.KOV", "Brak dostępu do kartoteki kontrahentów...")));
    EXPECT_THAT(names(), ElementsAre("AB009.KOV", "AB010.KO$"));
}

// The text columns are wider than the longest value expected, the name of 80, so a value cut short
// was cut by the import and not by the table.
#define WIDE_CARD_FIELDS(FIELD) \
    FIELD(kod, N<6>)            \
    FIELD(nazwa, C<100>)        \
    FIELD(nazwa_1, C<100>)      \
    FIELD(nazwa_2, C<100>)      \
    FIELD(nazwa_3, C<100>)      \
    FIELD(nazwa_4, C<100>)      \
    FIELD(nip, C<100>)          \
    FIELD(nip_0, C<100>)        \
    FIELD(regon, C<100>)        \
    FIELD(platnik, N<6>)        \
    FIELD(tel_2, C<100>)        \
    FIELD(fax_2, C<100>)        \
    FIELD(e_mail, C<100>)       \
    FIELD(termin, N<5>)
/// A card of a register wider than any column of a contractor file.
QAL_ROW(WideCard, WIDE_CARD_FIELDS);

TEST_F(ContractorImport, EveryColumnIsCutToItsWidthBeforeTheRegisterTakesIt)
{
    // Replaces the narrow table of the test class and drops card 7, so the imported card is the
    // first row.
    write_dbf(customers(), std::vector<WideCard>{});
    // Pads the text with x to five characters more than the width, so Nazwa for 80 becomes 85 long
    // and a missing cut shows at once.
    const auto longer = [](const char* start, int width) { return QString(start).leftJustified(width + 5, u'x'); };
    // The places are those of a KOV line; the ones not set stay empty but still count.
    QStringList columns(21);
    columns[0] = "5";
    columns[1] = '"' + longer("Nazwa", 80) + '"';
    columns[3] = "00-950X";
    columns[4] = longer("Miasto", 50);
    columns[5] = longer("Adres", 50);
    columns[7] = longer("UE", 15);
    columns[8] = longer("Regon", 15);
    // Four telephones fill two fields: tel_2 and fax_2 each join a pair.
    for (const int telephone : {14, 15, 16, 17})
        columns[telephone] = longer("Tel", 20);
    columns[19] = longer("mail@", 50);
    leave("AB005.KOV", columns.join(u'\t') + '\n');
    ASSERT_THAT(imp_kov(exchange(), register_folder()).read, ElementsAre("AB005.KOV"));

    const WideCard card = read_dbf(customers()).as<WideCard>().at(0);
    const QString tel = longer("Tel", 20).left(20);
    // The name is cut to 80 and then split into 50 and the 30 left over, which are all padding.
    // The postal code loses its seventh character before the town is joined to it. Two telephones
    // of 20 with their separator make 42 characters.
    const struct {
        // A pointer to the member lets one loop compare every field.
        QString WideCard::*field;
        QString expected;
    } cases[]{
        {&WideCard::nazwa, longer("Nazwa", 80).left(80)},
        {&WideCard::nazwa_1, longer("Nazwa", 80).left(50)},
        {&WideCard::nazwa_2, QString(30, u'x')},
        {&WideCard::nazwa_3, "00-950 " + longer("Miasto", 50).left(50)},
        {&WideCard::nazwa_4, longer("Adres", 50).left(50)},
        {&WideCard::nip, longer("UE", 15).left(15)},
        {&WideCard::regon, longer("Regon", 15).left(15)},
        {&WideCard::tel_2, tel + "; " + tel},
        {&WideCard::fax_2, tel + "; " + tel},
        {&WideCard::e_mail, longer("mail@", 50).left(50)},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_EQ(card.*field, expected);
}

} // namespace
} // namespace qal
