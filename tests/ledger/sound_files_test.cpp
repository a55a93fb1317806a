/*
 * Checks that a sound list becomes one file per numbered record, and that a list cut short yields
 * no value.
 */
#include "ledger/sound_files.h"
#include "platform/files/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qal {
namespace {

TEST(SoundFiles, WritesOnlyTheRecordsNamedByANumber)
{
    const QTemporaryDir folder;
    replace_file(folder.filePath("3.MEM"), "old");
    // Only 3 and 1 are plain positive numbers. Record 3 takes its c field and replaces the
    // existing 3.MEM.
    const auto sounds = read_sound_list("<l><p><a>3</a><b>first</b><c>last</c></p><p><a>1</a><b>UklGRgAB</b></p>"
                                        "<p><a>../2</a><b>x</b></p><p><a>0</a><b>x</b></p><p><a>4a</a></p></l>");
    store_sounds(folder.path(), sounds.value());

    EXPECT_EQ(list_files(folder.path()).size(), 2u);
    EXPECT_EQ(read_file(folder.filePath("3.MEM")), "last");
    EXPECT_EQ(read_file(folder.filePath("1.mem")), QByteArray("RIFF\0\1", 6));
    EXPECT_FALSE(read_sound_list("<l><p><a>3</a>"));
}

} // namespace
} // namespace qal
