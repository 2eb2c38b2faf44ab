#!/usr/bin/env python3
"""Writes the kinds tests' fonts into OUT, each a hard case of telling
what a face is: faces of DejaVu whose metadata lies (a monospace face whose
post.isFixedPitch says proportional and whose other glyphs make fontconfig
say so too, a sans with a serif PANOSE, a serif whose PANOSE says sans, a
sans whose 'I' has serifs but whose 'H' has none), faces with some or all
of the Cyrillic basic letters, and faces drawn of rectangles here: a slab,
a script regular face that sets an italic angle, a chancery italic and a
hand of capitals whose stems lean back, fonts of symbols of one width
(icons, key caps), a stencil, a face of capitals only, a variable font of
a weight axis with two named instances, faces of Cyrillic letters alone
whose Latin '1' has a foot or none or that are drawn in outline, a font
of signs that maps a few Greek letters, and one of signs beside an
alphabet.
Usage: make_fonts.py SANS SANS_MONO SERIF OUT"""
import os
import sys

from fontTools import subset
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

sans, sans_mono, serif, out = sys.argv[1:5]
os.makedirs(out, exist_ok=True)

LATIN = [*range(0x20, 0x7F), *range(0xA0, 0x100)]
CYRILLIC_BASIC = [*range(0x410, 0x450), 0x401, 0x451]


def subsetted(source, unicodes):
    font = TTFont(source)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    return font


def rename(font, family):
    name = font["name"]
    name.names = [record for record in name.names if record.nameID not in (1, 2, 3, 4, 6, 16, 17)]
    for name_id, text in ((1, family), (2, "Regular"), (3, family + " Regular"), (4, family),
                          (6, family.replace(" ", "") + "-Regular")):
        name.setName(text, name_id, 3, 1, 0x409)


def save(font, file):
    font.save(os.path.join(out, file))


# Monospace by its ASCII advances alone: post.isFixedPitch and PANOSE say
# proportional, and two accented letters of other widths make fontconfig
# say so as well.
font = subsetted(sans_mono, LATIN)
rename(font, "Lying Mono")
font["post"].isFixedPitch = 0
font["OS/2"].panose.bProportion = 3
cmap = font.getBestCmap()
width = font["hmtx"][cmap[ord("a")]][0]
for character, share in ((0xE9, 1.5), (0xE8, 0.6)):
    glyph = cmap[character]
    font["hmtx"][glyph] = (int(width * share), font["hmtx"][glyph][1])
save(font, "LyingMono.ttf")

# A sans that says it has cove serifs.
font = subsetted(sans, LATIN)
rename(font, "Serif Panose Sans")
font["OS/2"].panose.bSerifStyle = 2
save(font, "SerifPanoseSans.ttf")

# A serif that says it is a sans ("normal sans").
font = subsetted(serif, LATIN)
rename(font, "Sans Panose Serif")
font["OS/2"].panose.bSerifStyle = 11
save(font, "SansPanoseSerif.ttf")

# A sans whose 'I' is DejaVu Serif's, serifs and all.
font = subsetted(sans, LATIN)
rename(font, "Serifed I Sans")
serif_font = TTFont(serif)
assert serif_font["head"].unitsPerEm == font["head"].unitsPerEm
glyph_I = font.getBestCmap()[ord("I")]
serif_I = serif_font.getBestCmap()[ord("I")]
font["glyf"][glyph_I] = serif_font["glyf"][serif_I]
font["hmtx"][glyph_I] = serif_font["hmtx"][serif_I]
save(font, "SerifedISans.ttf")

# Scripts from the character set: every Cyrillic basic letter, and a few.
font = subsetted(sans, LATIN + CYRILLIC_BASIC)
rename(font, "Cyrillic Sans")
save(font, "CyrillicSans.ttf")
font = subsetted(sans, LATIN + [0x410, 0x411, 0x412, 0x413, 0x430, 0x431])
rename(font, "Few Cyrillic Sans")
save(font, "FewCyrillicSans.ttf")
# A sans as it is, against which the others differ in one thing each.
font = subsetted(sans, LATIN)
rename(font, "Plain Sans")
save(font, "PlainSans.ttf")
font = subsetted(serif, LATIN)
rename(font, "Plain Serif")
save(font, "PlainSerif.ttf")


# Faces drawn of rectangles, on an em of 1000.
def rectangles(*boxes, holes=()):
    return drawn(boxes, holes)


def ring(boxes, holes):
    return drawn(boxes, holes)


def drawn(boxes, holes):
    pen = TTGlyphPen(None)
    # TrueType fills clockwise outlines; a hole runs the other way.
    for x0, y0, x1, y1 in boxes:
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    for x0, y0, x1, y1 in holes:
        pen.moveTo((x0, y0))
        pen.lineTo((x1, y0))
        pen.lineTo((x1, y1))
        pen.lineTo((x0, y1))
        pen.closePath()
    return pen.glyph()


