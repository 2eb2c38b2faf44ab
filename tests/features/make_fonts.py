#!/usr/bin/env python3
"""Writes the features tests' fonts into OUT, drawn of rectangles on an em
of 1000: "Feature Sans", whose 'a' has a small capital (smcp), whose '1'
has an old-style figure (onum) and whose 'f' 'i' join in a ligature (liga),
each alternate drawn unlike the glyph it stands for; and "Weight Axis
Sans", a variable font of one weight axis (100 to 900, 400 by default)
whose stems grow towards the heavy end; and "Width Axis Sans", a variable
font of one width axis (75 to 125, 100 by default), narrower than the
registry's range, whose letters widen towards its wide end and narrow
towards the other.
Usage: make_fonts.py OUT"""
import os
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables.TupleVariation import TupleVariation

out = sys.argv[1]
os.makedirs(out, exist_ok=True)


def drawn(*boxes):
    pen = TTGlyphPen(None)
    # TrueType fills clockwise outlines.
    for x0, y0, x1, y1 in boxes:
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    return pen.glyph()


def build(family, outlines, cmap):
    builder = FontBuilder(1000, isTTF=True)
    order = [".notdef", *outlines]
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    glyphs = {".notdef": drawn((50, 0, 450, 700)), **outlines}
    builder.setupGlyf(glyphs)
    metrics = {}
    for name in order:
        glyph = glyphs[name]
        glyph.recalcBounds(builder.font["glyf"])
        metrics[name] = (1200 if name == "f_i" else 600, getattr(glyph, "xMin", 0))
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=900, descent=-200)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=900, usWinDescent=200, fsSelection=0x40,
                     usWeightClass=400)
    builder.setupPost()
    return builder


features = build("Feature Sans", {
    "space": drawn(),
    "a": drawn((100, 0, 500, 450)),
    "a.sc": drawn((100, 0, 200, 550), (400, 0, 500, 550), (100, 250, 500, 330)),
    "f": drawn((100, 0, 200, 700), (100, 600, 450, 700)),
    "i": drawn((250, 0, 350, 500), (250, 600, 350, 700)),
    "f_i": drawn((100, 0, 200, 700), (100, 600, 1100, 700), (900, 0, 1000, 600)),
    "one": drawn((250, 0, 350, 700)),
    "one.onum": drawn((250, -200, 350, 450), (150, 350, 450, 450)),
}, {0x20: "space", ord("a"): "a", ord("f"): "f", ord("i"): "i", ord("1"): "one"})
addOpenTypeFeaturesFromString(features.font, """
languagesystem DFLT dflt;
languagesystem latn dflt;
feature smcp { sub a by a.sc; } smcp;
feature onum { sub one by one.onum; } onum;
feature liga { sub f i by f_i; } liga;
""")
features.save(os.path.join(out, "FeatureSans.ttf"))

# A stem 100 units wide at the default weight, 300 at the heaviest: its
# right edge moves 200 units at wght 900.
STEM = (200, 0, 300, 700)
weights = build("Weight Axis Sans", {"space": drawn(), "l": drawn(STEM)}, {0x20: "space", ord("l"): "l"})
weights.setupFvar(axes=[("wght", 100, 400, 900, "Weight")], instances=[])
# Points in drawing order (x0,y0) (x0,y1) (x1,y1) (x1,y0), then the four
# phantom points.
heavier = [(0, 0), (0, 0), (200, 0), (200, 0), (0, 0), (0, 0), (0, 0), (0, 0)]
weights.setupGvar({
    ".notdef": [],
    "space": [],
    "l": [TupleVariation({"wght": (0, 1, 1)}, heavier)],
})
weights.save(os.path.join(out, "WeightAxisSans.ttf"))

# The same stem, 150 units wide at the widest, 50 at the narrowest, its
# advance with it.
widths = build("Width Axis Sans", {"space": drawn(), "l": drawn(STEM)}, {0x20: "space", ord("l"): "l"})
widths.setupFvar(axes=[("wdth", 75, 100, 125, "Width")], instances=[])
wider = [(0, 0), (0, 0), (50, 0), (50, 0), (0, 0), (50, 0), (0, 0), (0, 0)]
narrower = [(0, 0), (0, 0), (-50, 0), (-50, 0), (0, 0), (-50, 0), (0, 0), (0, 0)]
widths.setupGvar({
    ".notdef": [],
    "space": [],
    "l": [TupleVariation({"wdth": (0, 1, 1)}, wider), TupleVariation({"wdth": (-1, -1, 0)}, narrower)],
})
widths.save(os.path.join(out, "WidthAxisSans.ttf"))
