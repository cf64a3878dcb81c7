/*
 * Checks that fonts placed in the run folder's fonts folder are loaded and counted, and that a
 * missing folder counts as none.
 */
#include "shell/program_appearance.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::RunFolder;

// The configure step requires the font.
const QString kNotoCjk = QStringLiteral(AVRPILOT_NOTO_CJK);

TEST(RunFolderFonts, TheFontsTheRunFolderBringsAreLoadedAndOtherFilesPassedOver) {
    ASSERT_TRUE(QFile::exists(kNotoCjk)) << kNotoCjk.toStdString() << " (fonts-noto-cjk) is missing";
    RunFolder folder;
    EXPECT_EQ(LoadRunFolderFonts(folder.path()), 0) << "no fonts folder";

    // A font's ending is not enough: of the three files only the copied .ttc holds font data, so
    // the count must be 1, not 2.
    folder.write(QStringLiteral("fonts/broken.ttf"), "not a font");
    folder.write(QStringLiteral("fonts/readme.txt"), "not a font either");
    ASSERT_TRUE(
        QFile::copy(kNotoCjk, folder.file(QStringLiteral("fonts/NotoSansCJK-Regular.ttc"))));
    EXPECT_EQ(LoadRunFolderFonts(folder.path()), 1);
}

}  // namespace
}  // namespace avrpilot
