<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <comment>the window&apos;s title</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The program&apos;s version number, in a box only a few characters wide.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Shows all system fonts with a user given text string at a user given font size for quick lookup.</source>
        <extracomment>In a box of fixed size that has room for two short lines.</extracomment>
        <translation>Zeigt alle Systemschriften mit eigenem Text in eigener Größe zum schnellen Nachschlagen.</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Projektseite</translation>
    </message>
    <message>
        <source>Double-click, or press Enter, to open the project page</source>
        <translation>Doppelklicken oder Eingabetaste drücken, um die Projektseite zu öffnen</translation>
    </message>
</context>
<context>
    <name>CharacterBlocks</name>
    <message>
        <source>No Block</source>
        <translation>Kein Block</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A Unicode block&apos;s name, then how many of its characters the face has.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>A Unicode block&apos;s name, how many of its characters the face has, and how many the block assigns.</extracomment>
        <translation>%1: %2 von %3</translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Fac&amp;e:</source>
        <translation>Sch&amp;nitt:</translation>
    </message>
    <message>
        <source>Find a character</source>
        <translation>Zeichen suchen</translation>
    </message>
    <message>
        <source>A code point (U+0416, 0x416, 416) or part of a name; Enter or F3 finds the next</source>
        <translation>Ein Codepunkt (U+0416, 0x416, 416) oder ein Teil des Namens; Eingabetaste oder F3 sucht das nächste</translation>
    </message>
    <message>
        <source>Code point or name</source>
        <translation>Codepunkt oder Name</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Characters of %1</source>
        <translation>Zeichen von %1</translation>
    </message>
    <message>
        <source>Click a character to copy it.</source>
        <translation>Zum Kopieren auf ein Zeichen klicken.</translation>
    </message>
    <message>
        <source>Characters of %1 %2</source>
        <extracomment>The family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation>Zeichen von %1 %2</translation>
    </message>
    <message>
        <source>fontconfig gives no character of this face.</source>
        <translation>fontconfig liefert kein Zeichen dieses Schnitts.</translation>
    </message>
    <message>
        <source>No character of this face matches “%1”.</source>
        <translation>Kein Zeichen dieses Schnitts passt zu „%1“.</translation>
    </message>
    <message>
        <source>Copied %1 (%2).</source>
        <extracomment>The character&apos;s code point and name, then the character itself.</extracomment>
        <translation>%1 (%2) kopiert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows every installed font family with your own sample text at the size you pick.</source>
        <extracomment>The first line of --help, under the usage line.</extracomment>
        <translation>Zeigt jede installierte Schriftfamilie mit eigenem Mustertext in der gewählten Größe.</translation>
    </message>
    <message>
        <source>With --export-sheet it writes a specimen sheet instead, and with --list it prints the families&apos; names,
one a line; neither needs a display. Each holds every listed family in the list&apos;s order, or each
--family in the order given and, with --starred, each starred family in the list&apos;s order. A family
that is not installed is named on stderr and left out. --class, --weight, --width, --monospace,
--has-italic, --variable, --colour, --script, --has-feature and --covers keep only the families that
are so: any of the classes given, a face of any of the weights given and of any of the widths
given, every other kind given, as corrected in ~/.config/typorium/kind-corrections.txt. With
--list, --similar-to lists, of those, the 20 most like a family in shape, most alike first. What
each face is, is measured once and kept in ~/.cache/typorium/font-kinds ($XDG_CACHE_HOME when set);
a face added or changed is measured again.</source>
        <extracomment>A paragraph of --help; its lines are broken by hand at no more than 102 characters, as the translation&apos;s must be. The option names (--list) and paths stay as they are.</extracomment>
        <translation>Mit --export-sheet wird stattdessen ein Musterblatt geschrieben, mit --list werden die Namen der
