#pragma once

#include <QStringList>

class Typorium;

// Every way in which the main window's specimens, as the last layout left
// them, break the layout rules: none when they follow them. The tests, the
// font-set probe and the fuzzers judge a window's state by this.
QStringList specimenRuleBreaks(const Typorium &window);
