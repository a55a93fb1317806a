/*
 * Checks the list of contractors from the choice of accounts to the file on disk. The fixture
 * fills a chart and one address; the group settings decide which accounts are customers (O) or
 * suppliers (D), the rows are turned into XML, and the XML is written to a chosen folder or the
 * year's own. The groups are read when the list is made, so a test changes them between calls.
 */
#include "crm/options/contractor_list.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"
#include "support/outside.h"

namespace qal {
namespace {

using testing::ElementsAre;

class ContractorList : public BookTest {
protected:
    ContractorList()
    {
        // Besides plain contractors the chart holds accounts to be passed over: the group's head
        // 201-0000, a code that is not a number (202-ABCD) and an account of neither group.
        for (const char* account : {"201-0000-000000", "201-0001-000000", "201-0002-000000", "201-0002-000007",
                                    "202-0001-000000", "202-ABCD-000000", "130-0000-000000"})
            book.insert(KONTA, {.konto = Account(account)});
        // Just one account has an address; the others must be listed all the same.
        book.insert(ADR_KNT, {.konto = Account("201-0001-000000"),
                              .nazwa_1 = "Żubr & Syn \"Bór\"",
                              .nazwa_3 = "80-827 Gdańsk",
                              .nip = "525-000-22-22"});
    }

    /// Kind, code and account of each row.
    std::vector<QString> listed(ContractorChoice choice = {}) const
    {
        std::vector<QString> rows;
        for (const KontrahRow& row : listed_contractors(book, groups, choice))
            rows.push_back(row.rodzaj + ' ' + row.kontrahent + ' ' + row.konto.text());
        return rows;
    }

    GeneralSettings groups;
    Paths paths{root.filePath("drives")};
};

TEST_F(ContractorList, TakesEachGroupByItsOwnShape)
{
    // The second part of the account, 0001, becomes the six-digit code 000001. The subaccount
    // 201-0002-000007 has the same second part as its parent and so the same code, 000002.
    EXPECT_THAT(listed(), ElementsAre("O 000001 201-0001-000000", "O 000002 201-0002-000000",
                                      "O 000002 201-0002-000007", "D 000001 202-0001-000000"));
    EXPECT_THAT(listed({.customers = false}), ElementsAre("D 000001 202-0001-000000"));

    groups.std_cent_odb2 = "201-0002";
    // Suppliers now take the shape of the 201 group, so the same accounts come out marked D.
    groups.std_cent_dst = "201-0000";
    EXPECT_THAT(listed({.customers = false}),
                ElementsAre("D 000001 201-0001-000000", "D 000002 201-0002-000000", "D 000002 201-0002-000007"));
    // A second-level group: the code is the last part, and the parent account has none.
    EXPECT_THAT(listed({.suppliers = false}), ElementsAre("O 000001 201-0001-000000", "O 000002 201-0002-000000",
                                                          "O 000002 201-0002-000007", "O 000007 201-0002-000007"));
    groups.std_cent_odb = "201-";
    groups.std_cent_odb2 = "000-0000";
    // Settings that fit no account give an empty list, not the whole chart.
    EXPECT_THAT(listed({.suppliers = false}), ElementsAre());
}

TEST_F(ContractorList, WritesOneElementALineWithTabsAndNothingSelfClosing)
{
    std::vector<KontrahRow> rows = listed_contractors(book, groups, {.suppliers = false});
    // The first row is 201-0001, the one with the address, so a single element shows both filled
    // and empty fields.
    rows.resize(1);
    const QByteArray xml = contractor_xml(rows);
    // Compared byte for byte: lines end in CR LF, an empty field is still an opening and a closing
    // tag, and the ampersand and the quotes are escaped.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                "<kontrahenci>\r\n"
                                "\t<qal>\r\n"
                                "\t\t<rodzaj>O</rodzaj>\r\n"
                                "\t\t<kontrahent>000001</kontrahent>\r\n"
                                "\t\t<nazwa_1>Żubr &amp; Syn &quot;Bór&quot;</nazwa_1>\r\n"
                                "\t\t<nazwa_2></nazwa_2>\r\n"
                                "\t\t<nazwa_3>80-827 Gdańsk</nazwa_3>\r\n"
                                "\t\t<nazwa_4></nazwa_4>\r\n"
                                "\t\t<nip>525-000-22-22</nip>\r\n"
                                "\t\t<konto>201-0001-000000</konto>\r\n"
                                "\t</qal>\r\n"
                                "</kontrahenci>\r\n";
    EXPECT_EQ(xml, expected);
}

TEST_F(ContractorList, GoesToTheUsersFolderOrElseToTheYearsAndSaysWhereItCouldNot)
{
    EXPECT_EQ(contractor_file("c:\\eksport"), "c:\\eksport\\kontrah");
    // A backslash is put in only when the folder does not end in one.
    EXPECT_EQ(contractor_file("c:\\eksport\\"), "c:\\eksport\\kontrah");

    // With no folder given the file goes to the year's folder, and the answer is the bare name
    // without a path.
    const auto written = write_contractor_list(book, paths, groups, {}, "");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, "kontrah");
    const QString file = book.file("kontrah");
    // With --noout the tool prints only errors, so empty output means that the XML is well formed.
    EXPECT_EQ(run_tool("xmllint", {"--noout", file}), "");
    EXPECT_EQ(read_file(file).count("<qal>"), 4);

    // The folder does not exist. It is not created; the refusal names the full path that was
    // tried.
    const auto refused = write_contractor_list(book, paths, groups, {}, "c:\\nie ma\\takiego");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.refusal().title, "Nic z tego...");
    EXPECT_TRUE(refused.refusal().text.contains("c:\\nie ma\\takiego\\kontrah"));
}

} // namespace
} // namespace qal