Familien ausgegeben, einer pro Zeile; beides braucht keine Anzeige. Beide enthalten alle Familien
der Liste in deren Reihenfolge oder jede --family in der angegebenen Reihenfolge und, mit --starred,
jede mit Stern markierte Familie in der Reihenfolge der Liste. Eine nicht installierte Familie wird
auf stderr genannt und ausgelassen. --class, --weight, --width, --monospace, --has-italic,
--variable, --colour, --script, --has-feature und --covers behalten nur die Familien, auf die das
zutrifft: eine der angegebenen Klassen, ein Schnitt einer der angegebenen Stärken und einer der
angegebenen Breiten, jede andere angegebene Art, wie in ~/.config/typorium/kind-corrections.txt
korrigiert. Mit --list listet --similar-to von diesen die 20 auf, die einer Familie in der Form am
ähnlichsten sind, die ähnlichste zuerst. Was jeder Schnitt ist, wird einmal ermittelt und in
~/.cache/typorium/font-kinds abgelegt ($XDG_CACHE_HOME, wenn gesetzt); ein hinzugefügter oder
geänderter Schnitt wird erneut ermittelt.</translation>
    </message>
    <message>
        <source>Exit status: 0 written or listed; 1 not written or nothing listed (no family left, the stars cannot
be read, --similar-to&apos;s family is not installed, or the file cannot be written: a file already
there is left as it was); 2 a refused option (the size, the file&apos;s suffix or --format, a file name
that is not UTF-8, a class, weight, width or script it does not know, a malformed --has-feature tag,
--features or --variations, an option or a word it does not know).</source>
        <extracomment>A paragraph of --help; its lines are broken by hand at no more than 102 characters, as the translation&apos;s must be. The option names (--size) stay as they are.</extracomment>
        <translation>Exit-Status: 0 geschrieben oder aufgelistet; 1 nicht geschrieben oder nichts aufgelistet (keine
Familie übrig, die Sterne können nicht gelesen werden, die Familie von --similar-to ist nicht
installiert oder die Datei kann nicht geschrieben werden: eine bereits vorhandene Datei bleibt, wie
sie war); 2 eine abgelehnte Option (die Größe, die Dateiendung oder --format, ein Dateiname, der
kein UTF-8 ist, eine unbekannte Klasse, Stärke, Breite oder ein unbekanntes Schriftsystem, ein
fehlerhaftes Tag für --has-feature, --features oder --variations, eine unbekannte Option oder ein
unbekanntes Wort).</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin to open (xcb, wayland, offscreen, ...).</source>
        <translation>Zu ladendes Qt-Plattform-Plugin (xcb, wayland, offscreen, ...).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Write &quot;painted&quot; once the window has been painted in full, and quit (for timing).</source>
        <extracomment>&quot;painted&quot; is the word written, which stays as it is.</extracomment>
        <translation>„painted“ ausgeben, sobald das Fenster vollständig gezeichnet ist, und beenden (zur Zeitmessung).</translation>
    </message>
    <message>
        <source>Write a specimen sheet to &lt;file&gt;, a PDF or a PNG picture by its suffix, and open no window.</source>
        <extracomment>&lt;file&gt; is the option&apos;s value as the help shows it.</extracomment>
        <translation>Ein Musterblatt in &lt;Datei&gt; schreiben, je nach Endung als PDF oder PNG-Bild, und kein Fenster öffnen.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The sheet&apos;s format, for a file whose name has no suffix (/dev/stdout, a FIFO): pdf or png.</source>
        <translation>Das Format des Musterblatts für eine Datei, deren Name keine Endung hat (/dev/stdout, ein FIFO): pdf oder png.</translation>
    </message>
    <message>
        <source>The sheet&apos;s sample text (default: Font Text).</source>
        <extracomment>&quot;Font Text&quot; is the sample&apos;s own text, which stays as it is.</extracomment>
        <translation>Der Mustertext des Musterblatts (Standard: Font Text).</translation>
    </message>
    <message>
        <source>text</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>The sheet&apos;s size in points, read as the size box reads a typed one: 2.5 is 2, 0 is 1; at most 1000 (default: 24).</source>
        <translation>Die Größe des Musterblatts in Punkt, gelesen wie eine im Größenfeld eingegebene: 2.5 wird 2, 0 wird 1; höchstens 1000 (Standard: 24).</translation>
    </message>
    <message>
        <source>points</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>A family to put on the sheet or the list; give it again for each one more.</source>
        <translation>Eine Familie für das Musterblatt oder die Liste; für jede weitere erneut angeben.</translation>
    </message>
    <message>
        <source>Put the starred families on the sheet or the list (those of ~/.config/typorium/starred.txt).</source>
        <translation>Die mit Stern markierten Familien auf das Musterblatt oder in die Liste aufnehmen (die aus ~/.config/typorium/starred.txt).</translation>
    </message>
    <message>
        <source>Print the families&apos; names, one a line, in the list&apos;s order, and open no window.</source>
        <translation>Die Namen der Familien ausgeben, einen pro Zeile, in der Reihenfolge der Liste, und kein Fenster öffnen.</translation>
    </message>
    <message>
        <source>Only families of this class; give it again for any of several: %1.</source>
        <extracomment>%1 is the classes&apos; names, which stay as the option takes them.</extracomment>
        <translation>Nur Familien dieser Klasse; für eine von mehreren erneut angeben: %1.</translation>
    </message>
    <message>
        <source>class</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Only families with a face of this weight, each face taken at the nearest of these; give it again for any of several: %1.</source>
        <extracomment>%1 is the weights&apos; names, which stay as the option takes them.</extracomment>
        <translation>Nur Familien mit einem Schnitt dieser Stärke, jeder Schnitt der nächstliegenden davon zugeordnet; für eine von mehreren erneut angeben: %1.</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Only families with a face of this width, each face taken at the nearest of these; give it again for any of several: %1.</source>
        <extracomment>%1 is the widths&apos; names, which stay as the option takes them.</extracomment>
        <translation>Nur Familien mit einem Schnitt dieser Breite, jeder Schnitt der nächstliegenden davon zugeordnet; für eine von mehreren erneut angeben: %1.</translation>
    </message>
    <message>
        <source>width</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Only families whose regular face is monospaced.</source>
        <translation>Nur Familien, deren normaler Schnitt eine feste Zeichenbreite hat.</translation>
    </message>
    <message>
        <source>Only families with an italic or oblique face.</source>
        <translation>Nur Familien mit einem kursiven oder schrägen Schnitt.</translation>
    </message>
    <message>
        <source>Only families with a variable face.</source>
        <translation>Nur Familien mit einem variablen Schnitt.</translation>
    </message>
    <message>
        <source>Only families with a colour face.</source>
        <translation>Nur Familien mit einem farbigen Schnitt.</translation>
    </message>
    <message>
        <source>Only families whose regular face has the script&apos;s letters, named in English or by its ISO 15924 code (Cyrillic or Cyrl); give it again for all of several.</source>
        <translation>Nur Familien, deren normaler Schnitt die Buchstaben des Schriftsystems hat, auf Englisch benannt oder mit seinem Code nach ISO 15924 (Cyrillic oder Cyrl); für alle von mehreren erneut angeben.</translation>
    </message>
    <message>
        <source>Only families whose regular face has the OpenType feature, by its tag of 1 to 4 printable ASCII characters (smcp, onum, ss01), in its GSUB or GPOS table; give it again for all of several.</source>
        <translation>Nur Familien, deren normaler Schnitt die OpenType-Funktion in seiner GSUB- oder GPOS-Tabelle hat, angegeben mit ihrem Tag aus 1 bis 4 druckbaren ASCII-Zeichen (smcp, onum, ss01); für alle von mehreren erneut angeben.</translation>
    </message>
    <message>
        <source>tag</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Only families that have every character of &lt;text&gt;, as &quot;Only Fonts That Can Show This Text&quot; judges it.</source>
        <extracomment>&lt;text&gt; is the option&apos;s value as the help shows it; the quoted name is the window&apos;s check box.</extracomment>
        <translation>Nur Familien, die jedes Zeichen von &lt;Text&gt; haben, wie „Nur Schriften, die diesen Text darstellen können“ es beurteilt.</translation>
    </message>
    <message>
        <source>Narrow the families to one a family, under the first name its faces give (as the list&apos;s One Row a Family).</source>
        <extracomment>&quot;One Row a Family&quot; is the name of the list&apos;s check box.</extracomment>
        <translation>Die Familien auf eine pro Familie beschränken, unter dem ersten Namen, den ihre Schnitte angeben (wie „Eine Zeile pro Familie“ in der Liste).</translation>
    </message>
    <message>
        <source>With --list, the 20 families most like this one in their measured shape, most alike first, itself left out.</source>
        <translation>Mit --list die 20 Familien, die dieser in ihrer ermittelten Form am ähnlichsten sind, die ähnlichste zuerst, sie selbst ausgenommen.</translation>
    </message>
    <message>
        <source>OpenType features to set the sheet&apos;s samples with, comma-separated as hb-shape takes them: smcp,-liga,ss01,cv01=2.</source>
        <translation>OpenType-Funktionen für die Muster des Musterblatts, durch Kommas getrennt, wie hb-shape sie annimmt: smcp,-liga,ss01,cv01=2.</translation>
    </message>
    <message>
        <source>list</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Axis settings for the variable faces on the sheet, comma-separated as hb-shape takes them: wght=300,wdth=80; a face without the axis is left as it is.</source>
        <translation>Achseneinstellungen für die variablen Schnitte auf dem Musterblatt, durch Kommas getrennt, wie hb-shape sie annimmt: wght=300,wdth=80; ein Schnitt ohne die Achse bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>--list and --export-sheet go one at a time</source>
        <translation>--list und --export-sheet schließen einander aus</translation>
    </message>
    <message>
        <source>--similar-to goes with --list</source>
        <translation>--similar-to erfordert --list</translation>
    </message>
    <message>
        <source>--text, --size and --format go with --export-sheet</source>
        <translation>--text, --size und --format erfordern --export-sheet</translation>
    </message>
    <message>
        <source>--features and --variations go with --export-sheet</source>
        <translation>--features und --variations erfordern --export-sheet</translation>
    </message>
    <message>
        <source>--family, --starred, --class, --weight, --width, --monospace, --has-italic, --variable, --colour, --script, --has-feature, --covers and --one-row-a-family go with --export-sheet or --list</source>
        <translation>--family, --starred, --class, --weight, --width, --monospace, --has-italic, --variable, --colour, --script, --has-feature, --covers und --one-row-a-family erfordern --export-sheet oder --list</translation>
    </message>
    <message>
        <source>cannot write %1: its name is not valid UTF-8, and would be written as another</source>
        <extracomment>%1 is the file&apos;s name as given, each byte of it that is not UTF-8 written as a hexadecimal escape.</extracomment>
        <translation>%1 kann nicht geschrieben werden: Der Name ist kein gültiges UTF-8 und würde als ein anderer geschrieben</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is the option as given, without its dashes.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no option: a family whose name has spaces goes in quotes</source>
        <extracomment>%1 is the word as given.</extracomment>
        <translation>„%1“ ist keine Option: Ein Familienname mit Leerzeichen gehört in Anführungszeichen</translation>
    </message>
    <message>
        <source>--class &quot;%1&quot; is no class: give %2</source>
        <extracomment>%1 is the word as given; %2 the classes&apos; names, which stay as the option takes them.</extracomment>
        <translation>--class „%1“ ist keine Klasse: %2 angeben</translation>
    </message>
    <message>
        <source>--weight &quot;%1&quot; is no weight: give %2</source>
        <extracomment>%1 is the word as given; %2 the weights&apos; names, which stay as the option takes them.</extracomment>
        <translation>--weight „%1“ ist keine Stärke: %2 angeben</translation>
    </message>
    <message>
        <source>--width &quot;%1&quot; is no width: give %2</source>
        <extracomment>%1 is the word as given; %2 the widths&apos; names, which stay as the option takes them.</extracomment>
        <translation>--width „%1“ ist keine Breite: %2 angeben</translation>
    </message>
    <message>
        <source>--script &quot;%1&quot; is no script: give its English name or its ISO 15924 code, as Cyrillic or Cyrl</source>
        <translation>--script „%1“ ist kein Schriftsystem: den englischen Namen oder den Code nach ISO 15924 angeben, etwa Cyrillic oder Cyrl</translation>
    </message>
    <message>
        <source>--has-feature &quot;%1&quot; is no feature tag: give 1 to 4 printable ASCII characters, as smcp or ss01</source>
        <translation>--has-feature „%1“ ist kein Funktions-Tag: 1 bis 4 druckbare ASCII-Zeichen angeben, etwa smcp oder ss01</translation>
    </message>
