#!/usr/bin/env python3
"""Scores the measured kinds of every installed face (typorium_kinds_bench
--dump KINDS) against references built without the measure:
- monospace: fontTools reads each file's cmap and hmtx; a face is monospace
  where every printable ASCII character (U+0021-007E) it maps has the same
  advance, with at least 47 of them mapped (fewer say nothing, and the
  measure falls back on fontconfig there), except the families labelled as
  symbols, which are no fonts for code;
- italic: OS/2 fsSelection's italic or oblique bit, head.macStyle's italic
  bit, and for a named instance of a variable font its subfamily name or
  its slant and italic axes;
- serif or sans: the family name (name table ID 16, else 1) where it plainly
  says "Sans" or "Serif";
- script, display, symbol: the families labelled by eye in kinds_labels.tsv.
Files fontTools cannot open as sfnt (Type 1) have no reference for the
first three and are counted apart.
Usage: kinds_quality.py KINDS [LABELS] [-v]"""
import collections
import csv
import os
import sys

from fontTools.ttLib import TTFont

arguments = [argument for argument in sys.argv[1:] if argument != "-v"]
kinds_path = arguments[0]
labels_path = arguments[1] if len(arguments) > 1 else os.path.join(os.path.dirname(__file__), "kinds_labels.tsv")
FEWEST_ASCII = 47

labels = {}
for line in open(labels_path, encoding="utf-8"):
    if line.startswith("#") or not line.strip():
        continue
    family, label = line.rstrip("\n").split("\t")
    labels[family] = label

rows = list(csv.DictReader(open(kinds_path, encoding="utf-8"), delimiter="\t", quoting=csv.QUOTE_NONE))
fonts = {}


def open_font(path, number):
    key = (path, number)
    if key not in fonts:
        try:
            fonts[key] = TTFont(path, fontNumber=number, lazy=True)
        except Exception:
            fonts[key] = None
    return fonts[key]


def family_name(font):
    name = font["name"]
    for name_id in (16, 1):
        record = name.getName(name_id, 3, 1, 0x409) or name.getName(name_id, 1, 0, 0)
        if record:
            return record.toUnicode()
    return ""


def reference(path, index):
    font = open_font(path, index & 0xFFFF)
    if font is None:
        return None
    instance = index >> 16
    ref = {}
    cmap = font.getBestCmap() or {}
    metrics = font["hmtx"].metrics if "hmtx" in font else {}
    advances = {metrics[cmap[c]][0] for c in range(0x21, 0x7F) if c in cmap and cmap[c] in metrics}
    mapped = sum(1 for c in range(0x21, 0x7F) if c in cmap)
    ref["monospace"] = None if mapped < FEWEST_ASCII else len(advances) == 1
    italic = False
    if "OS/2" in font:
        italic = bool(font["OS/2"].fsSelection & (1 | 1 << 9))
    if "head" in font:
        italic = italic or bool(font["head"].macStyle & 2)
    if instance and "fvar" in font and instance <= len(font["fvar"].instances):
        named = font["fvar"].instances[instance - 1]
        subfamily = font["name"].getDebugName(named.subfamilyNameID) or ""
        italic = ("Italic" in subfamily or "Oblique" in subfamily or named.coordinates.get("ital", 0) > 0
                  or named.coordinates.get("slnt", 0) != 0)
    ref["italic"] = italic
    name = family_name(font)
    ref["name"] = name
    ref["serif"] = "sans" if "Sans" in name else "serif" if "Serif" in name else None
    return ref


class Score:
    def __init__(self):
        self.tp = self.fp = self.fn = self.tn = 0

    def add(self, expected, measured):
        if expected and measured:
            self.tp += 1
        elif measured:
            self.fp += 1
        elif expected:
            self.fn += 1
        else:
            self.tn += 1

    def line(self, what, unit="faces"):
        precision = self.tp / (self.tp + self.fp) if self.tp + self.fp else 1.0
        recall = self.tp / (self.tp + self.fn) if self.tp + self.fn else 1.0
        total = self.tp + self.fp + self.fn + self.tn
        accuracy = (self.tp + self.tn) / total if total else 1.0
        return "%-22s precision %5.1f %%  recall %5.1f %%  accuracy %5.1f %%  (%d %s: %d found, %d wrongly, %d missed)" % (
            what, 100 * precision, 100 * recall, 100 * accuracy, total, unit, self.tp, self.fp, self.fn)


