#include "languages/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <atomic>

namespace languages {

namespace {

struct Translators {
    QTranslator program;
    QTranslator qt;
    Translators()
    {
        const QLocale language;
        // The English file holds the singular and plural of every count,
        // so it is loaded wherever no other language is: in English, in
        // the C locale and in a language we do not ship.
        if (!program.load(language, QStringLiteral("typorium"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            (void)program.load(QStringLiteral("typorium_en"), QStringLiteral(":/i18n"));
        // Qt's own words in the language the program speaks, so that a
        // language we do not ship is English throughout rather than a
        // file dialog in it beside our English.
        const QLocale spoken(program.language());
        if (spoken.language() != QLocale::English)
            (void)qt.load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
};

// Read by any thread that names a script or a language.
std::atomic<const Translators *> loaded{nullptr};

} // namespace

void installTranslations()
{
    if (!QCoreApplication::instance())
        return;
    // Made on first use, after an application object has set the process's
    // locale from the environment, and kept to the end of the process.
    static Translators *const translators = new Translators;
    loaded = translators;
    QCoreApplication::installTranslator(&translators->qt);
    QCoreApplication::installTranslator(&translators->program);
}

QString translatedEarly(const char *context, const char *text)
{
    const Translators *const translators = loaded.load();
    const QString found = translators ? translators->program.translate(context, text) : QString();
    return found.isEmpty() ? QString::fromUtf8(text) : found;
}

QString programLanguage()
{
    const Translators *const translators = loaded.load();
    return translators ? translators->program.language() : QString();
}

} // namespace languages