</context>
<context>
    <name>DetailsForm</name>
    <message>
        <source>Not measured yet</source>
        <translation>Noch nicht ermittelt</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a fact&apos;s caption, before its value</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a fact, then the face&apos;s style name</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>fontconfig lists no face of this family.</source>
        <translation>fontconfig führt keinen Schnitt dieser Familie auf.</translation>
    </message>
    <message numerus="yes">
        <source>%n faces</source>
        <translation>
            <numerusform>%n Schnitt</numerusform>
            <numerusform>%n Schnitte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — Typorium</source>
        <extracomment>The family&apos;s name, then the program&apos;s, which stays as it is.</extracomment>
        <translation>%1 — Typorium</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>What the family is, measured or as you set it</source>
        <translation>Art der Familie, ermittelt oder von Ihnen festgelegt</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Languages (%1):</source>
        <extracomment>%1 is the number of languages that the family covers.</extracomment>
        <translation>Sprachen (%1):</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Languages that fontconfig says the family covers</source>
        <translation>Sprachen, die die Familie laut fontconfig abdeckt</translation>
    </message>
    <message>
        <source>Show &amp;Similar Fonts</source>
        <translation>Ä&amp;hnliche Schriften anzeigen</translation>
    </message>
    <message>
        <source>Faces of %1</source>
        <translation>Schnitte von %1</translation>
    </message>
    <message>
        <source>Views of %1</source>
        <translation>Ansichten von %1</translation>
    </message>
    <message>
        <source>F&amp;aces</source>
        <comment>tab</comment>
        <translation>&amp;Schnitte</translation>
    </message>
    <message>
        <source>&amp;Waterfall</source>
        <comment>tab</comment>
        <translation>&amp;Wasserfall</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <comment>tab</comment>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>The sample text in %1 %2</source>
        <extracomment>The family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation>Der Mustertext in %1 %2</translation>
    </message>
    <message>
        <source>Cannot be opened</source>
        <translation>Kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Schriftgießerei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Shows the folder of %1 in the file manager</source>
        <translation>Zeigt den Ordner von %1 in der Dateiverwaltung</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Licence URL</source>
        <translation>Lizenz-URL</translation>
    </message>
    <message>
        <source>Characters</source>
        <comment>a face&apos;s count of characters</comment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Fac&amp;e:</source>
        <translation>Sch&amp;nitt:</translation>
    </message>
    <message>
        <source>Waterfall of %1</source>
        <translation>Wasserfall von %1</translation>
    </message>
    <message>
        <source>Features and axes of the waterfall</source>
        <translation>Funktionen und Achsen des Wasserfalls</translation>
    </message>
    <message>
        <source>the folder %1 is not there</source>
        <translation>der Ordner %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>It is not there any more.</source>
        <translation>Er ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>the desktop did not open %1</source>
        <translation>die Arbeitsumgebung hat %1 nicht geöffnet</translation>
    </message>
    <message>
        <source>The desktop has no file manager that would open it.</source>
        <translation>Die Arbeitsumgebung hat keine Dateiverwaltung, die ihn öffnen könnte.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&amp;Copy Sample</source>
        <translation>Muster &amp;kopieren</translation>
    </message>
    <message>
        <source>%1 (%2, instance %3)</source>
        <translation>%1 (%2, Instanz %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a face and its file</comment>
        <extracomment>A face&apos;s style, then its file&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open a display (is DISPLAY or WAYLAND_DISPLAY set to a running one?)</source>
        <translation>Anzeige kann nicht geöffnet werden (verweist DISPLAY oder WAYLAND_DISPLAY auf eine laufende?)</translation>
    </message>
    <message>
        <source>no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige zum Öffnen: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>FaceFacts</name>
    <message>
        <source>FreeType error %1</source>
        <translation>FreeType-Fehler %1</translation>
    </message>
    <message>
        <source>the file ends before its %1 table does</source>
        <extracomment>%1 is a table&apos;s tag, as the file names it: &quot;glyf&quot;.</extracomment>
        <translation>die Datei endet vor dem Ende ihrer Tabelle %1</translation>
    </message>
    <message>
        <source>%1, variable</source>
        <extracomment>fontconfig&apos;s name of the file&apos;s format (&quot;TrueType&quot;), then that the face is variable.</extracomment>
        <translation>%1, variabel</translation>
    </message>
    <message>
        <source>fontconfig names no file</source>
        <translation>fontconfig nennt keine Datei</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>%1 (variable)</source>
        <translation>%1 (variabel)</translation>
    </message>
</context>
<context>
    <name>FactWords</name>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Extraleicht</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Semi Light</source>
        <translation>Halbleicht</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Semi Bold</source>
        <translation>Halbfett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Extrafett</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Extra Black</source>
        <translation>Extraschwarz</translation>
    </message>
    <message>
        <source>Ultra Condensed</source>
        <translation>Ultraschmal</translation>
    </message>
    <message>
        <source>Extra Condensed</source>
        <translation>Extraschmal</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Semi Condensed</source>
        <translation>Halbschmal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Semi Expanded</source>
        <translation>Halbbreit</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Extra Expanded</source>
        <translation>Extrabreit</translation>
    </message>
    <message>
        <source>Ultra Expanded</source>
        <translation>Ultrabreit</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Schräg</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <extracomment>A value of fontconfig&apos;s between two named ones: &quot;between Regular and Medium&quot;.</extracomment>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A named value with its number: &quot;Bold (700)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2 (%3–%4)</source>
        <extracomment>A range of values by their names, then their numbers: &quot;Thin to Black (100–900)&quot;.</extracomment>
        <translation>%1 bis %2 (%3–%4)</translation>
    </message>
</context>
<context>
    <name>FamilyChoice</name>
    <message>
        <source>no installed font family is named &quot;%1&quot;; it is left out</source>
        <extracomment>%1 is a family&apos;s name as given on the command line.</extracomment>
        <translation>keine installierte Schriftfamilie heißt „%1“; sie wird ausgelassen</translation>
    </message>
    <message>
        <source>the starred family &quot;%1&quot; is not installed; it is left out</source>
        <translation>die mit Stern markierte Familie „%1“ ist nicht installiert; sie wird ausgelassen</translation>
    </message>
    <message>
        <source>the fonts&apos; kinds cannot be kept in %1: %2</source>
        <extracomment>%1 is the cache&apos;s path; %2 why, in a few words.</extracomment>
        <translation>die Arten der Schriften können nicht in %1 abgelegt werden: %2</translation>
    </message>
    <message>
        <source>the fonts&apos; kinds are as measured: %1</source>
        <extracomment>%1 is why the corrections&apos; file cannot be read, a sentence that names it.</extracomment>
        <translation>es gelten die ermittelten Arten der Schriften: %1</translation>
    </message>
    <message>
        <source>no installed font family is named &quot;%1&quot;</source>
        <translation>keine installierte Schriftfamilie heißt „%1“</translation>
    </message>
</context>
<context>
    <name>FamilyRows</name>
    <message>
        <source>One &amp;Row a Family</source>
        <translation>Eine &amp;Zeile pro Familie</translation>
    </message>
    <message>
        <source>One Row a Family is not kept for the next start: %1</source>
        <translation>„Eine Zeile pro Familie“ bleibt für den nächsten Start nicht erhalten: %1</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>No font matches</source>
        <translation>Keine passende Schrift</translation>
    </message>
    <message>
        <source>Find a font</source>
        <translation>Schrift suchen</translation>
    </message>
    <message>
        <source>Find a font by any part of its name</source>
        <translation>Schrift nach einem beliebigen Teil ihres Namens suchen</translation>
    </message>
</context>
<context>
    <name>FontMenus</name>
    <message>
        <source>&amp;Copy Font Name</source>
        <translation>Schriftnamen &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;as CSS</source>
        <translation>Als &amp;CSS kopieren</translation>
    </message>
    <message>
        <source>&amp;Select in List</source>
        <translation>In der Liste aus&amp;wählen</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>it is neither a file, a FIFO nor a character device</source>
        <translation>es ist weder eine Datei noch ein FIFO noch ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>it is a FIFO or a device, not a file</source>
        <translation>es ist ein FIFO oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>sie konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <extracomment>The lock file&apos;s path, then why it cannot be made.</extracomment>
        <translation>die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3 on %4)</source>
        <extracomment>The lock file&apos;s path, the program that holds it, its process ID and its host.</extracomment>
        <translation>%1 ist von %2 belegt (Prozess %3 auf %4)</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 ist von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be read.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <comment>a folder</comment>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be written.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>KindFiltersWindow</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A filter&apos;s choice with how many fonts it would keep: &quot;Serif (212)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Font Kinds — %1</source>
        <extracomment>The panel&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Schriftarten — %1</translation>
    </message>
    <message>
        <source>Class (any of)</source>
        <translation>Klasse (mindestens eine)</translation>
    </message>
    <message>
        <source>Kind (all of)</source>
        <translation>Art (alle)</translation>
    </message>
    <message>
        <source>Weight (any of)</source>
        <translation>Stärke (mindestens eine)</translation>
    </message>
    <message>
        <source>Width (any of)</source>
        <translation>Breite (mindestens eine)</translation>
    </message>
    <message>
        <source>List</source>
        <comment>the panel&apos;s group of the list&apos;s own filters</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Only Fonts That Can Show This Text</source>
        <translation>Nur Schriften, die diesen Text darstellen können</translation>
    </message>
    <message>
        <source>Only Starred Fonts</source>
        <translation>Nur mit Stern markierte Schriften</translation>
    </message>
    <message>
        <source>Scripts (all of)</source>
        <translation>Schriftsysteme (alle)</translation>
    </message>
    <message>
        <source>Find a script</source>
        <translation>Schriftsystem suchen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Schriftsysteme</translation>
    </message>
    <message>
        <source>No font&apos;s scripts are known.</source>
        <translation>Von keiner Schrift sind die Schriftsysteme bekannt.</translation>
    </message>
    <message>
        <source>Has feature (all of)</source>
        <translation>Mit Funktion (alle)</translation>
    </message>
    <message>
        <source>Find a feature</source>
        <translation>Funktion suchen</translation>
    </message>
    <message>
        <source>Has feature</source>
        <translation>Mit Funktion</translation>
    </message>
    <message>
        <source>No font&apos;s features are known.</source>
        <translation>Von keiner Schrift sind die Funktionen bekannt.</translation>
    </message>
    <message>
        <source>Sa&amp;ved filters:</source>
        <translation>&amp;Gespeicherte Filtersätze:</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(keiner gewählt)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern …</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear All Filters</source>
        <translation>Alle Filter &amp;entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Features (every specimen)</source>
        <translation>Funktionen (alle Schriftmuster)</translation>
    </message>
    <message>
        <source>Stylistic set:</source>
        <translation>Stilsatz:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no stylistic set</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Set %1 (%2)</source>
        <extracomment>A stylistic set by its number, then its feature tag: &quot;Set 3 (ss03)&quot;.</extracomment>
        <translation>Satz %1 (%2)</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>Has Italic</source>
        <translation>Mit Kursivschnitt</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbig</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln fonts shown.</source>
        <translation>
            <numerusform>%1 von %Ln Schrift angezeigt.</numerusform>
            <numerusform>%1 von %Ln Schriften angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln fonts shown.</source>
        <translation>
            <numerusform>%Ln Schrift angezeigt.</numerusform>
            <numerusform>Alle %Ln Schriften angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The fonts&apos; kinds are being measured; their choices wait until then.</source>
        <translation>Die Arten der Schriften werden noch ermittelt; bis dahin ist ihre Auswahl nicht möglich.</translation>
    </message>
    <message>
        <source>Saved filters are unavailable: %1</source>
        <translation>Gespeicherte Filtersätze sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Save Filters</source>
        <translation>Filter speichern</translation>
    </message>
    <message>
        <source>Name of these filters (a saved set of the same name is replaced):</source>
        <translation>Name für diese Filter (ein gespeicherter Filtersatz gleichen Namens wird ersetzt):</translation>
    </message>
    <message>
        <source>The filters &quot;%1&quot; could not be saved.</source>
        <translation>Der Filtersatz „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The filters &quot;%1&quot; could not be deleted.</source>
        <translation>Der Filtersatz „%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 axis:</source>
        <translation>Achse %1:</translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation>Achse %1</translation>
    </message>
