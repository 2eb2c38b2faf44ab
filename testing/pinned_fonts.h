#pragma once

// The tests' pinned font set: a few faces of DejaVu and Liberation in a
// folder that only the tests' fontconfig file names, so that every machine
// lays out the same families.

// Qt's offscreen platform, unless a platform is named already.
void useOffscreenPlatform();

// The offscreen platform and the pinned fonts, and a configuration and a
// cache folder of the build's, unless the environment names others already (as
// ctest's does). Call before the application is
// made: fontconfig reads its configuration once.
void usePinnedFonts();

// Where the pinned faces and their fontconfig file are.
const char *pinnedFontDir();
const char *pinnedFontconfigFile();
