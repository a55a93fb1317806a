/*
 * Checks how paths are resolved, folders listed, files replaced and settings kept, against real
 * files in a temporary folder. The replacement tests share one rule: the old content stays
 * readable until the new one is complete, and a failure leaves the old one in place. A set of
 * files adds a record that lists its members, from which finish_replacements completes a set that
 * was left behind. The settings tests put a small struct through the same kind of files and look
 * at both the values and the bytes.
 */
#include "folder_test.h"

#include "platform/files/settings.h"
#include "platform/system/held_file.h"
#include "support/unwritable.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;

using Files = FolderTest;

TEST_F(Files, ResolvesDrivesBackslashesAndLetterCase)
{
    make_folder(at("c/Raporty"));
    replace_file(at("c/Raporty/Zażółć.dbf"), "");
    Paths paths(folder());
    paths.set_drive('E', at("shared"));

    // Drives C and D lead to the folders c and d, and E to the folder set above; a relative or
    // empty path starts from 2025. Parts that exist take the letter case they have on disk, so
    // RAPORTY becomes Raporty, while Nowy, which does not exist, stays as typed without the outer
    // spaces and the last backslash.
    const std::pair<QString, QString> cases[] = {
        {R"(C:\RAPORTY\ZAŻÓŁĆ.DBF)", "c/Raporty/Zażółć.dbf"},
        {R"( c:\raporty\Nowy\ )", "c/Raporty/Nowy"},
        {R"(d:\)", "d"},
        {R"(e:\dane)", "shared/dane"},
        {R"(..\C\raporty)", "c/Raporty"},
        {"", "2025"},
        {at("C/raporty"), "c/Raporty"},
    };
    for (const auto& [typed, real] : cases)
        EXPECT_EQ(paths.resolve(typed, at("2025")), at(real));
    // Nothing in the test makes this folder, so Paths has to.
    EXPECT_TRUE(folder_exists(at("d")));
    // Both kinds of slash and the colon are dropped, but the leading dots stay.
    EXPECT_EQ(plain_file_name(R"(..\A/B:1.xls)"), "..AB1.xls");
}

TEST_F(Files, ListsByWildcardInAnyCase)
{
    for (const char* name : {"wb2.qal", "WB1.QAL", "WB3.cQAL", "FU1.Qal"})
        replace_file(at(name), "abc");
    // A folder whose name fits the pattern must not be listed among the files.
    make_folder(at("old.QAL"));

    const auto named = [](const char* name) { return Field(&FileEntry::name, QString(name)); };
    EXPECT_THAT(list_files(folder(), "*.QAL"), ElementsAre(named("FU1.Qal"), named("WB1.QAL"), named("wb2.qal")));
    EXPECT_THAT(list_files(folder(), "*.CQAL"), ElementsAre(Field(&FileEntry::size, 3)));
    // A folder that does not exist, or no folder at all, gives an empty list and no error.
    EXPECT_THAT(list_files(at("missing")), testing::IsEmpty());
    EXPECT_THAT(list_files(""), testing::IsEmpty());
}

TEST_F(Files, FailuresNameThePath)
{
    make_folder(at("folder"));
    replace_file(at("file"), "");

    EXPECT_THAT([&] { read_file(at("none")); }, FailsWith(ErrorKind::missing, at("none")));
    EXPECT_THAT([&] { replace_file(at("none/a"), "x"); }, FailsWith(ErrorKind::bad_path, at("none/a")));
    EXPECT_THAT([&] { replace_file(at("folder"), "x"); }, FailsWith(ErrorKind::bad_path, at("folder")));
    EXPECT_THAT([&] { remove_file(at("folder")); }, FailsWith(ErrorKind::bad_path, at("folder")));
    EXPECT_THAT([&] { make_folder(at("file/a")); }, FailsWith(ErrorKind::bad_path, at("file/a")));
    // Removing a file that is not there counts as done, unlike reading one.
    EXPECT_NO_THROW(remove_file(at("none")));
}

TEST_F(Files, FilesThatGoTogetherAreReplacedTogetherOrNotAtAll)
{
    replace_file(at("small"), "old small");
    replace_file(at("large"), "old large");
    // The small one fits where the large one does not, and comes first.
    const std::vector<std::pair<QString, QByteArray>> files{{at("small"), "new"}, {at("large"), QByteArray(500, 'x')}};
    {
        // The limit holds as long as this object lives: the 3 bytes for small fit into 100 and the
        // 500 for large do not. Past the closing brace the same set goes through.
        const auto full = disk_of(100);
        EXPECT_THAT([&] { replace_files(files); }, FailsWith(ErrorKind::io, at("large")));
    }
    EXPECT_EQ(read_file(at("small")), "old small");
    EXPECT_EQ(read_file(at("large")), "old large");
    // Just the two files are listed, so the content already written for small was cleared away.
    EXPECT_THAT(list_files(folder()), testing::SizeIs(2));

    replace_files(files);
    EXPECT_EQ(read_file(at("small")), "new");
    EXPECT_EQ(read_file(at("large")), files[1].second);
}

