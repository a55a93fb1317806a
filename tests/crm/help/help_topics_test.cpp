/*
 * Checks the built-in help topics as data: how a topic is found by its code, the layout that its
 * text keeps, and what the topic on users must and must not mention.
 */
#include "crm/help/help_topics.h"
#include "shell/installation.h"

#include <QStringList>

#include <gmock/gmock.h>

namespace qal {
namespace {

TEST(HelpTopics, AreFoundByTheirExactCodeOnly)
{
    ASSERT_EQ(help_topics().size(), 18);
    EXPECT_STREQ(find_help_topic("HASLA")->subject, "Definiowanie indentyfikatorów i uprawnień");
    EXPECT_STREQ(find_help_topic("ROZLICZ")->subject, "Parowanie zapisów - rozliczenia");
    EXPECT_STREQ(find_help_topic("JOX1")->subject, "Stawki VAT");
    // Lookup neither folds case, nor trims spaces, nor accepts the beginning of a longer code such
    // as JOX1; it answers with a null pointer.
    for (const char* code : {"hasla", "HASLA ", " HASLA", "", "JOX"})
        EXPECT_EQ(find_help_topic(code), nullptr) << code;
}

TEST(HelpTopics, ShareACaptionButNotATextAndEachOpensWithAHeading)
{
    EXPECT_STREQ(find_help_topic("ABC")->subject, find_help_topic("ABCXYZ")->subject);
    EXPECT_NE(find_help_topic("ABC")->text(), find_help_topic("ABCXYZ")->text());
    for (const HelpTopic& topic : help_topics()) {
        const QStringList lines = topic.text().split('\n');
        // An assertion, as the lines below index into the list. A text is an empty line, the
        // heading, an empty line and then the body, so four lines are the least.
        ASSERT_GE(lines.size(), 4) << topic.code;
        EXPECT_EQ(lines[0], "") << topic.code;
        EXPECT_FALSE(lines[1].isEmpty()) << topic.code;
        EXPECT_EQ(lines[2], "") << topic.code;
        EXPECT_FALSE(topic.text().endsWith('\n')) << topic.code;
    }
}

TEST(HelpTopics, TheUsersTextNamesEveryRightButNeverTheBuiltInPassword)
{
    const QString text = find_help_topic("HASLA")->text();
    for (const char* letter : {"A", "D", "M", "S", "Z", "K", "B", "U", "R", "G", "KL"})
        EXPECT_TRUE(text.contains(QString("\n%1 - ").arg(letter))) << letter;
    EXPECT_FALSE(text.contains(Installation().line_haslo, Qt::CaseInsensitive));
}

} // namespace
} // namespace qal