</context>
<context>
    <name>KindWords</name>
    <message>
        <source>Serif</source>
        <translation>Serifenschrift</translation>
    </message>
    <message>
        <source>Sans Serif</source>
        <translation>Serifenlos</translation>
    </message>
    <message>
        <source>Slab Serif</source>
        <translation>Serifenbetont</translation>
    </message>
    <message>
        <source>Script and Handwriting</source>
        <translation>Schreib- und Handschrift</translation>
    </message>
    <message>
        <source>Display and Decorative</source>
        <translation>Display- und Zierschrift</translation>
    </message>
    <message>
        <source>Symbols and Icons</source>
        <translation>Symbole und Piktogramme</translation>
    </message>
</context>
<context>
    <name>KindsCache</name>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>der zugehörige Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>KindsIndex</name>
    <message>
        <source>The fonts&apos; kinds could not be measured: %1</source>
        <translation>Die Arten der Schriften konnten nicht ermittelt werden: %1</translation>
    </message>
    <message>
        <source>The fonts&apos; kinds could not be measured</source>
        <translation>Die Arten der Schriften konnten nicht ermittelt werden</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no family is left to list</source>
        <translation>es bleibt keine Familie zum Auflisten übrig</translation>
    </message>
</context>
<context>
    <name>ListFilters</name>
    <message>
        <source>&amp;Only Fonts That Can Show This Text</source>
        <translation>&amp;Nur Schriften, die diesen Text darstellen können</translation>
    </message>
    <message>
        <source>Only &amp;Starred Fonts</source>
        <translation>Nur &amp;mit Stern markierte Schriften</translation>
    </message>
    <message>
        <source>Stars are unavailable: %1</source>
        <translation>Sterne sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>C&amp;lear All Filters</source>
        <translation>Alle Filter &amp;entfernen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two choices of one filter, any of which a font may have: &quot;Serif or Script&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>Has Italic</source>
        <translation>Mit Kursivschnitt</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbig</translation>
    </message>
    <message>
        <source>Has %1</source>
        <extracomment>The filter on a feature, by its name: &quot;Has Small Capitals&quot;.</extracomment>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>Can Show This Text</source>
        <translation>Kann diesen Text darstellen</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Mit Stern markiert</translation>
    </message>
    <message>
        <source>Like %1</source>
        <extracomment>The filter that keeps the families most like this one in shape.</extracomment>
        <translation>Ähnlich wie %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 of %Ln fonts: %3</source>
        <extracomment>The window&apos;s title while the list is filtered: &quot;Typorium — 212 of 2,410 fonts: Serif, Monospace&quot;, %1 the program&apos;s name, %2 the fonts shown, %3 the filters&apos; names.</extracomment>
        <translation>
            <numerusform>%1 — %2 von %Ln Schrift: %3</numerusform>
            <numerusform>%1 — %2 von %Ln Schriften: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenTypeNames</name>
    <message>
        <source>Access All Alternates</source>
        <translation>Zugriff auf alle Varianten</translation>
    </message>
    <message>
        <source>Alternative Fractions</source>
        <translation>Alternative Brüche</translation>
    </message>
    <message>
        <source>Petite Capitals from Capitals</source>
        <translation>Versalien zu kleinen Kapitälchen</translation>
    </message>
    <message>
        <source>Capitals to Small Capitals</source>
        <translation>Versalien zu Kapitälchen</translation>
    </message>
    <message>
        <source>Contextual Alternates</source>
        <translation>Kontextbedingte Varianten</translation>
    </message>
    <message>
        <source>Case-Sensitive Forms</source>
        <translation>Versalsensitive Formen</translation>
    </message>
    <message>
        <source>Glyph Composition and Decomposition</source>
        <translation>Glyphenzusammensetzung und -zerlegung</translation>
    </message>
    <message>
        <source>Contextual Ligatures</source>
        <translation>Kontextbedingte Ligaturen</translation>
    </message>
    <message>
        <source>Capital Spacing</source>
        <translation>Versalausgleich</translation>
    </message>
    <message>
        <source>Contextual Swash</source>
        <translation>Kontextbedingte Schwungbuchstaben</translation>
    </message>
    <message>
        <source>Cursive Positioning</source>
        <translation>Kursive Positionierung</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Discretionary Ligatures</source>
        <translation>Bedingte Ligaturen</translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation>Nenner</translation>
    </message>
    <message>
        <source>Expert Forms</source>
        <translation>Expertenformen</translation>
    </message>
    <message>
        <source>Terminal Forms</source>
        <translation>Endformen</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Full Widths</source>
        <translation>Volle Breiten</translation>
    </message>
    <message>
        <source>Historical Forms</source>
        <translation>Historische Formen</translation>
    </message>
    <message>
        <source>Historical Ligatures</source>
        <translation>Historische Ligaturen</translation>
    </message>
    <message>
        <source>Initial Forms</source>
        <translation>Anfangsformen</translation>
    </message>
    <message>
        <source>Isolated Forms</source>
        <translation>Isolierte Formen</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursivformen</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Unterschneidung</translation>
    </message>
    <message>
        <source>Standard Ligatures</source>
        <translation>Standardligaturen</translation>
    </message>
    <message>
        <source>Lining Figures</source>
        <translation>Versalziffern</translation>
    </message>
    <message>
        <source>Localized Forms</source>
        <translation>Lokalisierte Formen</translation>
    </message>
    <message>
        <source>Mark Positioning</source>
        <translation>Positionierung von Diakritika</translation>
    </message>
    <message>
        <source>Medial Forms</source>
        <translation>Mittelformen</translation>
    </message>
    <message>
        <source>Mark to Mark Positioning</source>
        <translation>Positionierung von Diakritika an Diakritika</translation>
    </message>
    <message>
        <source>Alternate Annotation Forms</source>
        <translation>Alternative Anmerkungsformen</translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Old-Style Figures</source>
        <translation>Mediävalziffern</translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation>Ordinalzeichen</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>Ornamente</translation>
    </message>
    <message>
        <source>Petite Capitals</source>
        <translation>Kleine Kapitälchen</translation>
    </message>
    <message>
        <source>Proportional Figures</source>
        <translation>Proportionalziffern</translation>
    </message>
    <message>
        <source>Proportional Widths</source>
        <translation>Proportionale Breiten</translation>
    </message>
    <message>
        <source>Required Contextual Alternates</source>
        <translation>Erforderliche kontextbedingte Varianten</translation>
    </message>
    <message>
        <source>Required Ligatures</source>
        <translation>Erforderliche Ligaturen</translation>
    </message>
    <message>
        <source>Required Variation Alternates</source>
        <translation>Erforderliche Variationsvarianten</translation>
    </message>
    <message>
        <source>Stylistic Alternates</source>
        <translation>Stilistische Varianten</translation>
    </message>
    <message>
        <source>Scientific Inferiors</source>
        <translation>Wissenschaftliche Tiefstellung</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Optische Größe</translation>
    </message>
    <message>
        <source>Small Capitals</source>
        <translation>Kapitälchen</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Schwungbuchstaben</translation>
    </message>
    <message>
        <source>Titling</source>
        <translation>Titelformen</translation>
    </message>
    <message>
        <source>Tabular Figures</source>
        <translation>Tabellenziffern</translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation>Unicase</translation>
    </message>
    <message>
        <source>Slashed Zero</source>
        <translation>Null mit Schrägstrich</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Stylistic Set %1</source>
        <translation>Stilsatz %1</translation>
    </message>
    <message>
        <source>Character Variant %1</source>
        <translation>Zeichenvariante %1</translation>
    </message>
