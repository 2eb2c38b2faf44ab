#include "bracketing_translator.h"
#include "font_details/fact_words.h"
#include "font_details/name_records.h"
#include "font_kinds/kind_filter.h"
#include "font_kinds/kind_words.h"
#include "fonts/specimen_style.h"
#include "support.h"

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <optional>
#include <ostream>

// gtest finds this by the argument's type, so it has to stand in the global namespace beside
// QString, outside the unnamed one below.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using font_details::NameRecord;

namespace {

// Writes each UTF-16 unit high byte first, with no byte order mark: U+0141 becomes 01 41. A
// character above U+FFFF is already two units in a QString, so U+1D509 becomes D8 35 DD 09.
QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

// The fields are platform, encoding, language, name and bytes; platform 3 with encoding 1 is
// Windows' Unicode encoding.
NameRecord windows(std::uint16_t language, std::uint16_t id, const QString &text)
{
    return {3, 1, language, id, utf16(text)};
}

// Takes bytes, not a QString, because the caller must supply text already in Mac Roman.
NameRecord mac(std::uint16_t language, std::uint16_t id, const QByteArray &bytes)
{
    return {1, 0, language, id, bytes};
}

NameRecord unicode(std::uint16_t id, const QString &text)
{
    return {0, 3, 0, id, utf16(text)};
}

constexpr std::uint16_t Designer = font_details::name_id::Designer;

} // namespace

