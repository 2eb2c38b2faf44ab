#pragma once

#include <QString>

// Names of scripts and languages in the language the program speaks, from
// ICU's locale data, for the words our own translations cannot carry:
// there are hundreds of each. In English, where the callers have words of
// their own, and where ICU has no name, these are empty.
namespace languages {

// A script by its ISO 15924 code ("Cyrl"): "Kyrillisch" in German.
QString scriptNameShown(const char *code);
// A language by its tag ("cs", "pt-BR", "sr-Latn"): "Tschechisch" in German.
QString languageNameShown(const QString &tag);

} // namespace languages
