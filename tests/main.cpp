#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv)
{
    // Run as ctest does when started by hand: offscreen, with the pinned fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", TEST_FONTCONFIG_FILE);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
