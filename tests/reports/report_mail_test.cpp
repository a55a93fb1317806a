/*
 * Checks that texts from outside the program stay plain text in the three forms a report mail
 * takes: the HTML body, the draft file and Thunderbird's command argument. The fixture fills one
 * MailFacts with markup, an apostrophe, a comma and Polish letters. Each test passes it through
 * report_mail and reads the result as its consumer would.
 */
#include "reports/report_mail.h"

#include "platform/files/files.h"
#include "support/outside.h"
#include "support/values.h"

#include <QTemporaryDir>
#include <QUrl>

namespace qal {
namespace {

using testing::ElementsAre;

class ReportMail : public testing::Test {
protected:
    ReportMail() { replace_file(facts.attachment, "zawartość"); }

    QTemporaryDir folder;
    MailFacts facts{"biuro@example.com",
                    MailedReport::yearly_turnovers,
                    folder.filePath("O'Łoś,<b>.XLS"),
                    {"Żuraw & <Syn>", "ul. Długa 1", ""},
                    "Anna <i>",
                    "2025.03.14 09:05:59"_time};
};

TEST_F(ReportMail, BodyHoldsOutsideTextsOnlyAsText)
{
    const Mail mail = report_mail(facts);
    EXPECT_EQ(mail.subject, "WIN_QAL - Zestawienie sald i obrotów");
    for (const char* part : {"<b>Żuraw &amp; &lt;Syn&gt;</b><br>", "plik: <b>O'Łoś,&lt;b&gt;</b>", "formacie: XLS ",
                             "<b>Roczne zestawienie obrotów.</b>", "<b>Anna &lt;i&gt;</b>", "2025.03.14 o godz.09:05<"})
        EXPECT_THAT(mail.html, HasText(part));
}

TEST_F(ReportMail, DraftIsReadByAnOutsideMailParser)
{
    // Copied as it is, the line break would start a header of its own; the parser must find no
    // Bcc, which prints as None.
    facts.recipient += "\r\nBcc: spy@example.com";
    QString parsed;
    ASSERT_TRUE(open_as_draft(report_mail(facts), [&](const QString& draft) {
        parsed = run_python("import sys, email, email.policy\n"
                            "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
                            "a = next(m.iter_attachments())\n"
                            "print(m['Bcc'], m['X-Unsent'], m['Subject'], a.get_filename(), a.get_content().decode(),\n"
                            "      'Sporządził' in m.get_body().get_content(), sep='|', end='')",
                            {draft});
        // The draft goes only after the parser has read it, and the outcome of the removal is the
        // callback's answer.
        return QFile::remove(draft);
    }));
    EXPECT_EQ(parsed, "None|1|WIN_QAL - Zestawienie sald i obrotów|O'Łoś,<b>.XLS|zawartość|True");
}

TEST_F(ReportMail, NoValueCanCloseItsQuotesInThunderbirdsArgument)
{
    facts.recipient = "a@example.com',attachment='/etc/passwd";
    const QStringList arguments = thunderbird_command("thunderbird", report_mail(facts)).arguments;
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(arguments[0], "-compose");

    // Four quoted values have eight quotes and so give nine pieces: field names at even indexes,
    // values at odd ones, and the rest after the last quote. One more quote inside a value would
    // change the count.
    const QStringList pieces = arguments[1].split('\'');
    ASSERT_EQ(pieces.size(), 9);
    EXPECT_THAT((QStringList{pieces[0], pieces[2], pieces[4], pieces[6]}),
                ElementsAre("to=", ",subject=", ",body=", ",attachment="));
    EXPECT_THAT(pieces[5], HasText("Żuraw"));
    // Commas separate the fields, so the attachment travels as a URL without one, though its file
    // name holds a comma.
    EXPECT_FALSE(pieces[7].contains(','));
    EXPECT_EQ(QUrl(pieces[7]).toLocalFile(), facts.attachment);
}

} // namespace
} // namespace qal