STEM = 100
H_SANS = [(100, 0, 200, 700), (400, 0, 500, 700), (200, 320, 400, 400)]
# Serifs as thick as the stems, reaching 0.6 of a stem beyond both edges.
SLABS = [(x - 60, y, x + STEM + 60, y + 90) for x in (100, 400) for y in (0, 610)]
O_RING = dict(boxes=[(80, 0, 520, 500)], holes=[(180, 100, 420, 400)])
CAPITAL_O = dict(boxes=[(80, 0, 520, 700)], holes=[(180, 100, 420, 600)])
N_SANS = [(100, 0, 200, 500), (400, 0, 500, 500), (100, 420, 500, 500)]
# Reaching 50 units beyond its advance of 600 on both sides, to join.
N_JOINING = [(-50, 0, 50, 500), (550, 0, 650, 500), (-50, 420, 650, 500)]
BLOCK = [(100, 0, 500, 500)]
FRAME = dict(boxes=[(30, -100, 570, 800)], holes=[(60, -70, 540, 770)])


def slanted(*boxes, shift):
    """Boxes whose tops stand `shift` units right of their bottoms a unit of height."""
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1 in boxes:
        pen.moveTo((x0 + shift * y0, y0))
        pen.lineTo((x0 + shift * y1, y1))
        pen.lineTo((x1 + shift * y1, y1))
        pen.lineTo((x1 + shift * y0, y0))
        pen.closePath()
    return pen.glyph()


