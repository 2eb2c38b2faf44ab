#include "fonts/face_index.h"
#include "fonts/families.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

#include <string>

namespace {

// The faces' file names, in order, each with its index when it is not 0.
QStringList filesOf(const std::vector<fonts::ListedFace> &faces)
{
    QStringList files;
    for (const fonts::ListedFace &face : faces) {
        const QString name = QFileInfo(QString::fromStdString(face.file)).fileName();
        files << (face.index == 0 ? name : QStringLiteral("%1#%2").arg(name).arg(face.index));
    }
    return files;
}

} // namespace

// A family's faces by its name as the list shows it: every foundry's, those
// that another of their style name replaces in Qt's database too, a
// sub-family's under its own name only; one foundry's as Qt lists it,
// "Family [Foundry]"; none for a name that no family goes by. Each with the
// pattern of its very file.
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
// them are those that qtNameOf gives them for that family.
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
        QStringList named;
        for (const fonts::ListedFace &face : faces)
            named << fonts::qtNameOf(face.pattern.get(), name).style;
        named.removeDuplicates();
        named.sort();
        QStringList qts = QFontDatabase::styles(family);
        qts.sort();
        EXPECT_EQ(named.join(u'|').toStdString(), qts.join(u'|').toStdString()) << family.toStdString();
    }
}
