#include "app/list_families.h"

#include "app/chosen_families.h"
#include "languages/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace app {

int listFamilies(const FamilyChoice &choice, char *program)
{
    // The program chooses the platform: a list needs the fonts, not a
    // display.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char *arguments[] = {program, platformOption, offscreen, nullptr};
    int count = 3;
    const QGuiApplication application(count, arguments);
    languages::installTranslations();

    const std::optional<QStringList> families = chosenFamilies(choice, font_kinds::measureFace);
    if (!families)
        return 1;
    if (families->isEmpty()) {
        sayOnStderr(QCoreApplication::translate("ListCommand", "no family is left to list"));
        return 1;
    }
    // Each name on a line of its own, whatever characters it holds.
    for (const QString &family : *families)
        std::printf("%s\n", qUtf8Printable(escapeControls(family)));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace app
