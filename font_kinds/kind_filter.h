#pragma once

#include "font_kinds/family_kinds.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// Narrowing the families by what they are: the classes a user names (any
// of them), the weights and the widths (a face of any of them), then each
// other kind asked for (all of them).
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
    // All of these OpenType feature tags (FaceKinds::features).
    std::vector<std::string> features = {};
    // Some face of any of these (font_details::chosenWeights' values,
    // each face taken at its nearest); every weight when empty. The same
    // for the widths.
    std::vector<int> weights = {};
    std::vector<int> widths = {};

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

// The chosen weight of a name as the command line takes it (thin,
// extra-light, light, regular or book, medium, semi-bold, bold,
// extra-bold, black), in any case and with spaces, hyphens or underscores
// alike; none for another. The same for the widths (ultra-condensed ...
// normal ... ultra-expanded).
std::optional<int> weightNamed(const QString &name);
std::optional<int> widthNamed(const QString &name);
// The names they take, lightest or narrowest first.
QStringList weightNames();
QStringList widthNames();
// A chosen weight's or width's name as they take it ("semi-bold"), which
// the saved sets' file keeps too.
QString weightWord(int weight);
QString widthWord(int width);

// The ISO 15924 code of a script named in English (Cyrillic, Old Italic) or
// by its code (Cyrl), as ICU names them, in any case and with spaces,
// hyphens or underscores alike; none for a name that is no script's (a
// language or locale among them: ICU would take "ru" for Cyrillic).
std::optional<std::string> scriptNamed(const QString &name);

// An OpenType feature's tag as FaceKinds keeps it from one a user gives:
// one to four printable ASCII characters, no spaces among them, with
// spaces after to make four as HarfBuzz writes it ("cv1" as "cv1 "),
// case kept (tags differ by it); none for another.
std::optional<std::string> featureTagNamed(const QString &name);
// The tag as a user writes it, the spaces after it left out.
QString featureTagWord(const std::string &tag);

} // namespace font_kinds
