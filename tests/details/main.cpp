#include "languages/translations.h"
#include "testing/pinned_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv)
{
    // Run as ctest does when started by hand: offscreen, with this font set.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", DETAILS_FONTCONFIG_FILE);
    usePinnedFonts();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    languages::installTranslations();
    return RUN_ALL_TESTS();
}
