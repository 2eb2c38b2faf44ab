#pragma once

#include <QString>

// The program's words in the user's language, and Qt's own (the file
// dialog, the message boxes' buttons, the line edits' menus), in the
// language the desktop asks for as Qt reads it: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG. A language without a translation falls back to
// English, whose file carries only the plural forms of the counts.
namespace languages {

// Installs the translators into the application object that exists now.
// They are loaded once for the process and kept, so that an application
// object made later (the command line's, then the window's) is given the
// same ones. Does nothing without an application object.
void installTranslations();

// The program's translation of a text marked with QT_TRANSLATE_NOOP, for
// where no application object can be asked: while one is being made.
// The text itself before the translators are loaded or where none has it.
QString translatedEarly(const char *context, const char *text);

// The language of the program's translation in use, as its file names it
// ("de_DE", "en_US"); empty before the translators are installed.
QString programLanguage();

} // namespace languages
