#include "fonts/coverage.h"
#include "fonts/families.h"
#include "fonts/specimen_font.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

QFont specimenStyle(bool bold)
{
    QFont style;
    style.setPointSize(24);
    style.setBold(bold);
    return style;
}

// UTF-8, so that a failure shows the characters.
std::string written(const QList<char32_t> &characters)
{
    return QString::fromUcs4(characters.data(), characters.size()).toStdString();
}

} // namespace

// What each pinned family lacks of a text, in the face a specimen shows:
// the bold one (DejaVu Sans's bold and book faces differ), each character
// once in its order, and none of the characters that draw nothing.
TEST(Coverage, APinnedFamilyLacksWhatItsSpecimenFaceLacks)
{
    const struct {
        const char *family;
        bool bold;
        const char16_t *text;
        const char16_t *lacking;
    } cases[] = {
        {"DejaVu Sans", true, u"Font Text", u""},
        {"Latin Only Sans", true, u"Жук жук", u"Жукж"},
        {"Latin Only Sans", true, u"Ärger, 5 € — “so”", u""},
        {"Latin Only Sans", true, u"e\u0301", u"\u0301"},
        {"Liberation Serif", true, u"שלום", u""},
        {"DejaVu Serif", true, u"שלום", u"שלום"},
        // Mathematical sans-serif A in the book face only, its bold in the
        // bold face only: a surrogate pair each.
        {"DejaVu Sans", true, u"\U0001D5A0\U0001D5D4", u"\U0001D5A0"},
        {"DejaVu Sans", false, u"\U0001D5A0\U0001D5D4", u"\U0001D5D4"},
        {"DejaVu Sans", true, u"\uF000", u"\uF000"},
        {"DejaVu Sans", false, u"\uF000", u""},
        // Qt's family names are case-insensitive.
        {"dejavu SANS", true, u"\U0001D5A0\U0001D5D4", u"\U0001D5A0"},
        // Latin Only Sans has none of these, and none of them counts:
        // white space and line breaks, a control, bidirectional isolates,
        // variation selectors (one beyond the BMP, one Mongolian), other
        // characters that are not drawn (grapheme joiner, Hangul fillers),
        // lone halves of surrogate pairs.
        {"Latin Only Sans", true, u"a\u2003\u3000\u2029\n\t\u0007b", u""},
        {"Latin Only Sans", true, u"a\u2067b\u2069\uFE0F\U000E0100\u180B", u""},
        {"Latin Only Sans", true, u"\u034F\u3164\uFFA0\u115F", u""},
        {"Latin Only Sans", true, u"\xD800x\xDC00", u""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString family = QString::fromUtf8(c.family);
        EXPECT_EQ(written(fonts::lackingCharacters(family, specimenStyle(c.bold), fonts::charactersToShow(text))),
                  QString::fromUtf16(c.lacking).toStdString())
            << c.family << (c.bold ? " bold: " : ": ") << text.toStdString();
    }
}

TEST(Coverage, CharactersToShowComeOnceInTheirOrder)
{
    EXPECT_EQ(written(fonts::charactersToShow(QString::fromUtf8("baba \U0001D5A0a\U0001D5A0"))), "ba\U0001D5A0");
    EXPECT_TRUE(fonts::charactersToShow(QStringLiteral("  \n ")).isEmpty());
}

// fontconfig's answer is Qt's, for every pinned family in the specimens'
// bold face and in the book face, over characters of many scripts; a name
// fontconfig does not list, or one Qt reads as "Family [Foundry]", gets
// Qt's answer for the font Qt shows for it.
TEST(Coverage, EveryAnswerIsQtsForTheSameFont)
{
    const QList<char32_t> characters = fonts::charactersToShow(
        QString::fromUtf8("Aé\u0416\u03b1\u05d0\u0627\u2d30\u4e00\u0e01\u10a0\u2200\u2603\u20ac\u0301\uF000"
                          "\U0001D5A0\U0001D5D4\U0001F600"));
    QStringList families = fonts::installedFamilies();
    ASSERT_TRUE(families.contains(QStringLiteral("Latin Only Sans")));
    for (const QString &family : families) {
        for (const bool bold : {true, false})
            EXPECT_TRUE(fonts::answeredByFontconfig(family, specimenStyle(bold))) << family.toStdString();
    }
    const QStringList unlisted = {QStringLiteral("No Such Family"), QStringLiteral("DejaVu Sans [PfEd]")};
    for (const QString &name : unlisted)
        EXPECT_FALSE(fonts::answeredByFontconfig(name, specimenStyle(true))) << name.toStdString();
    families += unlisted;
    for (const QString &family : families) {
        for (const bool bold : {true, false}) {
            const QFont style = specimenStyle(bold);
            const QFontMetricsF qt(fonts::inFamilyOnly(style, family));
            QList<char32_t> qtLacking;
            for (const char32_t character : characters) {
                if (!qt.inFontUcs4(character))
                    qtLacking << character;
            }
            EXPECT_EQ(written(fonts::lackingCharacters(family, style, characters)), written(qtLacking))
                << family.toStdString() << (bold ? " bold" : "");
        }
    }
}

TEST(Coverage, FamiliesShowingAreThePositionsOfThoseWithEveryCharacter)
{
    const QStringList families = {QStringLiteral("Latin Only Sans"), QStringLiteral("DejaVu Serif"),
                                  QStringLiteral("Latin Only Sans"), QStringLiteral("Liberation Serif")};
    const QFont style = specimenStyle(true);
    const struct {
        const char *text;
        std::vector<int> showing;
    } cases[] = {
        {"Font Text", {0, 1, 2, 3}}, {"Жук", {1, 3}}, {"שלום", {3}}, {"\u4e00", {}}, {" ", {0, 1, 2, 3}},
    };
    for (const auto &c : cases) {
        // As a vector: Qt's comparison of an empty list of ints hands memcmp
        // a null pointer, which the sanitizer build refuses.
        const QList<int> showing =
            fonts::familiesShowing(families, style, fonts::charactersToShow(QString::fromUtf8(c.text)));
        EXPECT_EQ(std::vector<int>(showing.begin(), showing.end()), c.showing) << c.text;
    }
}
