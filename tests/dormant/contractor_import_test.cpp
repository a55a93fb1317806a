/*
 * Runs imp_kov against a temporary pair of folders, one for exchange files and one for the
 * register, and checks both what reaches the register and what becomes of the files. The fixture
 * builds a small register with one customer, the tests leave KOV and XML files in windows-1250,
 * and the stored cards are read back through Python's dbfread. A file that was taken gets `$` as
 * the last character of its extension, so the folder listing shows how far an import came.
 * Refusals come back as a result, while a register that cannot be written raises an Error.
 */
#include "dormant/contractor_import.h"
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

class ContractorImport : public testing::Test {
protected:
    ContractorImport()
    {
        make_folder(exchange());
        make_folder(register_folder());
        // The file may be empty, but it has to exist: the last test removes it and the import then
        // refuses the whole register.
        replace_file(path_in(register_folder(), "JOX.DBC"), "");
        write_dbf(path_in(register_folder(), "DOSTAWCY.DBF"), std::vector<RegisterCard>{});
        // Customer 7 exists beforehand, so a record numbered 7 tests an update. Its uwagi value
        // has no source in the exchange files and must still be there afterwards.
        write_dbf(customers(), std::vector<RegisterCard>{{.kod = 7, .nazwa = "Stary", .uwagi = "zostaje"}});
    }

    // Without a name this gives the exchange folder itself, which is what imp_kov and list_files
    // take.
    QString exchange(const QString& name = {}) const { return path_in(folder.filePath("wymiana"), name); }
    QString register_folder() const { return folder.filePath("centrala"); }
    QString customers() const { return path_in(register_folder(), "ODBIORCY.DBF"); }

    void leave(const QString& name, const QString& text) const
    {
        replace_file(exchange(name), encode(text, CodePage::windows_1250));
    }

