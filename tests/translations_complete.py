#!/usr/bin/python3
"""Fails when a shipped translation is behind the sources or unfinished.

Runs lupdate over the sources into copies of the shipped .ts files: a copy
that comes out otherwise than its file means a string of the sources is
missing from it (or the file holds one the sources no longer have). Then
every entry must be translated, each plural form given, and a translation
must keep its source's placeholders (%1, %n) and its one mnemonic, or the
value or the shortcut would be lost in that language.

usage: translations_complete.py LUPDATE SOURCE_DIR SOURCES_LIST TS_FILE...
SOURCES_LIST names the program's sources, one a line, as CMake lists them.
The English file takes only the plural forms, as the build makes it.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?\d+|n|Ln)")


def mnemonics(text):
    return len(re.findall(r"&(?!&)\w", text.replace("&&", "")))


def problems_of(ts_file):
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{os.path.basename(ts_file)}: {name}: {source!r}"
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where}: not translated")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") == "yes":
                if not forms or any(not form for form in forms):
                    found.append(f"{where}: a plural form is missing")
            elif not (translation.text or ""):
                found.append(f"{where}: empty")
            for text in forms or [translation.text or ""]:
                wanted = sorted(set(PLACEHOLDER.findall(source)) - {"%n", "%Ln"})
                if sorted(set(PLACEHOLDER.findall(text)) - {"%n", "%Ln"}) != wanted:
                    found.append(f"{where}: {text!r} does not keep the placeholders {wanted}")
                if mnemonics(source) != mnemonics(text):
                    found.append(f"{where}: {text!r} does not keep one mnemonic")
    return found


def main():
    lupdate, source_dir, sources_list = sys.argv[1:4]
    ts_files = sys.argv[4:]
    with open(sources_list, encoding="utf-8") as listed:
        named = [os.path.join(source_dir, line.strip()) for line in listed]
    sources = sorted({path for path in named if path.endswith((".cpp", ".h")) and os.path.isfile(path)})
    if not sources:
        print(f"no sources in {sources_list}")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            # With the include path, as the build's own lupdate runs, so that a
            # class in a namespace gives the same context.
            options = ["-locations", "none", "-no-obsolete", "-silent", "-I", source_dir]
            if os.path.basename(ts_file) == "typorium_en.ts":
                options.append("-pluralonly")
            subprocess.run([lupdate, *options, *sources, "-ts", copy], check=True)
            with open(ts_file, encoding="utf-8") as shipped, open(copy, encoding="utf-8") as updated:
                if shipped.read() != updated.read():
                    problems.append(f"{os.path.basename(ts_file)}: behind the sources; "
                                    "run `cmake --build build --target update_translations` and translate")
            problems += problems_of(copy)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
