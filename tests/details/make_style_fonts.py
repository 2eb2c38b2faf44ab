#!/usr/bin/env python3
"""Writes the details window's fonts of features and axes into OUT: the
features tests' "Feature Sans" (smcp, onum, liga) with a stylistic set
named in its name table (ss01, "Flat Figures"), and their "Weight Axis
Sans" with two named instances, Light (wght 300) and Black (wght 900).
Usage: make_style_fonts.py FEATURES_MAKE_FONTS OUT"""
import os
import runpy
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont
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

path = os.path.join(out, "WeightAxisSans.ttf")
font = TTFont(path)
for style, weight in (("Light", 300), ("Black", 900)):
    instance = NamedInstance()
    instance.subfamilyNameID = font["name"].addName(style)
    instance.coordinates = {"wght": weight}
    font["fvar"].instances.append(instance)
font.save(path)
