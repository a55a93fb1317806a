#include "platform/files/files.h"
#include "platform/values/result.h"
#include "support/outside.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace qal {
namespace {

struct Typed {
    QString first;
    QString second;
};

struct Other {
    QString first;
};

enum class Part { one, two };

TEST(RefusedField, IsOneMemberOfOneOwnerOrOneValueOfOneEnum)
{
    EXPECT_EQ(RefusedField(&Typed::first), RefusedField(&Typed::first));
    EXPECT_NE(RefusedField(&Typed::first), RefusedField(&Typed::second));
    // The same offset in another struct is another field.
    EXPECT_NE(RefusedField(&Typed::first), RefusedField(&Other::first));
    EXPECT_EQ(RefusedField(Part::two), RefusedField(Part::two));
    EXPECT_NE(RefusedField(Part::one), RefusedField(Part::two));
    EXPECT_NE(RefusedField(Part::one), RefusedField(&Typed::first));
    EXPECT_TRUE(RefusedField().is_empty());
    EXPECT_NE(RefusedField(), RefusedField(Part::one));
}

TEST(RefusedField, NoRuleNamesAControlOfAWindow)
{
    // A rule names what to mend by its member; a control's name written there would be lost when the control is
    // renamed. The names are those that the windows give their fields, options, grids, labels and buttons.
    const QRegularExpression control_name(R"re("(?:(?:pole|p|opc|sp|bt|ch|lab|lb|pg|cmd|grid)_\w*|)re"
                                          R"re((?:Command|Text|Combo|Grid|grid|Check|Label|Spinner)\d+)")re");
    const QString sources = test_sample("../src");
    QStringList named;
    QDirIterator files(sources, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(sources.size());
        if (relative.contains("/ui/") || relative.startsWith("/app/") || relative.startsWith("/companions/"))
            continue;
        for (const QRegularExpressionMatch& found : control_name.globalMatch(QString::fromUtf8(read_file(path))))
            named << relative + ": " + found.captured();
    }
    EXPECT_THAT(named, testing::IsEmpty());
}

} // namespace
} // namespace qal
