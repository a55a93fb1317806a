/*
 * Checks the routines that keep firm folders and contractor categories in the family store, and a
 * few helpers that read codes and try a port. Adding a firm checks its folder against those
 * listed, makes it on disk and adds a row, so these tests look at the disk and the table alike.
 * Stores live in a temporary folder made for each test.
 */
#include "dormant/library/contractor_categories.h"
#include "dormant/library/family_library.h"
#include "dormant/library/firm_folders.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/error.h"
#include "shell/family/contractor_categories.h"
#include "shell/family/family_store.h"
#include "support/unwritable.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {
namespace {

using testing::ElementsAre;

class FirmFolders : public testing::Test {
protected:
    QString at(const QString& name) const { return path_in(root.path(), name); }

    Result<QString> add(const QString& folder, const QString& name = "Firma")
    {
        return add_firm_folder(store, paths, root.path(), {.nazwa = name, .folder = folder, .adres_1 = "ul. Polna 1"});
    }

    QStringList listed()
    {
        QStringList folders;
        for (const FirmFolder& row : store.rows(FOLD).all())
            folders << row.folder;
        return folders;
    }

    // Has to stay the first member: paths and store are built from it in the order of declaration,
    // and it is removed only after they are gone.
    QTemporaryDir root;
    Paths paths{root.filePath("drives")};
    FamilyStore store{root.path()};
};

TEST_F(FirmFolders, RefuseOnlyTheSameFolderOrAParentOfAListedOne)
{
    // The closing backslash is not kept: the list below shows the folder without it.
    ASSERT_TRUE(add(at("biuro/Firma1\\")));
    // FIRMA10 begins with the letters of Firma1 but is another folder, so comparing the starts of
    // the texts alone would wrongly refuse it.
    EXPECT_EQ(*add(at("biuro/FIRMA10")), at("biuro/FIRMA10"));
    // A folder inside a listed one may be added; it is the parent of a listed one that may not.
    EXPECT_TRUE(add(at("biuro/Firma1/oddzial")));
    // The same folder counts as such with a closing slash or in other letter case, and biuro is
    // refused as the parent of those listed.
    for (const QString& refused : {at("biuro/Firma1"), at("biuro/Firma1/"), at("biuro"), at("biuro/firma1")})
        EXPECT_EQ(add(refused).refusal().title, "Taki folder już istnieje - wciśnij ENTER...") << refused.toStdString();
    EXPECT_EQ(add("   ").refusal().title, "Podałeś pusty folder - wciśnij ENTER...");
    EXPECT_THAT(listed(), ElementsAre(at("biuro/Firma1"), at("biuro/FIRMA10"), at("biuro/Firma1/oddzial")));
    EXPECT_TRUE(folder_exists(at("biuro/FIRMA10")));
    EXPECT_EQ(store.rows(FOLD).first()->adres_1, "ul. Polna 1");
    // Just one closing backslash is taken off, so of two the first remains.
    EXPECT_EQ(listed_folder("c:\\firma\\\\"), "c:\\firma\\");
}

TEST_F(FirmFolders, AFolderThatCannotBeMadeIsNotListed)
{
    make_folder(at("zamkniety"));
    {
        const auto no_writing = read_only(at("zamkniety"));
        const auto refused = add(at("zamkniety/nowa"));
        ASSERT_FALSE(refused);
        EXPECT_THAT(refused.refusal().text, HasText(at("zamkniety/nowa")));
    }
    // No row may be left for a folder that does not exist on disk.
    EXPECT_THAT(listed(), ElementsAre());
}

TEST(FamilyLibrary, ReadsCodesAndReferences)
{
    // A slash with R gives 1, while x in either case gives 2 with R and 3 with M. Another letter,
    // or a code that breaks off, gives no kind.
    const std::pair<QString, QString> sizes[]{
        {"195/65R15", "1"}, {"31x10.50R15", "2"}, {"31X9.50M15", "3"}, {"195/65Z15", ""}, {"", ""}, {"31x", ""}};
    for (const auto& [code, kind] : sizes)
        EXPECT_EQ(typ_ozn(code), kind) << code.toStdString();
    EXPECT_EQ(kat_fun("06"), "Opony");
    EXPECT_EQ(kat_fun("00"), "Inne");
    EXPECT_EQ(kat_fun("10"), "");
    // Each letter looks at its own flag: D at the second, O at the first, whatever the others
    // hold. Any number but zero counts as set, as the 2 shows.
    EXPECT_TRUE(check_rodzaj("D", {0, 1, 0, 0, 0}));
    EXPECT_FALSE(check_rodzaj("O", {0, 1, 1, 1, 1}));
    EXPECT_TRUE(check_rodzaj("X", {0, 0, 0, 0, 2}));
    // The number is taken from between the two marks, here with 17 or 10 digits; one of 5 digits
    // is not accepted.
    EXPECT_EQ(ko_wud("FV #12345678901234567#"), "12345678901234567");
    EXPECT_EQ(ko_wud("FV #1234567890# reszta"), "1234567890");
    EXPECT_EQ(ko_wud("FV #12345"), "");
}

TEST(FamilyLibrary, APortThatWillNotOpenIsToldInPolishAndTheSystemsOwnWordsGoToTheLog)
{
    std::vector<Error> logged;
    const auto log = [&](const Error& error) { logged.push_back(error); };
    // The null device opens like a port would, so the test needs no hardware.
    EXPECT_EQ(test_port("/dev/null", log), "Ok");
    EXPECT_TRUE(logged.empty());

    // The user gets the system's error number with Polish words, while the English text goes only
    // into the detail of the logged error.
    EXPECT_EQ(test_port("/nie/ma/portu", log), "Error 2. nie ma takiego pliku ani urządzenia");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message(), "Nie można otworzyć portu: nie ma takiego pliku ani urządzenia");
    EXPECT_EQ(logged[0].path(), "/nie/ma/portu");
    EXPECT_EQ(logged[0].detail(), "No such file or directory");
}

TEST(FamilyLibrary, NamesTheCategoriesOfAKind)
{
    const QTemporaryDir root;
    FamilyStore store(root.path());
    store.insert(KTRG, {.rodzaj = "O", .kod = 3, .opis = "Hurt  "});
    store.insert(KTRG, {.rodzaj = "O", .kod = 12, .opis = "Detal"});
    store.insert(KTRG, {.rodzaj = "D", .kod = 3, .opis = "Dostawca"});
    // The names follow the order of the codes asked for, 12 before 3. Code 7 and the zeros have no
    // row and add nothing, and code 3 of the other kind is left out. Blanks after a name are
    // trimmed, but the separator after the last one stays.
    EXPECT_EQ(fun_ktrg(store, "O", {12, 7, 3, 0, 0}), "Detal, Hurt, ");
}

} // namespace
} // namespace qal