</context>
<context>
    <name>SheetAndCopyActions</name>
    <message>
        <source>Sa&amp;ve Specimens As…</source>
        <translation>Schriftmuster speichern &amp;unter …</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep PDF and (*.pdf) as they are.</extracomment>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>A file dialog&apos;s filter: keep PNG and (*.png) as they are.</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Specimens.pdf</source>
        <extracomment>The file name the save dialog suggests: keep the .pdf.</extracomment>
        <translation>Schriftmuster.pdf</translation>
    </message>
    <message>
        <source>Copy Specimen as &amp;Image</source>
        <translation>Schriftmuster als &amp;Bild kopieren</translation>
    </message>
    <message>
        <source>Save Specimens</source>
        <translation>Schriftmuster speichern</translation>
    </message>
    <message>
        <source>The specimens could not be saved as %1.</source>
        <translation>Die Schriftmuster konnten nicht als %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path; %2 why it is not written, in a few words.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a sheet is a PDF or a PNG file, and its name ends in .pdf or .png, or --format pdf or --format png names it</source>
        <translation>ein Musterblatt ist eine PDF- oder PNG-Datei: Ihr Name endet auf .pdf oder .png, oder --format pdf bzw. --format png gibt das Format an</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot; is no sheet&apos;s format: give pdf or png</source>
        <extracomment>%1 is the word as given.</extracomment>
        <translation>--format „%1“ ist kein Format für Musterblätter: pdf oder png angeben</translation>
    </message>
    <message>
        <source>its suffix names another format than --format %1</source>
        <translation>die Endung nennt ein anderes Format als --format %1</translation>
    </message>
    <message>
        <source>--size &quot;%1&quot; is not a size: give a number of points such as 24 or 10.5</source>
        <translation>--size „%1“ ist keine Größe: eine Punktzahl wie 24 oder 10.5 angeben</translation>
    </message>
    <message>
        <source>--size %1 is not a size the size box can hold: it takes %2 to %3</source>
        <translation>--size %1 passt nicht in das Größenfeld: Es nimmt %2 bis %3 an</translation>
    </message>
    <message>
        <source>--size %1 is too large: specimens are drawn at up to %2 points</source>
        <translation>--size %1 ist zu groß: Schriftmuster werden mit höchstens %2 Punkt dargestellt</translation>
    </message>
    <message>
        <source>--features &quot;%1&quot; is not a list of features: give them as hb-shape takes them, such as smcp,-liga,ss01,cv01=2</source>
        <translation>--features „%1“ ist keine Liste von Funktionen: so angeben, wie hb-shape sie annimmt, etwa smcp,-liga,ss01,cv01=2</translation>
    </message>
    <message>
        <source>--variations &quot;%1&quot; is not a list of axis settings: give them as hb-shape takes them, such as wght=300,wdth=80</source>
        <translation>--variations „%1“ ist keine Liste von Achseneinstellungen: so angeben, wie hb-shape sie annimmt, etwa wght=300,wdth=80</translation>
    </message>
