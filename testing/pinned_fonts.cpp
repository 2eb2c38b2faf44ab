/*
 * Fills in the environment variables that Qt and fontconfig read as they start, each only where it
 * is unset or empty, so that a value given from outside wins.
 */
#include "testing/pinned_fonts.h"

#include <QByteArray>
#include <QtGlobal>

void useOffscreenPlatform()
{
    // A variable set to an empty string counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void usePinnedFonts()
{
    useOffscreenPlatform();
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", pinnedFontconfigFile());
    // Nor the user's stars.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        qputenv("XDG_CONFIG_HOME", TYPORIUM_TEST_CONFIG_DIR);
    // Nor the user's cache of the fonts' kinds.
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", TYPORIUM_TEST_CACHE_DIR);
}

const char *pinnedFontDir()
{
    return TYPORIUM_PINNED_FONT_DIR;
}

const char *pinnedFontconfigFile()
{
    return TYPORIUM_PINNED_FONTCONFIG_FILE;
}