TEST_F(Files, ALongFileWrittenInPiecesReplacesTheOldOneWhole)
{
    replace_file(at("long"), "old");
    QByteArray content;
    // Twenty pieces of 1 MiB, each of another letter, so that a lost or misplaced part shows in
    // the comparison.
    for (int piece = 0; piece < 20; ++piece)
        content += QByteArray(1 << 20, char('a' + piece));
    {
        // Goes out of scope without commit(), which must drop what was written.
        FileReplacement dropped(at("long"));
        dropped.write(content);
    }
    EXPECT_EQ(read_file(at("long")), "old");

    FileReplacement file(at("long"));
    // The steps do not line up with the pieces above. Of the 20,971,520 bytes, 69 writes take
    // 300,000 each and the last takes the remaining 271,520, hence the min.
    for (qsizetype offset = 0; offset < content.size(); offset += 300'000)
        file.write(QByteArrayView(content).sliced(offset, std::min<qsizetype>(300'000, content.size() - offset)));
    // Until commit() a reader still gets the old file, even with all the content written.
    EXPECT_EQ(read_file(at("long")), "old");
    file.commit();
    EXPECT_EQ(read_file(at("long")), content);
}

/// Where another user has put a link in place of one of our files, to one of theirs.
class LinkedFiles : public FolderTest {
protected:
    void SetUp() override
    {
        make_folder(at("theirs"));
        replace_file(theirs, "their content");
    }

    // A failed ASSERT here returns from this helper alone; the test that called it goes on.
    void link(const QString& path) const { ASSERT_TRUE(QFile::link(theirs, path)); }

    const QString theirs = at("theirs/PLIK.TXT");
};

TEST_F(LinkedFiles, AReplacementPutsItsFileInTheLinksPlaceAndLeavesTheTargetAlone)
{
    replace_file(at("source"), "our content");
    const std::pair<const char*, std::function<void(const QString&)>> replacements[] = {
        {"replace_file", [](const QString& path) { replace_file(path, "our content"); }},
        {"replace_files",
         [](const QString& path) {
             replace_files({{path, "our content"}});
         }},
        {"copy_file", [&](const QString& path) { copy_file(at("source"), path); }},
        {"FileReplacement",
         [](const QString& path) {
             FileReplacement file(path);
             file.write("our content");
             file.commit();
         }},
    };
    for (const auto& [name, replace] : replacements) {
        SCOPED_TRACE(name);
        const QString ours = at("MIESIAC.MEM");
        link(ours);
        replace(ours);
        // A write through the link would leave it a link and change the target, so the three
        // checks belong together.
        EXPECT_FALSE(QFileInfo(ours).isSymLink());
        EXPECT_EQ(read_file(ours), "our content");
        EXPECT_EQ(read_file(theirs), "their content");
        // Makes room for the next link, since QFile::link does not overwrite an existing name.
        remove_file(ours);
    }
}

TEST_F(LinkedFiles, AnAdditionOrAClearingRefusesTheLinkAndARemovalTakesOnlyTheLink)
{
    const QString log = at("BLEDY.LOG");
    link(log);
    EXPECT_THAT([&] { append_to_file(log, "a line"); }, FailsWith(ErrorKind::denied, log));
    remove_file(log);
    EXPECT_FALSE(QFileInfo::exists(log));

    replace_file(at("theirs/a.xls"), "");
    // Here the folder itself is the link, and the refusal names the folder rather than a file in
    // it.
    ASSERT_TRUE(QFile::link(at("theirs"), at("doks")));
    EXPECT_THAT([&] { remove_files(at("doks"), "*.xls"); }, FailsWith(ErrorKind::denied, at("doks")));
    EXPECT_EQ(read_file(theirs), "their content");
    EXPECT_TRUE(file_exists(at("theirs/a.xls")));
}

TEST_F(Files, FinishingASetLeavesOneBeingWrittenAndNeverRenamesOutsideTheFolder)
{
    make_folder(at("year"));
    // A record .ZAMIANA.x lists names whose new content waits beside them with the ending .~x.
    // Followed blindly, ../outside would put outside.~x over this file.
    replace_file(at("outside"), "old");
    replace_file(at("outside.~x"), "planted");
    replace_file(at("year/A.~x"), "new");
    replace_file(at("year/B.~y"), "new");
    // A record that names a path outside, left by nobody: only its own file is renamed.
    {
        // The inner scope lets go of this record, so finish_replacements can take it up; the
        // record y below stays held through the call.
        auto planted = HeldFile::create(at("year/.ZAMIANA.x"));
        ASSERT_TRUE(planted && planted->write_through("../outside\nA\n*\n"));
    }
    // One still held by the copy that writes it.
    auto held = HeldFile::create(at("year/.ZAMIANA.y"));
    ASSERT_TRUE(held && held->write_through("B\n*\n"));

    finish_replacements(at("year"));
    EXPECT_EQ(read_file(at("outside")), "old");
    EXPECT_EQ(read_file(at("year/A")), "new");
    EXPECT_FALSE(file_exists(at("year/B")));
    EXPECT_TRUE(file_exists(at("year/.ZAMIANA.y")));
    EXPECT_FALSE(file_exists(at("year/.ZAMIANA.x")));
}

// Settings with a member of each kind under test. The one list in members() serves both saving and
// loading, and its order is the order of the lines in the file.
struct Ods {
    static constexpr auto file_name = "ODS.MEM";

    QString pth = R"(c:\raporty)";
    int nr = 1;
    bool blok = false;
    Date od{1999, 5, 15};
    DateTime czas;
    // Only the first amount is given, so the second is zero and is saved as 0.00.
    std::array<Amount, 2> pr{21_zl};

    void members(SettingsMembers& member)
    {
        member("ods_pth", pth);
        member("ods_nr", nr);
        member("ods_blok", blok);
        member("ods_od", od);
        member("ods_czas", czas);
        // The number is written with two digits: ods_pr01 and ods_pr02.
        member.numbered("ods_pr%1", pr, 2);
    }
    bool operator==(const Ods&) const = default;
};

using Settings = FolderTest;

TEST_F(Settings, AMissingFileIsCreatedOnlyOnRequestAndIsReadable)
{
    // Loading gives the defaults but creates nothing, as the next check confirms.
    EXPECT_EQ(load_settings<Ods>(folder()), Ods());
    EXPECT_FALSE(find_settings<Ods>(folder()));

    load_or_create_settings<Ods>(folder());
    EXPECT_EQ(QString(read_file(at("ODS.MEM"))), R"(# Orvane-QAL settings
ods_pth = "c:\raporty"
ods_nr = 1
ods_blok = false
ods_od = 1999-05-15
ods_czas = 0000-00-00T00:00:00
ods_pr01 = 21.00
ods_pr02 = 0.00
)");
}

TEST_F(Settings, EveryTypeComesBackAsSaved)
{
    // The text holds quotes, a line break and a line that looks like a comment with a setting.
    // Saved unescaped, it would break up into lines of its own.
    const Ods saved{" \"żółć\"\r\n# ods_nr = 5\n ", -7, true, {}, "2025.03.14 09:05:01"_time, {-0.05_zl, 12.25_zl}};
    save_settings(folder(), saved);
    EXPECT_EQ(load_settings<Ods>(folder()), saved);
}

TEST_F(Settings, AFileSetsOnlyTheMembersThatItHoldsWithTheirType)
{
    // The date has a value of the wrong type and has_status is no member of Ods, so both are
    // passed over and only ods_nr takes effect.
    const QByteArray older = "# Orvane-QAL settings\r\n\r\nods_nr=3 \r\nods_od = \"jutro\"\r\nhas_status = \"A\"";
    replace_file(at("ods.mem"), older);

    EXPECT_EQ(load_or_create_settings<Ods>(folder()), Ods{.nr = 3});
    // The file was found under its lowercase name and is not rewritten, so the lines that Ods does
    // not use survive.
    EXPECT_EQ(read_file(at("ods.mem")), older);
}

TEST_F(Settings, AnUnreadableFileCountsAsMissingAndIsSetAside)
{
    const QByteArray title = "# Orvane-QAL settings\nods_nr = 3\n";
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    const QList<QByteArray> contents{QByteArray("ODS_NR\0\0\xC3", 9), "", title + "ods_pth = \"c:", title + "x = y\n"};
    for (const QByteArray& content : contents) {
        replace_file(at("ODS.MEM"), content);
        // The last two contents hold a good ods_nr = 3, yet the result is all defaults: one
        // unreadable line rejects the whole file.
        EXPECT_EQ(load_or_create_settings<Ods>(folder()), Ods());
        EXPECT_TRUE(find_settings<Ods>(folder()));
    }

    QList<QByteArray> kept;
    for (const FileEntry& file : list_files(folder(), "ODS.MEM.*"))
        kept.append(read_file(file.path));
    // Four rejected files must leave four copies, byte for byte and listed in the order they were
    // set aside, so no copy may overwrite an earlier one.
    EXPECT_EQ(kept, contents);
}

} // namespace
} // namespace qal