</context>
<context>
    <name>SimilarFontsForm</name>
    <message>
        <source>Similar to %1 — %2</source>
        <extracomment>The window&apos;s title: %1 is a family&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>Ähnlich wie %1 — %2</translation>
    </message>
    <message>
        <source>No family&apos;s shape has been measured to compare with %1.</source>
        <translation>Von keiner Familie wurde die Form ermittelt, um sie mit %1 zu vergleichen.</translation>
    </message>
    <message>
        <source>The families most like %1 in shape, most alike first:</source>
        <translation>Die Familien, die %1 in der Form am ähnlichsten sind, die ähnlichste zuerst:</translation>
    </message>
    <message>
        <source>Show &amp;Only These in the List</source>
        <translation>&amp;Nur diese in der Liste anzeigen</translation>
    </message>
</context>
<context>
    <name>SpecimenNames</name>
    <message>
        <source>&amp;Names on the Wall</source>
        <translation>Namen ü&amp;ber den Schriftmustern</translation>
    </message>
    <message>
        <source>Names on the Wall is not kept for the next start: %1</source>
        <translation>„Namen über den Schriftmustern“ bleibt für den nächsten Start nicht erhalten: %1</translation>
    </message>
</context>
<context>
    <name>SpecimenSheet</name>
    <message>
        <source>%1 (scaled to %2%)</source>
        <extracomment>The caption over a sample drawn smaller than asked: %1 is the family&apos;s name, %2 the percentage of the size it is drawn at.</extracomment>
        <translation>%1 (auf %2 % verkleinert)</translation>
    </message>
    <message>
        <source>Specimens at %1 pt</source>
        <extracomment>The PDF&apos;s title, which its viewer shows; %1 is the samples&apos; size in points.</extracomment>
        <translation>Schriftmuster in %1 pt</translation>
    </message>
    <message>
        <source>the page does not fit its margins</source>
        <translation>die Ränder passen nicht auf die Seite</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>das PDF konnte nicht abgeschlossen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n specimens at %1 pt would make a picture %2 pixels high, more than the %3 one can have; save them as a PDF</source>
        <extracomment>%n specimens at a size of %1 points; %2 and %3 are numbers of pixels.</extracomment>
        <translation>
            <numerusform>%n Schriftmuster in %1 pt ergäbe ein Bild von %2 Pixeln Höhe, mehr als die höchstens möglichen %3; als PDF speichern</numerusform>
            <numerusform>%n Schriftmuster in %1 pt ergäben ein Bild von %2 Pixeln Höhe, mehr als die höchstens möglichen %3; als PDF speichern</numerusform>
        </translation>
    </message>
    <message>
        <source>not enough memory for a picture of %1 x %2 pixels</source>
        <translation>nicht genug Speicher für ein Bild von %1 x %2 Pixeln</translation>
    </message>
    <message>
        <source>a sheet is a PDF or a PNG file, and its name ends in .pdf or .png</source>
        <translation>ein Musterblatt ist eine PDF- oder PNG-Datei, und ihr Name endet auf .pdf oder .png</translation>
    </message>
    <message>
        <source>there are no specimens to put on it</source>
        <translation>es gibt keine Schriftmuster dafür</translation>
    </message>
    <message>
        <source>specimens are drawn at up to %1 points, not at %2</source>
        <translation>Schriftmuster werden mit höchstens %1 Punkt dargestellt, nicht mit %2</translation>
    </message>
