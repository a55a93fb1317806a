/*
 * Checks how the twelve CRM category names pass through a save and a read of the book folder, and
 * how fun_crmk turns a category number into a caption. A save changes both the set in force and
 * the copy in the folder, which a second CrmCategories then reads back.
 */
#include "crm/tasks/crm_categories.h"
#include "platform/files/settings.h"
#include "support/book_test.h"

namespace qal {
namespace {

class CrmCategoryNames : public BookTest {
protected:
    CrmCategories in_force;
};

TEST_F(CrmCategoryNames, SavingKeepsTheFixedNamesAndReachesAnotherCopy)
{
    Texts<12> typed;
    // Every slot is typed over, yet slots 0 and 5 still read "kontakt" and "rezerwa" afterwards,
    // because those names are fixed.
    typed.fill("zmieniona");
    typed[6] = "reklamacja   ";
    typed[11] = QString(30, u'x');
    save_crm_categories(book.folder(), in_force, typed);

    EXPECT_EQ(in_force.op_kat[0], "kontakt");
    EXPECT_EQ(in_force.op_kat[6], "reklamacja");
    EXPECT_EQ(in_force.op_kat[11], QString(20, u'x'));

    CrmCategories other_copy;
    EXPECT_EQ(read_crm_categories(book.folder(), other_copy).op_kat[6], "reklamacja");
    EXPECT_EQ(other_copy.op_kat[5], "rezerwa");
}

TEST_F(CrmCategoryNames, AFolderWithoutACopyLeavesTheNamesInForce)
{
    in_force.op_kat[7] = "serwis";
    EXPECT_EQ(read_crm_categories(book.folder(), in_force).op_kat[7], "serwis");
}

TEST_F(CrmCategoryNames, AFailedWriteLeavesTheNamesInForce)
{
    Texts<12> typed;
    typed[6] = "reklamacja";
    EXPECT_ANY_THROW(save_crm_categories(root.filePath("missing/folder/below"), in_force, typed));
    EXPECT_EQ(in_force.op_kat[6], "");
}

TEST(CrmCategoryCaption, NumbersTheNameOrSaysItIsUndefined)
{
    CrmCategories categories;
    // Numbers count from one while op_kat counts from zero, so index 11 is caption 12.
    categories.op_kat[11] = "serwis";
    EXPECT_EQ(fun_crmk(categories, 1), " [ 1]  kontakt");
    EXPECT_EQ(fun_crmk(categories, 12), " [12]  serwis");
    EXPECT_EQ(fun_crmk(categories, 7), " [ 7]  ");
    EXPECT_EQ(fun_crmk(categories, 0), "niezdefiniowana");
    EXPECT_EQ(fun_crmk(categories, 13), "niezdefiniowana");
}

} // namespace
} // namespace qal
