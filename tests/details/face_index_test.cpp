#include "fonts/face_index.h"
#include "fonts/families.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

#include <string>

namespace {

// The faces' file names, in order, each with its index when it is not 0,
// and a variable pattern said to be so.
QStringList filesOf(const std::vector<fonts::ListedFace> &faces)
{
    QStringList files;
    for (const fonts::ListedFace &face : faces) {
        QString name = QFileInfo(QString::fromStdString(face.file)).fileName();
        if (face.index != 0)
            name += QStringLiteral("#%1").arg(face.index);
        if (fonts::fc::patternBool(face.pattern.get(), FC_VARIABLE, false))
            name += QStringLiteral(" variable");
        files << name;
    }
    return files;
}

} // namespace

// A family's faces by its name as the list shows it: every foundry's, those
// that another of their style name replaces in Qt's database too, a
// sub-family's under its own name only; one foundry's as Qt lists it,
// "Family [Foundry]"; none for a name that no family goes by. Each with the
// pattern of its very file; a variable font's variable pattern beside its
// default instance, of the same file and index, as Qt registers both.
TEST(FaceIndex, FacesOfAFamilyAsListedAreEveryFaceItsNameGathers)
{
    const QStringList every = {
        QStringLiteral("DetailsSans-Bold.ttf"),    QStringLiteral("DetailsSans-CondensedItalic.ttf"),
        QStringLiteral("DetailsSans-Light.ttf"),   QStringLiteral("DetailsSans-Medium.ttf"),
        QStringLiteral("DetailsSans-Regular.ttf"), QStringLiteral("DetailsSans-RegularOld.ttf"),
    };
    QStringList pfEd = every;
    pfEd.removeAll(QStringLiteral("DetailsSans-Medium.ttf"));
    const struct {
        const char *name;
        QStringList files;
    } cases[] = {
        {"Details Sans", every},
        {"dETAILS sans", every},
        {"Details Sans Light", {QStringLiteral("DetailsSans-Light.ttf")}},
        {"Details Sans [ACME]", {QStringLiteral("DetailsSans-Medium.ttf")}},
        {"Details Sans [pfed]", pfEd},
        {"Details Sans [No Such Foundry]", {}},
        {"DejaVu Sans", {QStringLiteral("DejaVuSans-Bold.ttf"), QStringLiteral("DejaVuSans.ttf")}},
        // FreeType adds an instance at the defaults where the font names
        // none there.
        {"Weight Axis Sans",
         {QStringLiteral("WeightAxisSans-Italic.ttf"), QStringLiteral("WeightAxisSans-Italic.ttf variable"),
          QStringLiteral("WeightAxisSans-Italic.ttf#131072"), QStringLiteral("WeightAxisSans-Italic.ttf#196608"),
          QStringLiteral("WeightAxisSans-Italic.ttf#65536"), QStringLiteral("WeightAxisSans.ttf"),
          QStringLiteral("WeightAxisSans.ttf variable"), QStringLiteral("WeightAxisSans.ttf#131072"),
          QStringLiteral("WeightAxisSans.ttf#196608"), QStringLiteral("WeightAxisSans.ttf#65536")}},
        {"Details", {}},
        {"No Such Family", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        const std::vector<fonts::ListedFace> faces = fonts::facesOf(QString::fromUtf8(c.name));
        QStringList files = filesOf(faces);
        EXPECT_EQ(files.size(), QSet<QString>(files.begin(), files.end()).size()) << c.name;
        files.sort();
        EXPECT_EQ(files, c.files) << c.name;
        for (const fonts::ListedFace &face : faces) {
            ASSERT_TRUE(face.pattern) << c.name;
            EXPECT_EQ(fonts::fc::patternString(face.pattern.get(), FC_FILE, 0, ""), face.file) << c.name;
        }
    }
}

// Qt's own database is the oracle: each family it lists (but its generic
// aliases of fontconfig's default faces, which the program leaves out too)
// has its faces in the index, and the style names under which Qt keeps
// them are those that the index registers them under, the name that
// qtNameOf gives each face for that family, or for a variable pattern, which
// has no name of its own, Qt's words for its weight and slant.
TEST(FaceIndex, EveryFamilyQtListsHasItsFacesUnderTheStyleNamesQtKeeps)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_TRUE(families.contains(QStringLiteral("Details Sans Light")));
    ASSERT_TRUE(families.contains(QStringLiteral("Details Sans [ACME]")));
    for (const QString &family : families) {
        const bool generic = fonts::pickableFamilies(
                                 {family}, [](const QString &) { return false; }, [](const QString &) { return true; })
                                 .isEmpty();
        if (generic)
            continue;
        const std::vector<fonts::ListedFace> faces = fonts::facesOf(family);
        ASSERT_FALSE(faces.empty()) << family.toStdString();
        const QString name = fonts::familyAndFoundry(family).first;
        QStringList qts = QFontDatabase::styles(family);
        qts.sort();
        for (const fonts::ListedFace &face : faces) {
            const QString style = fonts::qtNameOf(face.pattern.get(), name).style;
            if (!style.isEmpty()) {
                EXPECT_TRUE(qts.contains(style)) << family.toStdString() << ": " << style.toStdString();
            }
        }
        QStringList registered = fonts::faceIndex()->styleNames(family);
        registered.sort();
        EXPECT_EQ(registered.join(u'|').toStdString(), qts.join(u'|').toStdString()) << family.toStdString();
    }
}