    /// The register's cards as an outside reader sees them, one line a card.
    QString cards() const
    {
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

// Fields are separated by tabs and empty ones keep their place. The name is longer than a
// 40-character column and the tax number starts with a space, so cutting and trimming both show in
// the stored card. The closing line break lets a test append a second record.
const QString kov_record = "7\t\"Hurtownia Ząb spółka z ograniczoną odpowiedzialnością i wspólnicy sp.k.\"\tPL\t"
                           "00-950\tWarszawa\tul. Długa 1\t\t PL5260001246\t012345678\t\t12\t14\t\t\t"
                           "22 111 22 33\t\t\t\t\tbiuro@zab.pl\t\n";

TEST_F(ContractorImport, StoresTheFirstRecordOfEachFileAndSetsTheFileAside)
{
    leave("AB001.KOV", kov_record + "8\tDrugi\n");
    leave("NOWY1.XML", "<KONTRAHENT>\n<AKRONIM> 00031</AKRONIM>\n<TYP>16</TYP>\n"
                       "<NAZWA1>Firma &quot;Kos&quot;</NAZWA1>\n<NAZWA2>Oddział</NAZWA2>\n<KODP>30-001</KODP>\n"
                       "<MIASTO>Kraków</MIASTO>\n<ULICA>Rynek 2</ULICA>\n<NIPE>6760001122</NIPE>\n"
                       "<REGON>999</REGON>\n</KONTRAHENT>\n");
    // TYP 11 is read and set aside like TYP 16 above, yet it adds no card to the customers, so two
    // cards are expected below rather than three.
    leave("INNY1.XML", "<AKRONIM> 00032</AKRONIM>\n<TYP>11</TYP>\n<NAZWA1>Dostawca</NAZWA1>\n");
    // The stem has four letters where the others have five; the file is neither read nor renamed.
    leave("KRÓT.XML", "<AKRONIM> 00033</AKRONIM>\n<NAZWA1>Za krótka nazwa</NAZWA1>\n");

    QStringList said;
    const auto done =
        imp_kov(exchange(), register_folder(), Progress([&](const QString& text, qint64, qint64) { said << text; }));
    ASSERT_TRUE(done) << done.refusal();
    EXPECT_THAT(done->read, ElementsAre("AB001.KOV", "INNY1.XML", "NOWY1.XML"));
    EXPECT_THAT(names(), ElementsAre("AB001.KO$", "INNY1.XM$", "KRÓT.XML", "NOWY1.XM$"));
    EXPECT_EQ(said.front(), "C Z E K A J . . . trwa aktualizacja danych o kontrahentach - AB001.KOV");

    const QStringList stored = cards().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(stored.size(), 2) << cards().toStdString();
    // The name is split after 50 characters and each column keeps 40: nazwa_2 starts at the 51st
    // character, "cią", and the ten before it, "iedzialnoś", are in neither column. nip keeps its
    // leading space while nip_0 drops it, and "zostaje" survives from the seeded card.
    EXPECT_EQ(stored[0], "7|Hurtownia Ząb spółka z ograniczoną odpow|Hurtownia Ząb spółka z ograniczoną odpow|"
                         "cią i wspólnicy sp.k.|00-950 Warszawa|ul. Długa 1| PL5260001246|PL5260001246|012345678|12|"
                         "22 111 22 33;|;|biuro@zab.pl|14|zostaje");
    // " 00031" is stored as the number 31 and &quot; becomes a plain quotation mark. Fields the
    // XML does not carry end as 0 in number columns and as empty text elsewhere.
    EXPECT_EQ(stored[1], "31|Firma \"Kos\"|Firma \"Kos\"|Oddział|30-001 Kraków|Rynek 2|6760001122|6760001122|999|0"
                         "||||0|");
}

TEST_F(ContractorImport, AFileReadAgainReplacesTheOneSetAsideAndAnUnreadableOneStaysWhereItIs)
{
    leave("AB001.KOV", kov_record);
    ASSERT_TRUE(imp_kov(exchange(), register_folder()));
    leave("AB001.KOV", "7\tNowa nazwa\n");
    leave("ZLY01.KOV", "siedem\tZły\n");
    // AB001.KOV is handled before ZLY01.KOV stops the run, so its new name is stored and its older
    // AB001.KO$ replaced although the call as a whole is refused.
    const auto second = imp_kov(exchange(), register_folder());
    ASSERT_FALSE(second);
    EXPECT_THAT(second.refusal().text, HasText("Błąd w wierszu 1: numer kontrahenta, płatnika albo termin nie jest "));
    EXPECT_THAT(second.refusal().text, HasText(exchange("ZLY01.KOV")));
    EXPECT_THAT(names(), ElementsAre("AB001.KO$", "ZLY01.KOV"));
    EXPECT_EQ(read_file(exchange("AB001.KO$")), "7\tNowa nazwa\n");
    EXPECT_THAT(cards(), HasText("7|Nowa nazwa|Nowa nazwa||"));
    // An empty exchange folder name counts as nothing to import, not as a failure.
    EXPECT_TRUE(imp_kov("", register_folder()));
}

TEST_F(ContractorImport, NothingIsSetAsideUnlessTheRegisterTookIt)
{
    leave("AB009.KOV", "9\tNowy\n");
    {
        // The guard lives in this inner block so that the folder can be written again before
        // JOX.DBC is removed below.
        const auto no_writing = read_only(folder.path());
        EXPECT_THROW(
            {
                try {
                    (void)imp_kov(exchange(), register_folder());
                } catch (const Error& error) {
                    // EXPECT_THROW checks the type alone, so the path is compared here and the
                    // error thrown on for the macro to see.
                    EXPECT_EQ(error.path(), customers());
                    throw;
                }
            },
            Error);
    }
    EXPECT_THAT(names(), ElementsAre("AB009.KOV"));

    remove_file(path_in(register_folder(), "JOX.DBC"));
    const auto refused = imp_kov(exchange(), register_folder());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.refusal().text, "Brak dostępu do kartoteki kontrahentów...");
    EXPECT_THAT(names(), ElementsAre("AB009.KOV"));
}

} // namespace
} // namespace qal
