#pragma once

#include "font_kinds/family_kinds.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// Narrowing the families by what they are: the classes a user names (any
// of them), then each other kind asked for (all of them).
namespace font_kinds {

struct KindFilter {
    // Any of these; every class when empty.
    std::vector<FontClass> classes = {};
    bool monospace = false;
    bool hasItalic = false;
    bool variable = false;
    bool colour = false;
    // All of these ISO 15924 codes.
    std::vector<std::string> scripts = {};

    // Whether it asks for anything: otherwise every family passes and none
    // need be measured.
    bool narrows() const;
    bool passes(const FamilyKinds &family) const;
};

// The class of a name as the command line takes it: serif, sans-serif,
// slab-serif, script, display or symbol, in any case; none for another.
std::optional<FontClass> classNamed(const QString &name);
// The names classNamed takes, in FontClass's order.
QStringList classNames();
// The name of a class as classNamed takes it ("sans-serif"), which the
// corrections' file keeps too; "none" for none.
QString classWord(FontClass fontClass);

// The ISO 15924 code of a script named in English (Cyrillic, Old Italic) or
// by its code (Cyrl), as ICU names them, in any case and with spaces,
// hyphens or underscores alike; none for a name that is no script's (a
// language or locale among them: ICU would take "ru" for Cyrillic).
std::optional<std::string> scriptNamed(const QString &name);

} // namespace font_kinds
