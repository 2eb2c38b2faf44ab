#!/usr/bin/env python3
"""What fontTools reads in each font: the name table's copyright, version,
manufacturer, designer, licence and licence URL and its own name of its
style (the typographic subfamily, or the subfamily) as its getDebugName gives
them (English where the table has it), the characters of its cmap, and an
MD5 of the name table as the file holds it; as JSON keyed by the file's
name, into OUT. The details tests check the window against this.
Usage: read_names.py OUT FONT..."""
import hashlib
import json
import os
import sys

from fontTools.ttLib import TTFont

out, paths = sys.argv[1], sys.argv[2:]
FIELDS = {"copyright": 0, "version": 5, "manufacturer": 8, "designer": 9, "licence": 13, "licenceUrl": 14}

facts = {}
for path in paths:
    font = TTFont(path)
    names = font["name"]
    entry = {field: (names.getDebugName(name_id) or "").strip() for field, name_id in FIELDS.items()}
    # The face's own name for its style, as FreeType takes it.
    entry["subfamily"] = (names.getDebugName(17) or names.getDebugName(2) or "").strip()
    entry["characters"] = len(font.getBestCmap())
    entry["nameTable"] = hashlib.md5(font.reader["name"]).hexdigest()
    facts[os.path.basename(path)] = entry
with open(out, "w", encoding="utf-8") as file:
    json.dump(facts, file, ensure_ascii=False, indent=1)
