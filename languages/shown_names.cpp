#include "languages/shown_names.h"

#include "languages/translations.h"

#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <iterator>
#include <memory>

namespace languages {

namespace {

QString fromIcu(const icu::UnicodeString &text)
{
    if (text.isBogus())
        return {};
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// ICU's names in the language of the translation the program has loaded,
// capitalised as items of a list or a menu are in it ("Cyrillique" where
// a sentence has "cyrillique"); none in English.
std::unique_ptr<icu::LocaleDisplayNames> namesShown()
{
    const QString language = programLanguage();
    if (language.isEmpty() || language.startsWith(QLatin1String("en")))
        return nullptr;
    UDisplayContext contexts[] = {UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU, UDISPCTX_NO_SUBSTITUTE};
    return std::unique_ptr<icu::LocaleDisplayNames>(icu::LocaleDisplayNames::createInstance(
        icu::Locale(language.toLatin1().constData()), contexts, int32_t(std::size(contexts))));
}

} // namespace

QString scriptNameShown(const char *code)
{
    const std::unique_ptr<icu::LocaleDisplayNames> names = namesShown();
    if (!names || !code || !*code)
        return {};
    icu::UnicodeString name;
    // Without a substitute, a script ICU has no name for comes back bogus.
    QString shown = fromIcu(names->scriptDisplayName(code, name));
    // The locale data capitalises languages for a list but not always
    // scripts ("cyrillique"); a checklist's item begins with a capital.
    if (!shown.isEmpty())
        shown[0] = shown[0].toTitleCase();
    return shown;
}

QString languageNameShown(const QString &tag)
{
    const std::unique_ptr<icu::LocaleDisplayNames> names = namesShown();
    // A language and at most a region or a script, as the English names go.
    if (!names || tag.isEmpty() || tag.count(u'-') > 1)
        return {};
    UErrorCode error = U_ZERO_ERROR;
    const icu::Locale language = icu::Locale::forLanguageTag(tag.toLatin1().constData(), error);
    if (U_FAILURE(error) || language.isBogus() || !*language.getLanguage())
        return {};
    icu::UnicodeString languageAlone;
    if (fromIcu(names->languageDisplayName(language.getLanguage(), languageAlone)).isEmpty())
        return {};
    icu::UnicodeString name;
    return fromIcu(names->localeDisplayName(language, name));
}

} // namespace languages
