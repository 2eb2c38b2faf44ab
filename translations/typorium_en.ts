<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DetailsForm</name>
    <message numerus="yes">
        <source>%n faces</source>
        <translation>
            <numerusform>%n face</numerusform>
            <numerusform>%n faces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KindFiltersWindow</name>
    <message numerus="yes">
        <source>%1 of %Ln fonts shown.</source>
        <translation>
            <numerusform>%1 of %Ln font shown.</numerusform>
            <numerusform>%1 of %Ln fonts shown.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln fonts shown.</source>
        <translation>
            <numerusform>All %Ln font shown.</numerusform>
            <numerusform>All %Ln fonts shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFilters</name>
    <message numerus="yes">
        <source>%1 — %2 of %Ln fonts: %3</source>
        <extracomment>The window&apos;s title while the list is filtered: &quot;Typorium — 212 of 2,410 fonts: Serif, Monospace&quot;, %1 the program&apos;s name, %2 the fonts shown, %3 the filters&apos; names.</extracomment>
        <translation>
            <numerusform>%1 — %2 of %Ln font: %3</numerusform>
            <numerusform>%1 — %2 of %Ln fonts: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpecimenSheet</name>
    <message numerus="yes">
        <source>%n specimens at %1 pt would make a picture %2 pixels high, more than the %3 one can have; save them as a PDF</source>
        <extracomment>%n specimens at a size of %1 points; %2 and %3 are numbers of pixels.</extracomment>
        <translation>
            <numerusform>%n specimen at %1 pt would make a picture %2 pixels high, more than the %3 one can have; save it as a PDF</numerusform>
            <numerusform>%n specimens at %1 pt would make a picture %2 pixels high, more than the %3 one can have; save them as a PDF</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpecimenTips</name>
    <message numerus="yes">
        <source>Lacks %n characters: %1</source>
        <extracomment>A specimen&apos;s tooltip, under the family&apos;s name: the characters of the sample that its font lacks, the first of them named after the colon.</extracomment>
        <translation>
            <numerusform>Lacks %n character: %1</numerusform>
            <numerusform>Lacks %n characters: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lacks the features %1</source>
        <extracomment>The OpenType features chosen for the specimens that its face lacks, by their tags: &quot;Lacks the features smcp, onum&quot;.</extracomment>
        <translation>
            <numerusform>Lacks the feature %1</numerusform>
            <numerusform>Lacks the features %1</numerusform>
        </translation>
    </message>
</context>
</TS>
