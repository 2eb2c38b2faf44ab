#pragma once

// fontconfig's FcFontMatch, answered from the faces of one font file when
// the pattern names that file.
//
// Why: for every font engine it makes, Qt asks FcFontMatch for the engine's
// rendering settings (hinting, antialiasing, subpixel order) with a pattern
// that names the engine's own font file, and fontconfig scores every
// installed face against it. With thousands of faces that cost more than
// everything else the engine does (1.85 ms a call with 3,400 faces, 0.04 ms
// answered here). But the file is fontconfig's most significant match
// criterion and the scores are compared most significant first, so a face
// of that very file always beats a face of any other file: the best match
// among the faces of the file (and any face without a file, which ties on
// it) is the best match among all of them, and FcFontSetMatch over just
// those, in their original order, returns exactly what FcFontMatch would.
// Every other pattern goes to fontconfig's own FcFontMatch.
//
// What it costs: it takes the place of fontconfig's definition by ELF
// symbol interposition, so it is Linux (ELF) only. fontconfig_match.cpp is
// compiled into each program that links the core and exported from it
// (the linker's --dynamic-list, fontconfig_match.symbols; see
// CMakeLists.txt), and fontconfig's own definition is found with
// dlsym(RTLD_NEXT). An index of the faces by file is kept for each font set
// and rebuilt when fontconfig's configuration or its sets change.

#include <fontconfig/fontconfig.h>

extern "C" FcPattern *FcFontMatch(FcConfig *config, FcPattern *pattern, FcResult *result);
