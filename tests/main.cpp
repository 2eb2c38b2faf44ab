#include "languages/translations.h"
#include "testing/pinned_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv)
{
    // Run as ctest does when started by hand: offscreen, with the pinned fonts.
    usePinnedFonts();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // As the program does: the English plural forms, or the language of
    // the environment that a test sets before it starts this binary.
    languages::installTranslations();
    return RUN_ALL_TESTS();
}
