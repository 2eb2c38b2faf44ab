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
</TS>
