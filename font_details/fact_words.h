#pragma once

#include <QString>

#include <vector>

// What a face's numbers from fontconfig say, in words, and the languages
// it covers by name. Free of fontconfig's patterns, so that a table of
// cases can pin them down.
namespace font_details {

// One value of fontconfig's, or the range a variable face spans (low below
// high).
struct Span {
    double low = 0;
    double high = 0;
};

// fontconfig's weight by its name with the OpenType weight after it:
// "Bold (700)", "between Regular and Medium (450)", "Thin to Black
// (100–900)".
QString weightInWords(Span weight);
// fontconfig's width by its name with the percentage of the normal width:
// "Condensed (75%)", "Condensed to Normal (75%–100%)".
QString widthInWords(Span width);
// The weights a user chooses a family's faces by: fontconfig's named ones
// from Thin to Black, Book one with Regular, lightest first; and its named
// widths, narrowest first (fontconfig's values).
const std::vector<int> &chosenWeights();
const std::vector<int> &chosenWidths();
// The chosen weight or width nearest a face's fontconfig value, nearness
// taken on the OpenType scale that a user reads weights in (a Semi Light
// is a Light, an Extra Black a Black); the lighter or narrower of two as
// near.
int nearestWeight(double weight);
int nearestWidth(double width);
// A chosen weight's or width's name as a user reads it: "Semi Bold",
// "Condensed".
QString weightName(int weight);
QString widthName(int width);
// The same in English whatever the language, as the command line and the
// saved sets' file take it (font_kinds::weightWord).
QString weightNameInEnglish(int weight);
QString widthNameInEnglish(int width);

// "Upright", "Italic" or "Oblique"; a value between them by the two, with
// fontconfig's number.
QString slantInWords(Span slant);

// A language tag of fontconfig's ("de", "zh-tw", "ku-am") by Qt's English
// names for its language and territory: "German", "Chinese (Taiwan)". A tag
// whose parts Qt cannot all name is shown as it is.
QString languageName(const QString &tag);

} // namespace font_details
