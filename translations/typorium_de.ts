<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <comment>the window&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The program&apos;s version number, in a box only a few characters wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows all system fonts with a user given text string at a user given font size for quick lookup.</source>
        <extracomment>In a box of fixed size that has room for two short lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click, or press Enter, to open the project page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterBlocks</name>
    <message>
        <source>No Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A Unicode block&apos;s name, then how many of its characters the face has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>A Unicode block&apos;s name, how many of its characters the face has, and how many the block assigns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Fac&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A code point (U+0416, 0x416, 416) or part of a name; Enter or F3 finds the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code point or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a character to copy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters of %1 %2</source>
        <extracomment>The family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fontconfig gives no character of this face.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No character of this face matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 (%2).</source>
        <extracomment>The character&apos;s code point and name, then the character itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsForm</name>
    <message>
        <source>Not measured yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a fact&apos;s caption, before its value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a fact, then the face&apos;s style name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fontconfig lists no face of this family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n faces</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — Typorium</source>
        <extracomment>The family&apos;s name, then the program&apos;s, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the family is, measured or as you set it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages (%1):</source>
        <extracomment>%1 is the number of languages that the family covers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages that fontconfig says the family covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Similar Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;aces</source>
        <comment>tab</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Waterfall</source>
        <comment>tab</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <comment>tab</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample text in %1 %2</source>
        <extracomment>The family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the folder of %1 in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <comment>a face&apos;s count of characters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fac&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterfall of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features and axes of the waterfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample is not drawn from this face but from another that Qt picks for its family and style name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt cannot draw this face.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop did not open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop has no file manager that would open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceFacts</name>
    <message>
        <source>FreeType error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before its %1 table does</source>
        <extracomment>%1 is a table&apos;s tag, as the file names it: &quot;glyf&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, variable</source>
        <extracomment>fontconfig&apos;s name of the file&apos;s format (&quot;TrueType&quot;), then that the face is variable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fontconfig names no file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactWords</name>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <extracomment>A value of fontconfig&apos;s between two named ones: &quot;between Regular and Medium&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A named value with its number: &quot;Bold (700)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 (%3–%4)</source>
        <extracomment>A range of values by their names, then their numbers: &quot;Thin to Black (100–900)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>it is neither a file, a FIFO nor a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a FIFO or a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <extracomment>The lock file&apos;s path, then why it cannot be made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3 on %4)</source>
        <extracomment>The lock file&apos;s path, the program that holds it, its process ID and its host.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindWords</name>
    <message>
        <source>Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slab Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script and Handwriting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display and Decorative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols and Icons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindsCache</name>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindsIndex</name>
    <message>
        <source>The fonts&apos; kinds could not be measured: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fonts&apos; kinds could not be measured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenTypeNames</name>
    <message>
        <source>Access All Alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petite Capitals from Capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitals to Small Capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual Alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case-Sensitive Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyph Composition and Decomposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual Ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capital Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual Swash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursive Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discretionary Ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical Ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolated Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lining Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localized Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medial Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark to Mark Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Annotation Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old-Style Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petite Capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional Widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Contextual Alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Variation Alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylistic Alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific Inferiors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabular Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slashed Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylistic Set %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Variant %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>%1 (%2)</source>
        <comment>feature</comment>
        <extracomment>A feature&apos;s name, then its tag: &quot;Small Capitals (smcp)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenType Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the CSS that sets these features and axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family has no OpenType features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <comment>axis</comment>
        <extracomment>An axis&apos;s name, then its tag: &quot;Weight (wght):&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2, default %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <comment>the axes&apos; default values</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face is not variable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Waterfall</name>
    <message>
        <source>%1 pt</source>
        <comment>a size in points</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample at %1</source>
        <comment>a size: The sample at 12 pt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 %3</source>
        <extracomment>The sample text, the family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>font_kinds::KindCorrections</name>
    <message>
        <source>the kind of &quot;%1&quot; was not saved: %2</source>
        <extracomment>A family&apos;s name, then why its kind was not saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept on a line of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <comment>a folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kind corrections are unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>font_kinds::SavedFilters</name>
    <message>
        <source>&quot;%1&quot; cannot be a saved set&apos;s name: it must be one line, and not begin or end with a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filters were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filters &quot;%1&quot; were not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filters &quot;%1&quot; were not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What was not done, then why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <comment>a folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved filters are unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
