/*
 * Prints reports with `to_pdf`, reads the finished PDF back through `Printout`, and compares the
 * text and amounts found on its pages with figures worked out from the rows that went in. Tests of
 * the layout go through `printed`, which adds the same letterhead, title and subtitle to the
 * blocks of each; tests of files and failures call `to_pdf` themselves and look at what is left on
 * disk. The last test drives the print dialog by its widgets and reads the PDF that comes out of
 * it.
 */
#include "platform/print/report.h"

#include "platform/files/files.h"
#include "platform/values/error.h"
#include "support/outside.h"
#include "support/printout.h"
#include "support/ui/window_test.h"
#include "support/unwritable.h"
#include "support/values.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gmock/gmock.h>

namespace qal::print {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The layout name is also the name of the artifact, so two tests that share a layout would write
// over each other's file. The result is read from the file on disk, not from the report in memory.
Printout printed(const QString& layout, std::vector<Block> blocks, Orientation orientation = Orientation::portrait)
{
    const QString path = artifact_path(layout + ".pdf");
    to_pdf({.layout = layout,
            .orientation = orientation,
            .letterhead = {{"Żółw i Gęś sp. z o.o.", "ul. Źródlana 5", "90-001 Łódź"},
                           "Orvane-QAL",
                           "Anna Kość",
                           DateTime(Date(2025, 4, 1), 9, 30)},
            .title = "Zestawienie próbne",
            .subtitles = {"marzec 2025"},
            .blocks = std::move(blocks)},
           path);
    return Printout(path);
}

// Takes the first amount of each line, which in `grouped_table` is the "Wn" column; "Ma" holds the
// same value negated and needs no sum of its own.
Amount sum_of(const QStringList& lines)
{
    Amount sum;
    for (const QString& line : lines)
        sum += printed_amounts(line).at(0);
    return sum;
}

/// 300 rows in groups of 70, every tenth followed by a row that must not count.
Table grouped_table()
{
    std::vector<Row> rows;
    for (int index = 0; index < 300; ++index) {
        const QString group = QChar('A' + index / 70);
        // Every seventh value is negative, so sums must respect the sign, and the + 1 keeps the
        // row of index 0 from being zero: it gets -1 unit.
        const Amount value = Amount::from_units((index % 7 == 0 ? -1 : 1) * (index * 123457 + 1));
        // Zero to eight repeats give rows of different heights, so page breaks do not fall after a
        // fixed number of rows.
        const QString description = QString("długi opis operacji ").repeated(index % 9);
        // The "poz-" code marks the rows that count. With 70 to a group, indexes 0 to 69 carry
        // "poz-A" and the last 20, from 280, carry "poz-E".
        rows.push_back({.cells = {index + 1, "poz-" + group, description, value, -value}, .group = group});
        if (index % 10 == 0)
            rows.push_back({{{}, "uwaga", "poza sumami", Amount::whole(999)}, true, false, group});
    }
    return {.columns = {number("Lp."), label("Kod"), text("Opis"), amount("Wn").under("Kwota"),
                        amount("Ma").under("Kwota")},
            .rows = rows,
            .groups = {"Grupa %1", "Razem grupa %1"},
            .opening = Opening{"Stan początkowy", {Amount::whole(1000), Amount::whole(-1000)}},
            .carry_over = true,
            .total = "Ogółem"};
}

TEST(Report, SumsAndCarryOversAgreeWithThePrintedRows)
{
    const Printout all = printed("engine_groups", {grouped_table(), Signatures{{{"Sporządził", "Anna Kość"}}}});
    // More than five pages guarantee middle pages, which both bring a sum in and carry one out.
    ASSERT_GT(all.page_count(), 5);
    ASSERT_THAT(all.lines_with("poz-"), SizeIs(300));

    // Starts at the opening balance of the "Wn" column, because the running sums include it.
    Amount carried = Amount::whole(1000);
    for (int number = 1; number <= all.page_count(); ++number) {
        SCOPED_TRACE(number);
        const Printout page = all.page(number);
        for (const char* repeated : {"Żółw i Gęś", "marzec 2025", "Kwota", "Wn  Ma"})
            EXPECT_THAT(page.text(), HasSubstr(repeated));
        EXPECT_THAT(page.lines_with(QString("Strona %1 z %2").arg(number).arg(all.page_count())), SizeIs(1));

        // What is expected comes from the rows printed on this very page, so the test does not
        // depend on where the pages break.
        const Amount on_page = sum_of(page.lines_with("poz-"));
        EXPECT_THAT(page.amounts(number == 1 ? "Stan początkowy" : "Z przeniesienia"), ElementsAre(carried, -carried));
        EXPECT_THAT(page.amounts("Suma strony"), ElementsAre(on_page, -on_page));
        // Must stand between the two checks: the line at the top shows the sum before this page,
        // the line at the bottom the sum after it.
        carried += on_page;
        EXPECT_THAT(page.amounts(number == all.page_count() ? "Razem narastająco" : "Do przeniesienia"),
                    ElementsAre(carried, -carried));
    }
    for (const QString group : {"A", "B", "C", "D", "E"})
        EXPECT_EQ(all.amounts("Razem grupa " + group).at(0), sum_of(all.lines_with("poz-" + group)));
    // The grand total covers the rows alone, so the opening 1000 is taken off the running sum
    // again.
    EXPECT_EQ(all.amounts("Ogółem").at(0), carried - Amount::whole(1000));
}

TEST(Report, SignaturesAndTotalsNeverStandOnAPageWithoutRows)
{
    // Ten row counts in succession move the end of the table down the page line by line, so the
    // total and the signatures meet the page break at different distances.
    for (size_t count = 22; count < 32; ++count) {
        const Table table{.columns = {text("Opis"), amount("Kwota")},
                          .rows = {count,
                                   [](size_t) {
                                       return Row{{"wiersz", Amount::whole(1)}};
                                   }},
                          .carry_over = true,
                          .total = "Razem"};
        const Printout all = printed("engine_ending", {table, Signatures{{{"Sprawdził"}}}}, Orientation::landscape);
        EXPECT_THAT(all.page(all.page_count()).text(), HasSubstr("wiersz")) << count;
        // Each row is worth 1, so the total equals the number of rows: 22 rows give 22.
        EXPECT_THAT(all.amounts("Razem"), ElementsAre(Amount::whole(count)));
    }
}

TEST(Report, ShrinksTheTypeRatherThanCutAnAmount)
{
    // Two such rows add up to -199'999'999'999'998 units, one digit longer than either row. The
    // type must therefore shrink to fit the total and not just the cells.
    const Amount huge = Amount::from_units(-99'999'999'999'999);
    Table table{.columns = {text("Opis")}, .total = "Razem"};
    Row row{{"wiersz"}};
    for (int column = 0; column < 10; ++column) {
        table.columns.push_back(amount("Kwota"));
        row.cells.emplace_back(huge);
    }
    table.rows = std::vector{row, row};

    const Printout all = printed("engine_wide", {table});
    // Both rows contain "wiersz", yet ten amounts are expected, not twenty: `amounts` answers for
    // one matching line.
    EXPECT_EQ(all.amounts("wiersz"), std::vector(10, huge));
    EXPECT_EQ(all.amounts("Razem"), std::vector(10, huge + huge));
}

TEST(Report, ALetterRunsOverPagesWithoutLosingAWord)
{
    // The long paragraph has to flow over two pages, and the page break puts the last one on page
    // 3. The 300 letters W have no space to break at, so they must be split inside the word; no
    // other text of this report has a capital W, which makes the count exact.
    const Printout all =
        printed("engine_letter",
                {Paragraph{.text = "Odbiorca\nul. Długa 1", .bold = true, .indent = 0.55},
                 Facts{{{"Do zapłaty:", Amount::whole(1500)}}}, Paragraph{QString("zażółć gęślą jaźń ").repeated(600)},
                 PageBreak{}, Paragraph{QString(300, 'W')}});
    const QString text = QString::fromStdString(all.text());
    EXPECT_EQ(all.page_count(), 3);
    EXPECT_EQ(text.count("gęślą"), 600);
    EXPECT_EQ(text.count('W'), 300);
    EXPECT_THAT(all.amounts("Do zapłaty:"), ElementsAre(Amount::whole(1500)));
}

TEST(Report, APrintoutPutInPlaceOfALinkLeavesTheFileThatItLedToAlone)
{
    const QTemporaryDir folder;
    const QString theirs = folder.filePath("theirs.txt");
    const QString path = folder.filePath("wydruk.pdf");
    replace_file(theirs, "theirs");
    // The link is named `path` and leads to `theirs`, so a plain write to `path` would go through
    // it.
    ASSERT_TRUE(QFile::link(theirs, path));
    to_pdf({.layout = "drk_wez", .title = "Wezwanie do zapłaty", .blocks = {Paragraph{"Wzywamy."}}}, path);
    EXPECT_EQ(read_file(theirs), "theirs");
    // Reading follows links, so this and the line above can both hold only if `path` has become a
    // file of its own.
    EXPECT_TRUE(read_file(path).startsWith("%PDF"));
}

TEST(Report, AFileThatCannotBeWrittenIsAnErrorThatNamesItAndLeavesTheOldOne)
{
    EXPECT_THROW(to_pdf({}, "/no/such/folder/report.pdf"), Error);

    const QTemporaryDir folder;
    const QString path = folder.filePath("wezwanie.pdf");
    const Report report{.layout = "drk_wez", .title = "Wezwanie do zapłaty", .blocks = {Paragraph{"Wzywamy."}}};
    const auto attempt = [&] {
        try {
            to_pdf(report, path);
            // Reached only when `to_pdf` returns, since a failed write must throw.
            ADD_FAILURE() << "reported as printed";
        } catch (const Error& error) {
            EXPECT_THAT(error.text(), HasText(path));
        }
    };
    for (const bool full_disk : {true, false}) {
        SCOPED_TRACE(full_disk ? "a full disk" : "a read-only folder");
        replace_file(path, "earlier");
        if (full_disk) {
            // The guard needs a name to last through the attempt. It ends with its branch, so the
            // next round can write "earlier" again and the checks below run under normal
            // conditions.
            const auto full = disk_of(0);
            attempt();
        } else {
            const auto no_writing = read_only(folder.path());
            attempt();
        }
        EXPECT_EQ(read_file(path), "earlier");
        // One file in the folder means that the failed attempt left no half-written file beside
        // the old one.
        EXPECT_THAT(list_files(folder.path()), SizeIs(1));
    }
}

TEST(Report, RowsThatChangeBetweenTheWalksLeaveTheOldFileInPlace)
{
    // Another copy posts between the walks: the page count, the sums or the measured widths would be wrong.
    const auto walks_of = [](std::vector<int> counts, std::vector<int> amounts) {
        // The counter is held by a shared pointer, so copies of these rows made along with the
        // table go on counting the same walks. Each case builds new rows and starts from walk 0.
        return Rows([counts, amounts, walk = std::make_shared<size_t>(0)](const Rows::Visit& visit) {
            const size_t this_walk = (*walk)++;
            const auto of_this_walk = [&](const std::vector<int>& each) {
                // Walks past the end of the list repeat its last entry: {200, 200, 199} gives 200
                // rows twice and 199 from the third walk on.
                return each[std::min(this_walk, each.size() - 1)];
            };
            for (int index = 0; index < of_this_walk(counts); ++index)
                visit(Row{{"wiersz", Amount::whole(of_this_walk(amounts))}});
        });
    };
    const struct {
        std::vector<int> counts;
        std::vector<int> amounts;
        bool printed;
    } cases[] = {
        {{200}, {5}, true},
        {{200, 201}, {5}, false},
        {{200, 200, 199}, {5}, false},
        {{200}, {5, 5, 6}, false},
    };
    const QString path = artifact_path("engine_changed.pdf");
    for (const auto& each : cases) {
        replace_file(path, "earlier");
        const Table table{
            .columns = {text("Opis"), amount("Kwota")}, .rows = walks_of(each.counts, each.amounts), .total = "Razem"};
        if (each.printed) {
            EXPECT_NO_THROW(to_pdf({.layout = "engine_changed", .blocks = {table}}, path));
            // 200 rows of 5 make 1000.
            EXPECT_THAT(Printout(path).amounts("Razem"), ElementsAre(Amount::whole(1000)));
        } else {
            EXPECT_THROW(to_pdf({.layout = "engine_changed", .blocks = {table}}, path), Error);
            EXPECT_EQ(read_file(path), "earlier");
        }
    }
}

using PrinterDialog = WindowTest;

TEST_F(PrinterDialog, ItsOwnControlsGiveAPdfOfTheChosenPagesInTheReportsOrientation)
{
    const QString path = artifact_path("engine_dialog.pdf");
    // A PDF left by an earlier run would otherwise satisfy the checks.
    QFile::remove(path);
    // The first step opens the dialog, the second works on it through `window()`.
    run([] { to_printer({.layout = "lista", .orientation = Orientation::landscape, .blocks = {grouped_table()}}); });
    run([&, dialog = &window()] {
        auto* printers = dialog->findChild<QComboBox*>("printers");
        // The last entry is the one that prints to a file, which makes the file name below take
        // effect. The widgets are found by object name, and `findChild` gives null when a name
        // does not match.
        printers->setCurrentIndex(printers->count() - 1);
        dialog->findChild<QLineEdit*>("filename")->setText(path);
        dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
        dialog->findChild<QSpinBox*>("from")->setValue(2);
        dialog->findChild<QSpinBox*>("to")->setValue(3);
        static_cast<QDialog*>(dialog)->accept();
    });

    const Printout pages(path);
    EXPECT_EQ(pages.page_count(), 2);
    // The pages keep the numbers they have in the whole report: the first page of the file is
    // still page 2.
    EXPECT_THAT(pages.page(1).lines_with("Strona 2 z "), SizeIs(1));
    // A4 in points, with the longer side across.
    EXPECT_THAT(run_tool("pdfinfo", {path}), HasText("842 x 595"));
}

} // namespace
} // namespace qal::print