</context>
<context>
    <name>SpecimenStyleChoice</name>
    <message>
        <source>No %1</source>
        <extracomment>A feature offered as turned off, by its name: &quot;No Standard Ligatures&quot;.</extracomment>
        <translation>Ohne %1</translation>
    </message>
    <message>
        <source>%1, over each variable face&apos;s own weight, bold&apos;s too</source>
        <translation>%1, über die eigene Stärke jedes variablen Schnitts, auch die von Fett</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>%1, in percent of each variable face&apos;s normal width</source>
        <translation>%1, in Prozent der normalen Breite jedes variablen Schnitts</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>%1, the size in points that each variable face draws its forms for, whatever the size shown</source>
        <translation>%1, die Größe in Punkt, für die jeder variable Schnitt seine Formen zeichnet, gleich welche Größe gezeigt wird</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%1, in degrees, negative leaning to the right</source>
        <translation>%1, in Grad, negativ nach rechts geneigt</translation>
    </message>
    <message>
        <source>%1, 1 for each variable face&apos;s italic forms, 0 for its upright ones</source>
        <translation>%1, 1 für die kursiven Formen jedes variablen Schnitts, 0 für die aufrechten</translation>
    </message>
</context>
<context>
    <name>SpecimenTips</name>
    <message numerus="yes">
        <source>Lacks %n characters: %1</source>
        <extracomment>A specimen&apos;s tooltip, under the family&apos;s name: the characters of the sample that its font lacks, the first of them named after the colon.</extracomment>
        <translation>
            <numerusform>Es fehlt %n Zeichen: %1</numerusform>
            <numerusform>Es fehlen %n Zeichen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lacks the features %1</source>
        <extracomment>The OpenType features chosen for the specimens that its face lacks, by their tags: &quot;Lacks the features smcp, onum&quot;.</extracomment>
        <translation>
            <numerusform>Es fehlt die Funktion %1</numerusform>
            <numerusform>Es fehlen die Funktionen %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StarredFonts</name>
    <message>
        <source>%1 cannot be made: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>stars are unavailable: %1</source>
        <translation>Sterne sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept on a line of its own</source>
        <translation>„%1“ kann nicht in einer eigenen Zeile abgelegt werden</translation>
    </message>
    <message>
        <source>the star of &quot;%1&quot; was not saved: %2</source>
        <translation>der Stern von „%1“ wurde nicht gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>%1 (%2)</source>
        <comment>feature</comment>
        <extracomment>A feature&apos;s name, then its tag: &quot;Small Capitals (smcp)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>OpenType Features</source>
        <translation>OpenType-Funktionen</translation>
    </message>
    <message>
        <source>Variable Axes</source>
        <translation>Variable Achsen</translation>
    </message>
    <message>
        <source>Named instance</source>
        <translation>Benannte Instanz</translation>
    </message>
    <message>
        <source>&amp;Instance:</source>
        <translation>&amp;Instanz:</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS</source>
        <translation>Als &amp;CSS kopieren</translation>
    </message>
    <message>
        <source>Copies the CSS that sets these features and axes</source>
        <translation>Kopiert das CSS, das diese Funktionen und Achsen festlegt</translation>
    </message>
    <message>
        <source>The family has no OpenType features.</source>
        <translation>Die Familie hat keine OpenType-Funktionen.</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <comment>axis</comment>
        <extracomment>An axis&apos;s name, then its tag: &quot;Weight (wght):&quot;.</extracomment>
        <translation>%1 (%2):</translation>
    </message>
    <message>
        <source>%1 to %2, default %3</source>
        <translation>%1 bis %2, Standard %3</translation>
    </message>
    <message>
        <source>Defaults</source>
        <comment>the axes&apos; default values</comment>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>This face is not variable.</source>
        <translation>Dieser Schnitt ist nicht variabel.</translation>
    </message>
