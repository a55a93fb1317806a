#include "platform/files/files.h"
#include "support/outside.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace qal {
namespace {

/// The only sources whose classes keep the whole context: the main window, the desk, the shell and the station
/// window hand most of it on, and the new year's dialog of the maintenance changes what the program is working on.
/// Every other window keeps only the pieces that it uses.
const std::set<QString> whole_context_holders{
    "app/desk.h",       "ledger/ui/main_window.h", "posting/ui/station_window.h", "shell/ui/new_year_dialog.cpp",
    "shell/ui/shell.h",
};

/// Each member that refers to a `Context`, as "file:line: declaration", by the source's path under `src/`.
std::map<QString, QStringList> context_members()
{
    // A reference or a pointer, const or not, declared on a line of its own; a parameter ends in "," or ")".
    const QRegularExpression member(R"re(^\s*(?:const\s+)?Context\s*[&*]\s*\w+\s*;)re",
                                    QRegularExpression::MultilineOption);
    const QDir sources(test_sample("../src"));
    std::map<QString, QStringList> found;
    QDirIterator walk(sources.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString text = QString::fromUtf8(read_file(path));
        for (const QRegularExpressionMatch& match : member.globalMatch(text)) {
            const qsizetype line = text.left(match.capturedStart()).count(u'\n') + 1;
            const QString file = sources.relativeFilePath(path);
            found[file].push_back(QString("%1:%2: %3").arg(file).arg(line).arg(match.captured().trimmed()));
        }
    }
    return found;
}

TEST(ContextMembers, OnlyTheWindowsThatHandItOnKeepTheWholeContext)
{
    const std::map<QString, QStringList> found = context_members();
    QStringList elsewhere;
    for (const auto& [file, members] : found)
        if (!whole_context_holders.contains(file))
            elsewhere += members;
    EXPECT_TRUE(elsewhere.isEmpty()) << "give these the pieces or the bundle that they use:\n"
                                     << elsewhere.join('\n').toStdString();
    // A holder that no longer holds it leaves the list, so that the list says what is so.
    for (const QString& file : whole_context_holders)
        EXPECT_TRUE(found.contains(file)) << file.toStdString() << " keeps no context any more";
}

} // namespace
} // namespace qal
