#include "font_kinds/kind_words.h"

#include "font_kinds/kind_filter.h"
#include "fonts/specimen_style.h"
#include "languages/shown_names.h"

#include <QCoreApplication>

#include <unicode/uscript.h>

namespace font_kinds {

QString classWords(FontClass fontClass)
{
    switch (fontClass) {
    case FontClass::Serif:
        return QCoreApplication::translate("KindWords", "Serif");
    case FontClass::SansSerif:
        return QCoreApplication::translate("KindWords", "Sans Serif");
    case FontClass::SlabSerif:
        return QCoreApplication::translate("KindWords", "Slab Serif");
    case FontClass::Script:
        return QCoreApplication::translate("KindWords", "Script and Handwriting");
    case FontClass::Display:
        return QCoreApplication::translate("KindWords", "Display and Decorative");
    case FontClass::Symbol:
        return QCoreApplication::translate("KindWords", "Symbols and Icons");
    case FontClass::None:
        break;
    }
    return {};
}

QString featureWords(const std::string &tag)
{
    // The registry's name, as the Features section and the details window
    // give it, or else the tag.
    const std::string name = fonts::registeredFeatureName(tag);
    return name.empty() ? featureTagWord(tag) : QString::fromStdString(name);
}

QString scriptWords(const std::string &code)
{
    UScriptCode codes[1];
    UErrorCode error = U_ZERO_ERROR;
    // A code of four letters names one script: ICU takes it as a code
    // before it would take it as a locale.
    const int32_t count = uscript_getCode(code.c_str(), codes, 1, &error);
    const char *name = U_SUCCESS(error) && count == 1 ? uscript_getName(codes[0]) : nullptr;
    if (!name)
        return QString::fromStdString(code);
    // In another language, ICU's name of the script in it.
    if (const QString shown = languages::scriptNameShown(uscript_getShortName(codes[0])); !shown.isEmpty())
        return shown;
    // ICU's long names join their words with underscores (Old_Italic).
    return QString::fromLatin1(name).replace(u'_', u' ');
}

} // namespace font_kinds