</context>
<context>
    <name>Typorium</name>
    <message>
        <source>Font Size: </source>
        <extracomment>The caption before the size box, in the window&apos;s fixed design: keep it about as short.</extracomment>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Increase the font size by one point</source>
        <translation>Schriftgröße um einen Punkt erhöhen</translation>
    </message>
    <message>
        <source>Decrease the font size by one point</source>
        <translation>Schriftgröße um einen Punkt verringern</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Mustertext</translation>
    </message>
    <message>
        <source>Cap displayed fonts to list</source>
        <extracomment>A check box of the window&apos;s fixed design, two short lines wide at most.</extracomment>
        <translation>Auf Liste begrenzen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About window; it must fit the window&apos;s fixed design.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Installierte Schriften</translation>
    </message>
    <message>
        <source>Specimens</source>
        <translation>Schriftmuster</translation>
    </message>
    <message>
        <source>No font passes the list&apos;s filters.</source>
        <translation>Keine Schrift entspricht den Filtern der Liste.</translation>
    </message>
    <message>
        <source>&amp;Filter by Kind…</source>
        <translation>Nach Art &amp;filtern …</translation>
    </message>
    <message>
        <source>Starred</source>
        <comment>a starred font&apos;s mark in the list, as a screen reader says it</comment>
        <translation>Mit Stern markiert</translation>
    </message>
    <message>
        <source>S&amp;tar</source>
        <translation>Mit &amp;Stern markieren</translation>
    </message>
    <message>
        <source>The star of &quot;%1&quot; could not be saved.</source>
        <translation>Der Stern von „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The star of &quot;%1&quot; could not be taken away.</source>
        <translation>Der Stern von „%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Details anzeigen</translation>
    </message>
    <message>
        <source>&amp;Serif</source>
        <translation>&amp;Serifenschrift</translation>
    </message>
    <message>
        <source>Sa&amp;ns Serif</source>
        <translation>Serifen&amp;los</translation>
    </message>
    <message>
        <source>S&amp;lab Serif</source>
        <translation>Serifen&amp;betont</translation>
    </message>
    <message>
        <source>Sc&amp;ript</source>
        <translation>Sch&amp;reibschrift</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Displayschrift</translation>
    </message>
    <message>
        <source>S&amp;ymbol</source>
        <translation>S&amp;ymbolschrift</translation>
    </message>
    <message>
        <source>Font &amp;Kind</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <source>Font kinds cannot be corrected: %1</source>
        <translation>Schriftarten können nicht korrigiert werden: %1</translation>
    </message>
    <message>
        <source>&amp;As Measured</source>
        <translation>&amp;Wie ermittelt</translation>
    </message>
    <message>
        <source>%1 (Measured)</source>
        <extracomment>A class of the Font Kind menu, marked as the one measured.</extracomment>
        <translation>%1 (ermittelt)</translation>
    </message>
    <message>
        <source>&amp;Monospace</source>
        <translation>&amp;Feste Breite</translation>
    </message>
    <message>
        <source>The kind of &quot;%1&quot; could not be saved.</source>
        <translation>Die Art von „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Not measured yet</source>
        <translation>Noch nicht ermittelt</translation>
    </message>
    <message>
        <source>No class</source>
        <translation>Keine Klasse</translation>
    </message>
    <message>
        <source>monospaced</source>
        <extracomment>A font&apos;s spacing, after its class in the details window: &quot;Serif, monospaced&quot;.</extracomment>
        <translation>feste Breite</translation>
    </message>
    <message>
        <source>proportional</source>
        <translation>proportional</translation>
    </message>
    <message>
        <source>%1 (as you set it)</source>
        <extracomment>A font&apos;s kind in the details window, where the user has corrected it: &quot;Serif, monospaced (as you set it)&quot;.</extracomment>
        <translation>%1 (von Ihnen festgelegt)</translation>
    </message>
    <message>
        <source>Show Si&amp;milar Fonts</source>
        <translation>Ä&amp;hnliche Schriften anzeigen</translation>
    </message>
    <message>
        <source>The fonts&apos; shapes are still being measured; ask again in a moment.</source>
        <translation>Die Formen der Schriften werden noch ermittelt; bitte gleich noch einmal versuchen.</translation>
    </message>
    <message>
        <source>The font size of the specimens, in points</source>
        <translation>Die Schriftgröße der Schriftmuster, in Punkt</translation>
    </message>
    <message>
        <source>Show no more specimens than the list shows fonts</source>
        <translation>Nicht mehr Schriftmuster zeigen, als die Liste Schriften zeigt</translation>
    </message>
</context>
<context>
    <name>Waterfall</name>
    <message>
        <source>%1 pt</source>
        <comment>a size in points</comment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>The sample at %1</source>
        <comment>a size: The sample at 12 pt</comment>
        <translation>Das Muster in %1</translation>
    </message>
    <message>
        <source>%1 in %2 %3</source>
        <extracomment>The sample text, the family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation>%1 in %2 %3</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>font_kinds::KindCorrections</name>
    <message>
        <source>the kind of &quot;%1&quot; was not saved: %2</source>
        <extracomment>A family&apos;s name, then why its kind was not saved.</extracomment>
        <translation>die Art von „%1“ wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept on a line of its own</source>
        <translation>„%1“ kann nicht in einer eigenen Zeile abgelegt werden</translation>
    </message>
    <message>
        <source>kind corrections are unavailable: %1</source>
        <translation>Korrekturen der Art sind nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>font_kinds::SavedFilters</name>
    <message>
        <source>&quot;%1&quot; cannot be a saved set&apos;s name: it must be one line, and not begin or end with a space</source>
        <translation>„%1“ kann nicht Name eines gespeicherten Filtersatzes sein: Er muss einzeilig sein und darf nicht mit einem Leerzeichen beginnen oder enden</translation>
    </message>
    <message>
        <source>the filters were not saved: %1</source>
        <translation>die Filter wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the filters &quot;%1&quot; were not saved</source>
        <translation>der Filtersatz „%1“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>the filters &quot;%1&quot; were not deleted</source>
        <translation>der Filtersatz „%1“ wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What was not done, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>saved filters are unavailable: %1</source>
        <translation>gespeicherte Filtersätze sind nicht verfügbar: %1</translation>
    </message>
</context>
</TS>
