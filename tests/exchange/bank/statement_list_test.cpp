/*
 * Checks which bank files are offered, where posting files may go, and how the lines of a loaded
 * statement are corrected. The first two work on temporary folders that the test fills. The last
 * loads the samples through the bank file reader and changes lines by their row, to show which
 * changes spread to neighbouring rows and which stay.
 */
#include "samples.h"

#include "exchange/bank/statement_list.h"
#include "platform/files/paths.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {
namespace {

using testing::ElementsAre;

std::vector<std::string> names_of(const std::vector<FileEntry>& files)
{
    std::vector<std::string> names;
    for (const FileEntry& file : files)
        names.push_back(file.name.toStdString());
    return names;
}

TEST(BankFiles, ListTheFilesOfEachKindAndTabListsUnderBothTheirNamesOnRefresh)
{
    QTemporaryDir folder;
    for (const char* name : {"b.txt", "a.xxx", "c.xls", "d.dbf"})
        replace_file(folder.filePath(name), "x");
    EXPECT_THAT(names_of(list_bank_files(folder.path(), StatementKind::mt940)), ElementsAre("b.txt"));
    EXPECT_THAT(names_of(list_bank_files(folder.path(), StatementKind::tab_list)), ElementsAre("b.txt"));
    // Refreshing brings in the second ending of tab lists, .xxx; the plain listing of the same
    // folder leaves a.xxx out.
    EXPECT_THAT(names_of(list_bank_files(folder.path(), StatementKind::tab_list, BankListing::refreshed)),
                ElementsAre("a.xxx", "b.txt"));
    EXPECT_THAT(names_of(list_bank_files(folder.path(), StatementKind::sheet_list)), ElementsAre("c.xls"));
    // True means a refusal here, and the blank in the name is the one difference.
    EXPECT_TRUE(refuse_bank_file_name("wyciag 7.txt"));
    EXPECT_FALSE(refuse_bank_file_name("wyciag7.txt"));
}

TEST(BankFiles, SendPostingFilesOnlyToAFolderThatIsNamedAndCanBeMade)
{
    QTemporaryDir root;
    const Paths paths(root.filePath("drives"));
    BankSettings settings;
    const auto unnamed = bank_postings_folder(paths, root.path(), settings);
    ASSERT_FALSE(unnamed);
    EXPECT_EQ(unnamed.refusal().title, "Nie mogę wygenerować");

    // Drive c: is the folder c under the root given to the paths, and the missing levels below it
    // are made.
    settings.bnk_deks = "c:\\dekrety\\bank";
    const auto made = bank_postings_folder(paths, root.path(), settings);
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, root.filePath("drives/c/dekrety/bank"));
    EXPECT_TRUE(folder_exists(*made));

    // A file stands where the first folder would have to be, so the folder cannot be made.
    replace_file(root.filePath("plik"), "x");
    settings.bnk_deks = "plik\\dekrety";
    const auto blocked = bank_postings_folder(paths, root.path(), settings);
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.refusal().title, "Błąd...");
}

TEST(StatementLists, RenumberAWholeStatementAndKeepCorrectionsToTheirFields)
{
    auto lines = read_bank_file(sample_statement().path, StatementKind::mt940, sample_statement_settings());
    ASSERT_TRUE(lines);
    StatementList list(std::move(*lines));
    // Once trimmed, this is the number that the statement already has, so nothing changes and the
    // answer is false.
    EXPECT_FALSE(list.renumber(1, "  12/2025  (1) "));
    // Row 1 is named, but the three rows of its statement change; the row of the other one keeps
    // its number.
    EXPECT_TRUE(list.renumber(1, " WB 12 "));
    std::vector<std::string> numbers;
    for (const StatementLine& line : list.lines())
        numbers.push_back(line.numer.toStdString());
    EXPECT_THAT(numbers, ElementsAre("WB 12", "WB 12", "WB 12", "5/2025  (3)"));

    // Texts are fitted to their fields: 60 letters are cut to 50, FVX to FV, and blanks at the end
    // go. The amount and the bank's account are no part of the correction and stay.
    list.correct(0, {.opis_1 = QString(60, u'a'),
                     .opis_2 = "Źródło  ",
                     .konto = Account("201-0002-000000"),
                     .symbol_k = "FVX",
                     .dokument_k = "7/03",
                     .z_dnia_k = "2025.03.01"_date});
    const StatementLine& corrected = list.line(0);
    EXPECT_EQ(corrected.opis_1, QString(50, u'a'));
    EXPECT_EQ(corrected.opis_2, "Źródło");
    EXPECT_EQ(corrected.konto.text(), "201-0002-000000");
    EXPECT_EQ(corrected.symbol_k, "FV");
    EXPECT_EQ(corrected.kwota, 250_zl);
    EXPECT_EQ(corrected.konto_b.text(), "130-0001-000000");

    const auto workbook = read_bank_file(sample_workbook(), StatementKind::sheet_list, {});
    ASSERT_TRUE(workbook);
    StatementList rows(*workbook);
    // The rows of the workbook count as one statement, so naming row 2 renumbers them all.
    EXPECT_TRUE(rows.renumber(2, "PK 7/03"));
    EXPECT_TRUE(std::ranges::all_of(rows.lines(), [](const StatementLine& line) { return line.numer == "PK 7/03"; }));
}

} // namespace
} // namespace qal
