#!/usr/bin/env python3
"""Writes SOURCE as the family "Crowded Names Sans" into OUT, with a name
table that costs a reader who reads every record: 5,400 records, the
details window's names among them, all pointing at one string of 65,000
bytes (fontTools keeps one copy of a string that records share).
Usage: make_crowded_names.py SOURCE OUT"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, out = sys.argv[1:3]

WINDOWS = (3, 1)
RECORDS = 5400
# 32,500 UTF-16 units, 65,000 bytes.
LONG = ("Crowded " * 4062) + "Name"
SHOWN = [0, 5, 8, 9, 13, 14]

options = subset.Options()
options.name_IDs = ["*"]
options.layout_features = []
options.hinting = False
options.drop_tables += ["FFTM"]
font = TTFont(source)
subsetter = subset.Subsetter(options)
subsetter.populate(text="Crowded Names")
subsetter.subset(font)

table = font["name"]
table.names = []
for name_id, text in ((1, "Crowded Names Sans"), (2, "Regular"), (4, "Crowded Names Sans"),
                      (6, "CrowdedNamesSans-Regular")):
    table.setName(text, name_id, *WINDOWS, 0x409)
# The shown names in every language, then further names, up to RECORDS.
made = 4
language = 0x400
while made < RECORDS:
    for name_id in SHOWN + list(range(256, 256 + 44)):
        if made == RECORDS:
            break
        table.setName(LONG, name_id, *WINDOWS, language)
        made += 1
    language += 1
assert len(LONG.encode("utf-16-be")) == 65000
font.save(out)