def drawn_font(file, family, glyphs, cmap, italic_angle=0, advance=600, extra=None, italic=False):
    builder = FontBuilder(1000, isTTF=True)
    order = [".notdef", *glyphs]
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    outlines = {".notdef": ring([(50, 0, 450, 700)], [(100, 50, 400, 650)]), **glyphs}
    builder.setupGlyf(outlines)
    metrics = {}
    for name in order:
        glyph = outlines[name]
        glyph.recalcBounds(builder.font["glyf"])
        metrics[name] = (advance, getattr(glyph, "xMin", 0))
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=900, descent=-200)
    builder.setupNameTable({"familyName": family, "styleName": "Italic" if italic else "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=900, usWinDescent=200,
                     fsSelection=0x01 if italic else 0x40, usWeightClass=400)
    if italic:
        builder.font["head"].macStyle = 2
    builder.setupPost(italicAngle=italic_angle)
    if extra:
        extra(builder.font)
    builder.save(os.path.join(out, file))


def letters_to(glyph_of):
    """Every ASCII letter and the space, each to the glyph glyph_of gives."""
    cmap = {0x20: "space"}
    for c in [*range(ord("A"), ord("Z") + 1), *range(ord("a"), ord("z") + 1)]:
        cmap[c] = glyph_of(chr(c))
    return cmap


def text_glyphs(h, n, o):
    return {"space": rectangles(), "H": rectangles(*h), "n": rectangles(*n), "o": ring(**o),
            "O": ring(**CAPITAL_O), "block": rectangles(*BLOCK)}


def usual(letter):
    return letter if letter in "Hno" else "O" if letter == "O" else "block"


drawn_font("DrawnSlab.ttf", "Drawn Slab", text_glyphs(H_SANS + SLABS, N_SANS, O_RING), letters_to(usual))
drawn_font("DrawnSans.ttf", "Drawn Sans", text_glyphs(H_SANS, N_SANS, O_RING), letters_to(usual))
# Upright (fsSelection regular, fontconfig's roman) though post says it leans.
drawn_font("DrawnScript.ttf", "Drawn Script", text_glyphs(H_SANS, N_JOINING, O_RING), letters_to(usual),
           italic_angle=-12)
# A chancery hand's italic, its stems leaning back (a tenth of their height
# to the left) where a text face's italic leans forward.
backhand = text_glyphs(H_SANS, N_SANS, O_RING)
backhand["H"] = slanted(*H_SANS, shift=-0.1)
drawn_font("DrawnBackhand.ttf", "Drawn Backhand", backhand, letters_to(usual), italic=True)
# A hand of capitals: its stems lean back as a pen's, its lower case is
# its capitals.
drawn_font("DrawnBackhandCapitals.ttf", "Drawn Backhand Capitals", backhand,
           letters_to(lambda letter: usual(letter.upper())))
# Lower case drawn as the capitals: 'o' is the glyph of 'O'.
# A stencil: the 'H's bar stands apart from its stems.
drawn_font("DrawnStencil.ttf", "Drawn Stencil",
           text_glyphs([(100, 0, 200, 700), (400, 0, 500, 700), (230, 320, 370, 400)], N_SANS, O_RING),
           letters_to(usual))
# Key caps: every letter in a frame, all of one width.
key_caps = text_glyphs(H_SANS, N_SANS, O_RING)
key_caps["H"] = drawn([*FRAME["boxes"], *H_SANS], FRAME["holes"])
drawn_font("DrawnKeys.ttf", "Drawn Keys", key_caps, letters_to(usual))
drawn_font("DrawnCapitals.ttf", "Drawn Capitals", text_glyphs(H_SANS, N_SANS, O_RING),
           letters_to(lambda letter: usual(letter.upper())))
# Every printable ASCII character of one advance, and 256 icons in the
# private use area: a font of symbols, not of code.
icons = {"space": rectangles(), "block": rectangles(*BLOCK), "frame": ring(**FRAME)}
icon_map = {0x20: "space", **{c: "block" for c in range(0x21, 0x7F)}, **{c: "frame" for c in range(0xE000, 0xE100)}}
drawn_font("DrawnSymbols.ttf", "Drawn Symbols", icons, icon_map)

# A variable font: fontconfig marks one of its patterns variable, and lists
# its default and each named instance as faces of their own besides.
def weight_axis(font):
    from fontTools.ttLib import newTable
    from fontTools.ttLib.tables._f_v_a_r import Axis, NamedInstance
    name = font["name"]
    fvar = newTable("fvar")
    axis = Axis()
    axis.axisTag, axis.minValue, axis.defaultValue, axis.maxValue = "wght", 100, 400, 900
    axis.axisNameID = name.addName("Weight")
    fvar.axes = [axis]
    for style, weight in (("Light", 300), ("Bold", 700)):
        instance = NamedInstance()
        instance.subfamilyNameID = name.addName(style)
        instance.coordinates = {"wght": weight}
        fvar.instances.append(instance)
    font["fvar"] = fvar
    gvar = newTable("gvar")
    gvar.version, gvar.reserved, gvar.variations = 1, 0, {glyph: [] for glyph in font.getGlyphOrder()}
    font["gvar"] = gvar


drawn_font("DrawnVariable.ttf", "Drawn Variable", text_glyphs(H_SANS, N_SANS, O_RING), letters_to(usual),
           extra=weight_axis)

# No Latin letters, only Cyrillic and the digits, as Noto's faces of Indic
# scripts are: the '1' tells serif from sans where the letters' contrast
# says the opposite.
ONE_STEM = [(250, 0, 350, 700), (150, 560, 250, 640)]
ONE_FOOT = [(170, 0, 430, 40)]
# A ring of even stroke has the contrast of a sans; a solid block, whose
# strokes are as short as its corners' diagonals, reads as a serif's.
for file, family, one, letter in (("FootedOne.ttf", "Footed One", ONE_STEM + ONE_FOOT, ring(**O_RING)),
                                  ("FootlessOne.ttf", "Footless One", ONE_STEM, rectangles(*BLOCK))):
    glyphs = {"space": rectangles(), "one": rectangles(*one), "digit": rectangles(*BLOCK), "letter": letter}
    digits = {c: "digit" for c in range(ord("0"), ord("9") + 1)}
    drawn_font(file, family, glyphs, {0x20: "space", **digits, ord("1"): "one", **{c: "letter" for c in CYRILLIC_BASIC}})

# Cyrillic letters in outline: a line 15 units thick round what a letter
# would fill.
glyphs = {"space": rectangles(), "letter": ring([(100, 0, 500, 700)], [(115, 15, 485, 685)])}
drawn_font("OutlinedCyrillic.ttf", "Outlined Cyrillic", glyphs,
           {0x20: "space", **{c: "letter" for c in CYRILLIC_BASIC}})
# Signs and a few Greek letters, as a Type 1 font of symbols maps them: no
# script's basic letters, no Latin 'H', letters still more than a fifth
# of what it maps.
glyphs = {"space": rectangles(), "sign": ring(**FRAME), "letter": rectangles(*BLOCK)}
drawn_font("GreekSigns.ttf", "Greek Signs", glyphs,
           {0x20: "space", **{c: "letter" for c in range(0x3B1, 0x3BB)}, **{c: "sign" for c in range(0x2200, 0x2214)}})
# Every Latin letter, but signs the most of what it maps, as a font of
# symbols that has an alphabet beside them.
glyphs = text_glyphs(H_SANS, N_SANS, O_RING)
glyphs["sign"] = ring(**FRAME)
drawn_font("LettersAndSigns.ttf", "Letters And Signs", glyphs,
           {**letters_to(usual), **{c: "sign" for c in range(0x2600, 0x2664)}})
