#!/usr/bin/env python3
"""Writes the details window's font set, made from DejaVu Sans and DejaVu
Sans Bold: the family "Details Sans" in five faces into FONTS, whose name
tables hold what the details show in each way a font may keep it (Windows
US English beside German, the Macintosh's Roman encoding only, the Unicode
platform only, a licence in French only, nothing at all), one face a
sub-family of its own ("Details Sans Light"), one from another foundry (with the Greek capitals) and
an older version of the Regular installed beside it;
and the family "Broken Sans" in three faces into BROKEN, which the tests
install and then damage. Usage: make_fonts.py REGULAR BOLD FONTS BROKEN"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

regular, bold, fonts, broken = sys.argv[1:5]

LATIN = [*range(0x20, 0x7F), *range(0xA0, 0x180)]
CYRILLIC = [*range(0x400, 0x460)]
# The Greek capitals, about U+03A2, which Unicode leaves unassigned.
GREEK_CAPITALS = [*range(0x391, 0x3A2), *range(0x3A3, 0x3AA)]

WINDOWS = (3, 1, 0x409)
WINDOWS_GERMAN = (3, 1, 0x407)
WINDOWS_FRENCH = (3, 1, 0x40C)
MAC_ENGLISH = (1, 0, 0)
UNICODE = (0, 4, 0)

OFL = "This Font Software is licensed under the SIL Open Font License, Version 1.1."


def names(family, style, full, postscript, *others):
    return [(1, family, WINDOWS), (2, style, WINDOWS), (4, full, WINDOWS), (6, postscript, WINDOWS), *others]


def face(out, source, unicodes, weight, width, italic, vendor, records):
    return dict(out=out, source=source, unicodes=unicodes, weight=weight, width=width, italic=italic, vendor=vendor,
                records=records)


DETAILS = [
    face("DetailsSans-Regular.ttf", regular, LATIN + CYRILLIC, 400, 5, False, "PfEd",
         names("Details Sans", "Regular", "Details Sans", "DetailsSans-Regular",
               (0, "Copyright \u00a9 2026 Example Type Foundry.\nAll rights reserved.", WINDOWS),
               (5, "Version 1.001", WINDOWS),
               (8, "Example Type Foundry \U0001D509", WINDOWS),
               (9, "Zo\u00eb Bront\u00eb-\u0141ukasiewicz", WINDOWS),
               (9, "Falscher Name", WINDOWS_GERMAN),
               (13, OFL, WINDOWS),
               (14, "https://openfontlicense.org", WINDOWS))),
    face("DetailsSans-Bold.ttf", bold, LATIN, 700, 5, False, "PfEd",
         names("Details Sans", "Bold", "Details Sans Bold", "DetailsSans-Bold",
               (0, "Copyright \u00a9 2026 Example Type Foundry.", WINDOWS),
               (5, "Version 1.001", WINDOWS),
               (8, "Example Type Foundry", WINDOWS),
               (9, "Zo\u00eb M\u00fcller", MAC_ENGLISH),
               (9, "Falscher Name", WINDOWS_GERMAN),
               (13, "Licence libre, en fran\u00e7ais", WINDOWS_FRENCH),
               (14, "https://openfontlicense.org", WINDOWS))),
    # A sub-family, and nothing but its names and version: every other fact is missing.
    face("DetailsSans-Light.ttf", regular, LATIN, 300, 5, False, "PfEd",
         names("Details Sans Light", "Regular", "Details Sans Light", "DetailsSans-Light",
               (16, "Details Sans", WINDOWS), (17, "Light", WINDOWS), (5, "Version 1.001", WINDOWS))),
    face("DetailsSans-CondensedItalic.ttf", regular, LATIN, 400, 3, True, "PfEd",
         names("Details Sans", "Condensed Italic", "Details Sans Condensed Italic", "DetailsSans-CondensedItalic",
               (0, "Copyright <b>2026</b> Example Type Foundry", WINDOWS),
               (5, "Version 1.001", WINDOWS),
               (8, "Example Type Foundry", WINDOWS),
               (9, "Ada \U0001D507esigner", UNICODE),
               (13, "\n\n".join([OFL] * 12), WINDOWS),
               (14, "https://example.org/" + "very-long-licence-address-" * 12, WINDOWS))),
    # An older version beside the Regular: Qt keeps one face of a style name.
    face("DetailsSans-RegularOld.ttf", regular, LATIN, 400, 5, False, "PfEd",
         names("Details Sans", "Regular", "Details Sans", "DetailsSans-Regular",
               (0, "Copyright \u00a9 2020 Example Type Foundry.", WINDOWS),
               (5, "Version 0.900", WINDOWS),
               (8, "Example Type Foundry", WINDOWS))),
    # From another foundry, which Qt tells apart only by "Details Sans [ACME]".
    face("DetailsSans-Medium.ttf", regular, LATIN + GREEK_CAPITALS, 500, 5, False, "ACME",
         names("Details Sans", "Medium", "Details Sans Medium", "DetailsSans-Medium",
               (0, "Copyright 2026 Acme Type", WINDOWS),
               (5, "Version 2.000", WINDOWS),
               (8, "Acme Type", WINDOWS),
               (9, "Wile E. Coyote", WINDOWS),
               (13, "All rights reserved.", WINDOWS),
               (14, "https://acme.example/licence", WINDOWS))),
]

BROKEN = [
    face(f"BrokenSans-{style}.ttf", regular, LATIN, 700 if "Bold" in style else 400, 5, style == "Italic", "PfEd",
         names("Broken Sans", style, f"Broken Sans {style}", f"BrokenSans-{style}", (5, "Version 0.1", WINDOWS)))
    for style in ("Regular", "Bold", "Italic")
]


def write(font_wanted, folder):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    options.hinting = False
    options.drop_tables += ["FFTM"]
    font = TTFont(font_wanted["source"])
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=font_wanted["unicodes"])
    subsetter.subset(font)

    table = font["name"]
    table.names = []
    for name_id, text, (platform, encoding, language) in font_wanted["records"]:
        table.setName(text, name_id, platform, encoding, language)

    os2, head, post = font["OS/2"], font["head"], font["post"]
    os2.usWeightClass = font_wanted["weight"]
    os2.usWidthClass = font_wanted["width"]
    os2.achVendID = font_wanted["vendor"]
    bold_face = font_wanted["weight"] >= 700
    os2.fsSelection = (0x01 if font_wanted["italic"] else 0) | (0x20 if bold_face else 0)
    if not font_wanted["italic"] and not bold_face:
        os2.fsSelection |= 0x40
    head.macStyle = (0x01 if bold_face else 0) | (0x02 if font_wanted["italic"] else 0)
    post.italicAngle = -12.0 if font_wanted["italic"] else 0.0
    out = os.path.join(folder, font_wanted["out"])
    # Removed first, so that the folder itself changes: fontconfig's cache
    # of it is made again only then.
    if os.path.exists(out):
        os.remove(out)
    font.save(out)


for folder, wanted in ((fonts, DETAILS), (broken, BROKEN)):
    os.makedirs(folder, exist_ok=True)
    for font_wanted in wanted:
        write(font_wanted, folder)