// Which record of a name a reader is shown, whatever order the table keeps
// them in: English from Windows first, then the Unicode platform's, then the
// Macintosh's English, then any other language.
TEST(DetailsNames, EnglishFromWindowsFirstThenUnicodeThenMacintoshThenAnyLanguage)
{
    // Windows language numbers keep the primary language in their low ten bits: 0x0409 and 0x0809
    // both give 9, English, while 0x0407 gives 7, German.
    const NameRecord usEnglish = windows(0x0409, Designer, QStringLiteral("US English"));
    const NameRecord britishEnglish = windows(0x0809, Designer, QStringLiteral("British English"));
    const NameRecord german = windows(0x0407, Designer, QStringLiteral("Deutsch"));
    const NameRecord unicodePlatform = unicode(Designer, QStringLiteral("Unicode"));
    // The Macintosh platform numbers languages its own way: 0 is English and 1 French.
    const NameRecord macEnglish = mac(0, Designer, "Mac English");
    const NameRecord macFrench = mac(1, Designer, "Mac French");
    const NameRecord otherName = windows(0x0409, font_details::name_id::Version, QStringLiteral("Version 1"));
    // Platform and name both fit here, so the encoding alone must rule the record out.
    const NameRecord shiftJis = {3, 2, 0x0411, Designer, "\x82\xa0"};
    // In the first five cases the expected record stands last, so taking the first match would
    // fail. Each of the next cases leaves out the winner of the one before, which walks down the
    // order of preference a step at a time.
    const struct {
        const char *what;
        QList<NameRecord> records;
        QString shown;
    } cases[] = {
        {"US English beats the rest", {german, macEnglish, unicodePlatform, britishEnglish, usEnglish}, "US English"},
        {"other English beats other platforms",
         {macEnglish, german, unicodePlatform, britishEnglish},
         "British English"},
        {"then the Unicode platform", {german, macEnglish, unicodePlatform}, "Unicode"},
        {"then Macintosh English", {macFrench, german, macEnglish}, "Mac English"},
        {"then Windows in any language", {macFrench, german}, "Deutsch"},
        {"then the Macintosh in any language", {macFrench}, "Mac French"},
        {"the first of equals", {german, windows(0x040C, Designer, QStringLiteral("Fran\u00e7ais"))}, "Deutsch"},
        {"another name's records are no answer", {otherName}, ""},
        {"an encoding that is not read is none", {shiftJis}, ""},
        {"no records", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_details::preferredName(c.records, Designer), c.shown) << c.what;
}

TEST(DetailsNames, UnicodeNamesAreUtf16BigEndianAndMacintoshNamesMacRoman)
{
    // An empty optional means the encoding is not read, which differs from a name without text.
    // The half-unit case gives its length, 3, because the leading zero byte would otherwise end
    // the string; its literal is split so that the A is not taken as a hex digit of the escape.
    // Bytes 00 41 give A, and the lone 00 becomes U+FFFD.
    const struct {
        const char *what;
        NameRecord record;
        std::optional<QString> text;
    } cases[] = {
        {"Windows UTF-16BE", windows(0x0409, Designer, QStringLiteral("Zo\u00eb \u0141ukasiewicz")),
         QStringLiteral("Zo\u00eb \u0141ukasiewicz")},
        {"a surrogate pair", windows(0x0409, Designer, QStringLiteral("\U0001D509 Foundry")),
         QStringLiteral("\U0001D509 Foundry")},
        {"the Unicode platform", unicode(Designer, QStringLiteral("\u4e2d\u6587")), QStringLiteral("\u4e2d\u6587")},
        {"Windows' Symbol encoding is UTF-16BE too",
         {3, 0, 0x0409, Designer, utf16(QStringLiteral("Symbol"))},
         QStringLiteral("Symbol")},
        {"Windows' full Unicode encoding",
         {3, 10, 0x0409, Designer, utf16(QStringLiteral("Full"))},
         QStringLiteral("Full")},
        // Mac Roman's upper half is not Latin-1: 0x8A is a-diaeresis, 0xA9
        // the copyright sign, 0xD5 a right single quotation mark, 0xDB the
        // euro sign.
        {"Mac Roman", mac(0, Designer, "Z\x8a \xa9 \xd5 \xdb"), QStringLiteral("Z\u00e4 \u00a9 \u2019 \u20ac")},
        {"half a UTF-16 unit",
         {3, 1, 0x0409, Designer,
          QByteArray("\x00"
                     "A\x00",
                     3)},
         QStringLiteral("A\ufffd")},
        {"a Macintosh encoding other than Roman", {1, 1, 11, Designer, "\x82\xa0"}, std::nullopt},
        {"an ISO platform record", {2, 0, 0, Designer, "ASCII"}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_details::decodedName(c.record), c.text) << c.what;
}

// What the details show drops the padding some fonts keep around a name.
TEST(DetailsNames, PaddingAroundANameIsDropped)
{
    const QList<NameRecord> records = {windows(0x0409, Designer, QStringLiteral("  Jane Doe \n\u0000\u0000"))};
    EXPECT_EQ(font_details::preferredName(records, Designer), QStringLiteral("Jane Doe"));
    // Zeros and spaces have to be stripped together. Zeros first, then spaces, would leave the
    // zero here; spaces first, then zeros, would leave a space and a newline after the name above.
    EXPECT_EQ(font_details::preferredName({windows(0x0409, Designer, QStringLiteral(" \u0000 "))}, Designer),
              QString());
}

// A name table of 5,400 records, the shown names among them, that all
// point at one string of 65,000 bytes: each shown name's record is decoded
// once, and no more of it than MostNameBytes.
TEST(DetailsNames, EachShownNameIsDecodedOnceAndNoLongerThanTheMost)
{
    QFile file(QStringLiteral(CROWDED_NAMES_FONT));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray font = file.readAll();
    const std::optional<SfntTable> where = sfntTableIn(font, "name");
    ASSERT_TRUE(where);
    const QByteArray table = font.mid(where->offset, where->length);
    ASSERT_EQ(font_details::nameRecords(table).size(), 5400);

    const font_details::ShownNames names = font_details::shownNames(table);
    EXPECT_EQ(names.recordsDecoded, 6);
    EXPECT_EQ(names.bytesDecoded, 6 * font_details::MostNameBytes);
    for (const QString &text :
         {names.version, names.designer, names.manufacturer, names.copyright, names.licence, names.licenceUrl}) {
        EXPECT_TRUE(text.startsWith(QLatin1String("Crowded Crowded ")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\u2026")));
    }
    // The table itself bounds what is read of it: no more than its records
    // and the strings their offsets reach, whatever length it claims.
    EXPECT_EQ(font_details::nameTableReach(table.left(6), 100 * 1024 * 1024), 6 + 5400 * 12 + 2 * 0xFFFF);
    EXPECT_EQ(font_details::nameTableReach(table.left(6), 1000), 1000);
}

// A name whose record lies beyond its table has no text; one cut by the
// most that is read ends in an ellipsis.
TEST(DetailsNames, ARecordBeyondItsTableReadsAsNothing)
{
    QByteArray table;
    const auto field = [&](int value) {
        table.append(char(value >> 8));
        table.append(char(value & 0xFF));
    };
    // Format 0, two records, strings from byte 30: the designer's "Jo" and
    // a manufacturer's 40 bytes, of which the table holds 4.
    for (const int value : {0, 2, 30, 3, 1, 0x409, int(Designer), 4, 0, 3, 1, 0x409, 8, 40, 4})
        field(value);
    table.append(utf16(QStringLiteral("JoAB")));
    const QList<NameRecord> records = font_details::nameRecords(table);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(font_details::preferredName(records, Designer), QStringLiteral("Jo"));
    EXPECT_TRUE(records.at(1).bytes.isEmpty());
    EXPECT_EQ(font_details::preferredName(records, 8), QString());

    NameRecord longName = windows(0x0409, Designer, QString(font_details::MostNameBytes, u'x'));
    longName.bytes.truncate(font_details::MostNameBytes);
    longName.cut = true;
    const QString shown = font_details::preferredName({longName}, Designer);
    EXPECT_EQ(shown.size(), font_details::MostNameBytes / 2 + 1);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026")));
}

TEST(DetailsWords, WeightWidthAndSlantByFontconfigsNames)
{
    using font_details::Span;
    // Values are on fontconfig's scales, and a span with equal ends is a single value. Weight 90
    // lies halfway between Regular, 80, and Medium, 100, hence 450 between 400 and 500; 250 is
    // held at the top name's 1000. Widths are percentages already.
    const struct {
        const char *what;
        QString (*words)(Span);
        Span value;
        QString shown;
    } cases[] = {
        {"a named weight", &font_details::weightInWords, {200, 200}, "Bold (700)"},
        {"the lightest", &font_details::weightInWords, {0, 0}, "Thin (100)"},
        {"beyond the heaviest", &font_details::weightInWords, {250, 250}, "Extra Black (1000)"},
        {"between two", &font_details::weightInWords, {90, 90}, "between Regular and Medium (450)"},
        {"a variable face's range", &font_details::weightInWords, {0, 210}, "Thin to Black (100\u2013900)"},
        {"a named width", &font_details::widthInWords, {75, 75}, "Condensed (75%)"},
        {"between two widths", &font_details::widthInWords, {80, 80}, "between Condensed and Semi Condensed (80%)"},
        {"a width range", &font_details::widthInWords, {75, 100}, "Condensed to Normal (75%\u2013100%)"},
        {"upright", &font_details::slantInWords, {0, 0}, "Upright"},
        {"italic", &font_details::slantInWords, {100, 100}, "Italic"},
        {"oblique", &font_details::slantInWords, {110, 110}, "Oblique"},
        {"between upright and italic", &font_details::slantInWords, {50, 50}, "between Upright and Italic (50)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.words(c.value), c.shown) << c.what;
}

// A face is chosen by the weight or width named nearest its own, judged on
// OpenType's scale of weights, where fontconfig's squeezes the light and
// the heavy ones together; of two as near, the lighter or narrower.
TEST(DetailsWords, EachFaceIsChosenByTheNearestNamedWeightAndWidth)
{
    const struct {
        const char *what;
        int (*nearest)(double);
        double value;
        int chosen;
        const char *name;
    } cases[] = {
        {"a named weight", &font_details::nearestWeight, 200, 200, "Bold"},
        {"Book, one with Regular", &font_details::nearestWeight, 75, 80, "Regular"},
        // 65 is nearer Light (50) than Regular (80) in fontconfig's
        // numbers, but is OpenType's 365.
        {"nearer Regular in OpenType's", &font_details::nearestWeight, 65, 80, "Regular"},
        {"Semi Light, half way", &font_details::nearestWeight, 55, 50, "Light"},
        {"half way to Bold", &font_details::nearestWeight, 190, 180, "Semi Bold"},
        {"Extra Black", &font_details::nearestWeight, 215, 210, "Black"},
        {"beyond the heaviest", &font_details::nearestWeight, 250, 210, "Black"},
        {"the lightest", &font_details::nearestWeight, 0, 0, "Thin"},
        {"a named width", &font_details::nearestWidth, 87, 87, "Semi Condensed"},
        {"half way between two widths", &font_details::nearestWidth, 69, 63, "Extra Condensed"},
        {"nearer Normal", &font_details::nearestWidth, 95, 100, "Normal"},
        {"beyond the widest", &font_details::nearestWidth, 300, 200, "Ultra Expanded"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.nearest(c.value), c.chosen) << c.what;
        const QString name = c.nearest == &font_details::nearestWeight ? font_details::weightName(c.chosen)
                                                                       : font_details::widthName(c.chosen);
        EXPECT_EQ(name, QLatin1String(c.name)) << c.what;
    }
    EXPECT_EQ(font_details::chosenWeights().size(), 9u);
    EXPECT_EQ(font_details::chosenWidths().size(), 9u);
}

// In another language the weights, widths, slants, classes and features
// are shown in its words, while the command line and the saved sets' file
// go on taking and writing the English ones.
TEST(DetailsWords, ShownWordsAreTranslatedAndTheWordsOfTheCommandLineAndFilesAreNot)
{
    const BracketingTranslator translated;
    const struct {
        const char *what;
        QString shown;
        QString expected;
    } shown[] = {
        {"a named weight", font_details::weightInWords({200, 200}), "[[Bold] (700)]"},
        {"between two", font_details::weightInWords({90, 90}), "[[between [Regular] and [Medium]] (450)]"},
        {"a range", font_details::widthInWords({75, 100}), "[[Condensed] to [Normal] (75%\u2013100%)]"},
        {"a slant", font_details::slantInWords({100, 100}), "[Italic]"},
        {"a chosen weight", font_details::weightName(FC_WEIGHT_DEMIBOLD), "[Semi Bold]"},
        {"a chosen width", font_details::widthName(FC_WIDTH_SEMICONDENSED), "[Semi Condensed]"},
        {"a class", font_kinds::classWords(font_kinds::FontClass::SansSerif), "[Sans Serif]"},
        {"a feature", font_kinds::featureWords("smcp"), "[Small Capitals]"},
        {"a stylistic set", QString::fromStdString(fonts::registeredFeatureName("ss03")), "[Stylistic Set 3]"},
        {"an axis", QString::fromStdString(fonts::registeredAxisName("wght")), "[Weight]"},
    };
    for (const auto &c : shown)
        EXPECT_EQ(c.shown, c.expected) << c.what;

    EXPECT_EQ(font_kinds::weightWord(FC_WEIGHT_DEMIBOLD), QStringLiteral("semi-bold"));
    EXPECT_EQ(font_kinds::widthWord(FC_WIDTH_SEMICONDENSED), QStringLiteral("semi-condensed"));
    EXPECT_EQ(font_kinds::weightNamed(QStringLiteral("semi-bold")), FC_WEIGHT_DEMIBOLD);
    EXPECT_EQ(font_kinds::widthNamed(QStringLiteral("Semi Condensed")), FC_WIDTH_SEMICONDENSED);
    EXPECT_EQ(font_kinds::weightNamed(QStringLiteral("[Semi Bold]")), std::nullopt);
    EXPECT_TRUE(font_kinds::weightNames().contains(QStringLiteral("extra-light")));
    EXPECT_TRUE(font_kinds::widthNames().contains(QStringLiteral("ultra-expanded")));
    EXPECT_EQ(font_kinds::classWord(font_kinds::FontClass::SansSerif), QStringLiteral("sans-serif"));
    EXPECT_EQ(font_kinds::classNamed(QStringLiteral("sans-serif")), font_kinds::FontClass::SansSerif);
}

TEST(DetailsWords, LanguagesByQtsEnglishNamesAndTagsQtCannotNameAsTheyAre)
{
    // A tag that cannot be named in full comes back whole, not half translated.
    const struct {
        const char *tag;
        const char *shown;
    } cases[] = {
        {"en", "English"},
        {"de", "German"},
        {"zh-tw", "Chinese (Taiwan)"},
        {"ku-am", "Kurdish (Armenia)"},
        {"nds", "Low German"},
        // No language Qt knows, no territory it knows, a tag of three parts.
        {"ber-dz", "ber-dz"},
        {"und-zmth", "und-zmth"},
        {"pap-an", "pap-an"},
        {"sr-latn-rs", "sr-latn-rs"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_details::languageName(QLatin1String(c.tag)), QString::fromUtf8(c.shown)) << c.tag;
}
