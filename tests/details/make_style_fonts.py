#!/usr/bin/env python3
"""Writes the details window's fonts of features and axes into OUT: the
features tests' "Feature Sans" (smcp, onum, liga) with a stylistic set
named in its name table (ss01, "Flat Figures"), and their "Weight Axis
Sans" with two named instances, Light (wght 300) and Black (wght 900);
and its italic, WeightAxisSans-Italic.ttf, the stem slanted, with Light
Italic and Black Italic, as a family's upright and italic variable fonts
come in two files.
Usage: make_style_fonts.py FEATURES_MAKE_FONTS OUT"""
import os
import runpy
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import GlyphCoordinates
from fontTools.ttLib.tables._f_v_a_r import NamedInstance

make, out = sys.argv[1], sys.argv[2]
sys.argv = [make, out]
runpy.run_path(make, run_name="__main__")

path = os.path.join(out, "FeatureSans.ttf")
font = TTFont(path)
# The features anew, the set with them: feaLib writes the tables whole.
addOpenTypeFeaturesFromString(font, """
languagesystem DFLT dflt;
languagesystem latn dflt;
feature smcp { sub a by a.sc; } smcp;
feature onum { sub one by one.onum; } onum;
feature liga { sub f i by f_i; } liga;
feature ss01 { featureNames { name "Flat Figures"; }; sub one by one.onum; } ss01;
""")
font.save(path)



def add_instances(font, styles):
    for style, weight in styles:
        instance = NamedInstance()
        instance.subfamilyNameID = font["name"].addName(style)
        instance.coordinates = {"wght": weight}
        font["fvar"].instances.append(instance)


path = os.path.join(out, "WeightAxisSans.ttf")
font = TTFont(path)
add_instances(font, (("Light", 300), ("Black", 900)))
font.save(path)

font = TTFont(path)
font["fvar"].instances = []
# The stem's top leans 200 units right; the weight's deltas move the same
# points as before.
stem = font["glyf"]["l"]
stem.coordinates = GlyphCoordinates([(x + 200 if y > 0 else x, y) for x, y in stem.coordinates])
stem.recalcBounds(font["glyf"])
names = font["name"]
for record in names.names:
    if record.nameID == 2:
        record.string = "Italic"
    elif record.nameID == 4:
        record.string = "Weight Axis Sans Italic"
    elif record.nameID == 6:
        record.string = "WeightAxisSans-Italic"
font["OS/2"].fsSelection = 0x01
font["head"].macStyle = 0x02
font["post"].italicAngle = -15.0
add_instances(font, (("Light Italic", 300), ("Black Italic", 900)))
font.save(os.path.join(out, "WeightAxisSans-Italic.ttf"))