scores = collections.defaultdict(Score)
misses = collections.defaultdict(set)
unread = 0
unlabelled = set()
families = collections.defaultdict(list)
# The reference family name and whether the measure drew a Latin 'H', of
# each family with a plain "Serif" or "Sans" in its name.
named = {}
for row in rows:
    label = labels.get(row["family"])
    if label is None:
        unlabelled.add(row["family"])
    measured_class = row["class"]
    families[row["family"]].append(measured_class)
    ref = reference(row["file"], int(row["index"]))
    if ref is None:
        unread += 1
    else:
        mono = ref["monospace"]
        if mono is not None:
            expected = mono and label != "symbol"
            scores["monospace"].add(expected, row["monospace"] == "1")
            if expected != (row["monospace"] == "1"):
                misses["monospace"].add(row["family"])
        scores["italic"].add(ref["italic"], row["italic"] == "1")
        if ref["italic"] != (row["italic"] == "1"):
            misses["italic"].add(row["family"])
        if ref["serif"] and label == "text":
            measured_serif = measured_class in ("serif", "slab")
            measured_sans = measured_class == "sans"
            scores["serif (by name)"].add(ref["serif"] == "serif", measured_serif)
            scores["sans (by name)"].add(ref["serif"] == "sans", measured_sans)
            # Split by whether the measure drew a Latin 'H' (its cap height).
            latin = "with Latin H" if float(row["cap_height"]) > 0 else "without"
            scores["serif vs sans, " + latin].add(ref["serif"] == "serif", measured_serif)
            named.setdefault(row["family"], (ref["serif"], latin))
            if (ref["serif"] == "serif") != measured_serif or (ref["serif"] == "sans") != measured_sans:
                misses["serif or sans"].add(row["family"])
    if label is not None:
        for kind in ("script", "display", "symbol"):
            scores[kind + " (by eye)"].add(label == kind, measured_class == kind)
            if (label == kind) != (measured_class == kind):
                misses[kind].add(row["family"])

family_scores = collections.defaultdict(Score)
for family, classes in families.items():
    label = labels.get(family)
    if label is None:
        continue
    measured = collections.Counter(classes).most_common(1)[0][0]
    for kind in ("script", "display", "symbol"):
        family_scores[kind].add(label == kind, measured == kind)

print("%d faces, %d of them not readable by fontTools as sfnt (Type 1), %d families unlabelled" % (
    len(rows), unread, len(unlabelled)))
print("by face:")
for what in ("monospace", "italic", "serif (by name)", "sans (by name)", "serif vs sans, with Latin H",
             "serif vs sans, without", "script (by eye)", "display (by eye)", "symbol (by eye)"):
    print("  " + scores[what].line(what))
for family, (serif, latin) in named.items():
    measured = collections.Counter(families[family]).most_common(1)[0][0]
    for what in ("serif vs sans", "serif vs sans, " + latin):
        family_scores[what].add(serif == "serif", measured in ("serif", "slab"))
        if what == "serif vs sans" and (serif == "serif") != (measured in ("serif", "slab")):
            misses["serif or sans (family)"].add(family)
print("by family (the class most of its faces have):")
for kind in ("serif vs sans", "serif vs sans, with Latin H", "serif vs sans, without", "script", "display",
             "symbol"):
    print("  " + family_scores[kind].line(kind, "families"))
non_text = Score()
for family, classes in families.items():
    label = labels.get(family)
    if label is None:
        continue
    measured = collections.Counter(classes).most_common(1)[0][0]
    if label != "text" or measured in ("script", "display", "symbol"):
        non_text.add(label != "text", measured == label)
# Precision and recall of the three together, each family right only in
# its own class.
print("  " + non_text.line("any of the three", "families"))
if "-v" in sys.argv:
    for what, families_missed in sorted(misses.items()):
        print("%s wrong for: %s" % (what, ", ".join(sorted(families_missed))))
