<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <comment>the window&apos;s title</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>The program&apos;s version number, in a box only a few characters wide.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Shows all system fonts with a user given text string at a user given font size for quick lookup.</source>
        <extracomment>In a box of fixed size that has room for two short lines.</extracomment>
        <translation>Affiche toutes les polices du système avec votre texte, à la taille choisie.</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Page du projet</translation>
    </message>
    <message>
        <source>Double-click, or press Enter, to open the project page</source>
        <translation>Double-cliquez ou appuyez sur Entrée pour ouvrir la page du projet</translation>
    </message>
</context>
<context>
    <name>CharacterBlocks</name>
    <message>
        <source>No Block</source>
        <translation>Aucun bloc</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A Unicode block&apos;s name, then how many of its characters the face has.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>A Unicode block&apos;s name, how many of its characters the face has, and how many the block assigns.</extracomment>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Fac&amp;e:</source>
        <translation>S&amp;tyle&#xa0;:</translation>
    </message>
    <message>
        <source>Find a character</source>
        <translation>Rechercher un caractère</translation>
    </message>
    <message>
        <source>A code point (U+0416, 0x416, 416) or part of a name; Enter or F3 finds the next</source>
        <translation>Un point de code (U+0416, 0x416, 416) ou une partie d’un nom&#xa0;; Entrée ou F3 trouve le suivant</translation>
    </message>
    <message>
        <source>Code point or name</source>
        <translation>Point de code ou nom</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Characters of %1</source>
        <translation>Caractères de %1</translation>
    </message>
    <message>
        <source>Click a character to copy it.</source>
        <translation>Cliquez sur un caractère pour le copier.</translation>
    </message>
    <message>
        <source>Characters of %1 %2</source>
        <extracomment>The family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation>Caractères de %1 %2</translation>
    </message>
    <message>
        <source>fontconfig gives no character of this face.</source>
        <translation>fontconfig n’indique aucun caractère pour ce style.</translation>
    </message>
    <message>
        <source>No character of this face matches “%1”.</source>
        <translation>Aucun caractère de ce style ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Copied %1 (%2).</source>
        <extracomment>The character&apos;s code point and name, then the character itself.</extracomment>
        <translation>Copié&#xa0;: %1 (%2).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows every installed font family with your own sample text at the size you pick.</source>
        <extracomment>The first line of --help, under the usage line.</extracomment>
        <translation>Affiche toutes les familles de polices installées avec votre propre texte d’exemple, à la taille choisie.</translation>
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
        <translation>Avec --export-sheet, Typorium écrit plutôt une planche de spécimens, et avec --list, il affiche les
noms des familles, un par ligne&#xa0;; aucun des deux n’a besoin d’affichage. Chacun contient toutes les
familles listées, dans l’ordre de la liste, ou chaque --family dans l’ordre donné et, avec
--starred, chaque famille marquée d’une étoile dans l’ordre de la liste. Une famille non installée
est signalée sur stderr et omise. --class, --weight, --width, --monospace, --has-italic, --variable,
--colour, --script, --has-feature et --covers ne gardent que les familles qui y répondent&#xa0;: l’une
des classes données, un style de l’une des graisses données et de l’une des chasses données, chacun
des autres types donnés, tels que corrigés dans ~/.config/typorium/kind-corrections.txt. Avec
--list, --similar-to liste, parmi celles-ci, les 20 dont la forme ressemble le plus à une famille,
la plus proche en premier. Ce qu’est chaque style est mesuré une fois et conservé dans
~/.cache/typorium/font-kinds ($XDG_CACHE_HOME s’il est défini)&#xa0;; un style ajouté ou modifié est
mesuré à nouveau.</translation>
    </message>
    <message>
        <source>Exit status: 0 written or listed; 1 not written or nothing listed (no family left, the stars cannot
be read, --similar-to&apos;s family is not installed, or the file cannot be written: a file already
there is left as it was); 2 a refused option (the size, the file&apos;s suffix or --format, a file name
that is not UTF-8, a class, weight, width or script it does not know, a malformed --has-feature tag,
--features or --variations, an option or a word it does not know).</source>
        <extracomment>A paragraph of --help; its lines are broken by hand at no more than 102 characters, as the translation&apos;s must be. The option names (--size) stay as they are.</extracomment>
        <translation>Code de sortie&#xa0;: 0 si la planche est écrite ou la liste affichée&#xa0;; 1 si rien n’est écrit ni listé
(aucune famille restante, les étoiles ne peuvent pas être lues, la famille de --similar-to n’est pas
installée, ou le fichier ne peut pas être écrit&#xa0;: un fichier déjà présent reste tel quel)&#xa0;; 2 si une
option est refusée (la taille, l’extension du fichier ou --format, un nom de fichier qui n’est pas
de l’UTF-8, une classe, une graisse, une chasse ou une écriture inconnue, une balise --has-feature,
--features ou --variations mal formée, une option ou un mot inconnu).</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin to open (xcb, wayland, offscreen, ...).</source>
        <translation>Module de plateforme Qt à charger (xcb, wayland, offscreen, ...).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>Write &quot;painted&quot; once the window has been painted in full, and quit (for timing).</source>
        <extracomment>&quot;painted&quot; is the word written, which stays as it is.</extracomment>
        <translation>Écrire «&#xa0;painted&#xa0;» une fois la fenêtre entièrement dessinée, puis quitter (pour mesurer le temps).</translation>
    </message>
    <message>
        <source>Write a specimen sheet to &lt;file&gt;, a PDF or a PNG picture by its suffix, and open no window.</source>
        <extracomment>&lt;file&gt; is the option&apos;s value as the help shows it.</extracomment>
        <translation>Écrire une planche de spécimens dans &lt;fichier&gt;, en PDF ou en image PNG selon son extension, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The sheet&apos;s format, for a file whose name has no suffix (/dev/stdout, a FIFO): pdf or png.</source>
        <translation>Le format de la planche, pour un fichier dont le nom n’a pas d’extension (/dev/stdout, une FIFO)&#xa0;: pdf ou png.</translation>
    </message>
    <message>
        <source>The sheet&apos;s sample text (default: Font Text).</source>
        <extracomment>&quot;Font Text&quot; is the sample&apos;s own text, which stays as it is.</extracomment>
        <translation>Le texte d’exemple de la planche (par défaut&#xa0;: Font Text).</translation>
    </message>
    <message>
        <source>text</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>texte</translation>
    </message>
    <message>
        <source>The sheet&apos;s size in points, read as the size box reads a typed one: 2.5 is 2, 0 is 1; at most 1000 (default: 24).</source>
        <translation>La taille de la planche en points, lue comme la zone de taille lit une valeur saisie&#xa0;: 2.5 donne 2, 0 donne 1&#xa0;; au plus 1000 (par défaut&#xa0;: 24).</translation>
    </message>
    <message>
        <source>points</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>points</translation>
    </message>
    <message>
        <source>A family to put on the sheet or the list; give it again for each one more.</source>
        <translation>Une famille à mettre sur la planche ou dans la liste&#xa0;; à répéter pour chaque famille supplémentaire.</translation>
    </message>
    <message>
        <source>Put the starred families on the sheet or the list (those of ~/.config/typorium/starred.txt).</source>
        <translation>Mettre les familles marquées d’une étoile sur la planche ou dans la liste (celles de ~/.config/typorium/starred.txt).</translation>
    </message>
    <message>
        <source>Print the families&apos; names, one a line, in the list&apos;s order, and open no window.</source>
        <translation>Afficher les noms des familles, un par ligne, dans l’ordre de la liste, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>Only families of this class; give it again for any of several: %1.</source>
        <extracomment>%1 is the classes&apos; names, which stay as the option takes them.</extracomment>
        <translation>Seulement les familles de cette classe&#xa0;; à répéter pour en accepter plusieurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>class</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>classe</translation>
    </message>
    <message>
        <source>Only families with a face of this weight, each face taken at the nearest of these; give it again for any of several: %1.</source>
        <extracomment>%1 is the weights&apos; names, which stay as the option takes them.</extracomment>
        <translation>Seulement les familles ayant un style de cette graisse, chaque style étant rapporté à la plus proche de celles-ci&#xa0;; à répéter pour en accepter plusieurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>graisse</translation>
    </message>
    <message>
        <source>Only families with a face of this width, each face taken at the nearest of these; give it again for any of several: %1.</source>
        <extracomment>%1 is the widths&apos; names, which stay as the option takes them.</extracomment>
        <translation>Seulement les familles ayant un style de cette chasse, chaque style étant rapporté à la plus proche de celles-ci&#xa0;; à répéter pour en accepter plusieurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>width</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>chasse</translation>
    </message>
    <message>
        <source>Only families whose regular face is monospaced.</source>
        <translation>Seulement les familles dont le style normal est à chasse fixe.</translation>
    </message>
    <message>
        <source>Only families with an italic or oblique face.</source>
        <translation>Seulement les familles ayant un style italique ou oblique.</translation>
    </message>
    <message>
        <source>Only families with a variable face.</source>
        <translation>Seulement les familles ayant un style variable.</translation>
    </message>
    <message>
        <source>Only families with a colour face.</source>
        <translation>Seulement les familles ayant un style en couleur.</translation>
    </message>
    <message>
        <source>Only families whose regular face has the script&apos;s letters, named in English or by its ISO 15924 code (Cyrillic or Cyrl); give it again for all of several.</source>
        <translation>Seulement les familles dont le style normal contient les lettres de l’écriture, désignée en anglais ou par son code ISO 15924 (Cyrillic ou Cyrl)&#xa0;; à répéter pour les exiger toutes.</translation>
    </message>
    <message>
        <source>Only families whose regular face has the OpenType feature, by its tag of 1 to 4 printable ASCII characters (smcp, onum, ss01), in its GSUB or GPOS table; give it again for all of several.</source>
        <translation>Seulement les familles dont le style normal a la fonctionnalité OpenType, désignée par sa balise de 1 à 4 caractères ASCII imprimables (smcp, onum, ss01), dans sa table GSUB ou GPOS&#xa0;; à répéter pour les exiger toutes.</translation>
    </message>
    <message>
        <source>tag</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>balise</translation>
    </message>
    <message>
        <source>Only families that have every character of &lt;text&gt;, as &quot;Only Fonts That Can Show This Text&quot; judges it.</source>
        <extracomment>&lt;text&gt; is the option&apos;s value as the help shows it; the quoted name is the window&apos;s check box.</extracomment>
        <translation>Seulement les familles qui ont tous les caractères de &lt;texte&gt;, selon le critère de «&#xa0;Seulement les polices pouvant afficher ce texte&#xa0;».</translation>
    </message>
    <message>
        <source>Narrow the families to one a family, under the first name its faces give (as the list&apos;s One Row a Family).</source>
        <extracomment>&quot;One Row a Family&quot; is the name of the list&apos;s check box.</extracomment>
        <translation>Réduire les familles à une par famille, sous le premier nom que donnent leurs styles (comme «&#xa0;Une ligne par famille&#xa0;» dans la liste).</translation>
    </message>
    <message>
        <source>With --list, the 20 families most like this one in their measured shape, most alike first, itself left out.</source>
        <translation>Avec --list, les 20 familles dont la forme mesurée ressemble le plus à celle-ci, la plus proche en premier, elle-même exclue.</translation>
    </message>
    <message>
        <source>OpenType features to set the sheet&apos;s samples with, comma-separated as hb-shape takes them: smcp,-liga,ss01,cv01=2.</source>
        <translation>Fonctionnalités OpenType avec lesquelles composer les exemples de la planche, séparées par des virgules comme hb-shape les accepte&#xa0;: smcp,-liga,ss01,cv01=2.</translation>
    </message>
    <message>
        <source>list</source>
        <comment>placeholder of an option&apos;s value in --help</comment>
        <translation>liste</translation>
    </message>
    <message>
        <source>Axis settings for the variable faces on the sheet, comma-separated as hb-shape takes them: wght=300,wdth=80; a face without the axis is left as it is.</source>
        <translation>Réglages d’axes pour les styles variables de la planche, séparés par des virgules comme hb-shape les accepte&#xa0;: wght=300,wdth=80&#xa0;; un style sans cet axe reste tel quel.</translation>
    </message>
    <message>
        <source>--list and --export-sheet go one at a time</source>
        <translation>--list et --export-sheet s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--similar-to goes with --list</source>
        <translation>--similar-to s’utilise avec --list</translation>
    </message>
    <message>
        <source>--text, --size and --format go with --export-sheet</source>
        <translation>--text, --size et --format s’utilisent avec --export-sheet</translation>
    </message>
    <message>
        <source>--features and --variations go with --export-sheet</source>
        <translation>--features et --variations s’utilisent avec --export-sheet</translation>
    </message>
    <message>
        <source>--family, --starred, --class, --weight, --width, --monospace, --has-italic, --variable, --colour, --script, --has-feature, --covers and --one-row-a-family go with --export-sheet or --list</source>
        <translation>--family, --starred, --class, --weight, --width, --monospace, --has-italic, --variable, --colour, --script, --has-feature, --covers et --one-row-a-family s’utilisent avec --export-sheet ou --list</translation>
    </message>
    <message>
        <source>cannot write %1: its name is not valid UTF-8, and would be written as another</source>
        <extracomment>%1 is the file&apos;s name as given, each byte of it that is not UTF-8 written as a hexadecimal escape.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: son nom n’est pas de l’UTF-8 valide et serait écrit sous un autre nom</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is the option as given, without its dashes.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no option: a family whose name has spaces goes in quotes</source>
        <extracomment>%1 is the word as given.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une option&#xa0;: mettez entre guillemets un nom de famille contenant des espaces</translation>
    </message>
    <message>
        <source>--class &quot;%1&quot; is no class: give %2</source>
        <extracomment>%1 is the word as given; %2 the classes&apos; names, which stay as the option takes them.</extracomment>
        <translation>--class «&#xa0;%1&#xa0;» n’est pas une classe&#xa0;: indiquez %2</translation>
    </message>
    <message>
        <source>--weight &quot;%1&quot; is no weight: give %2</source>
        <extracomment>%1 is the word as given; %2 the weights&apos; names, which stay as the option takes them.</extracomment>
        <translation>--weight «&#xa0;%1&#xa0;» n’est pas une graisse&#xa0;: indiquez %2</translation>
    </message>
    <message>
        <source>--width &quot;%1&quot; is no width: give %2</source>
        <extracomment>%1 is the word as given; %2 the widths&apos; names, which stay as the option takes them.</extracomment>
        <translation>--width «&#xa0;%1&#xa0;» n’est pas une chasse&#xa0;: indiquez %2</translation>
    </message>
    <message>
        <source>--script &quot;%1&quot; is no script: give its English name or its ISO 15924 code, as Cyrillic or Cyrl</source>
        <translation>--script «&#xa0;%1&#xa0;» n’est pas une écriture&#xa0;: indiquez son nom anglais ou son code ISO 15924, par exemple Cyrillic ou Cyrl</translation>
    </message>
    <message>
        <source>--has-feature &quot;%1&quot; is no feature tag: give 1 to 4 printable ASCII characters, as smcp or ss01</source>
        <translation>--has-feature «&#xa0;%1&#xa0;» n’est pas une balise de fonctionnalité&#xa0;: indiquez 1 à 4 caractères ASCII imprimables, par exemple smcp ou ss01</translation>
    </message>
</context>
<context>
    <name>DetailsForm</name>
    <message>
        <source>Not measured yet</source>
        <translation>Pas encore mesuré</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a fact&apos;s caption, before its value</comment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a fact, then the face&apos;s style name</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>fontconfig lists no face of this family.</source>
        <translation>fontconfig ne répertorie aucun style de cette famille.</translation>
    </message>
    <message numerus="yes">
        <source>%n faces</source>
        <translation>
            <numerusform>%n style</numerusform>
            <numerusform>%n styles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — Typorium</source>
        <extracomment>The family&apos;s name, then the program&apos;s, which stays as it is.</extracomment>
        <translation>%1 — Typorium</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>What the family is, measured or as you set it</source>
        <translation>Le type de la famille, mesuré ou tel que vous l’avez défini</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Languages (%1):</source>
        <extracomment>%1 is the number of languages that the family covers.</extracomment>
        <translation>Langues (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Languages that fontconfig says the family covers</source>
        <translation>Langues que la famille prend en charge selon fontconfig</translation>
    </message>
    <message>
        <source>Show &amp;Similar Fonts</source>
        <translation>Afficher les polices &amp;similaires</translation>
    </message>
    <message>
        <source>Faces of %1</source>
        <translation>Styles de %1</translation>
    </message>
    <message>
        <source>Views of %1</source>
        <translation>Vues de %1</translation>
    </message>
    <message>
        <source>F&amp;aces</source>
        <comment>tab</comment>
        <translation>St&amp;yles</translation>
    </message>
    <message>
        <source>&amp;Waterfall</source>
        <comment>tab</comment>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <comment>tab</comment>
        <translation>Ca&amp;ractères</translation>
    </message>
    <message>
        <source>The sample text in %1 %2</source>
        <extracomment>The family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation>Le texte d’exemple en %1 %2</translation>
    </message>
    <message>
        <source>Cannot be opened</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chasse</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Fonderie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier contenant</translation>
    </message>
    <message>
        <source>Shows the folder of %1 in the file manager</source>
        <translation>Affiche le dossier de %1 dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Concepteur</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Licence URL</source>
        <translation>URL de la licence</translation>
    </message>
    <message>
        <source>Characters</source>
        <comment>a face&apos;s count of characters</comment>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Fac&amp;e:</source>
        <translation>S&amp;tyle&#xa0;:</translation>
    </message>
    <message>
        <source>Waterfall of %1</source>
        <translation>Cascade de %1</translation>
    </message>
    <message>
        <source>Features and axes of the waterfall</source>
        <translation>Fonctionnalités et axes de la cascade</translation>
    </message>
    <message>
        <source>the folder %1 is not there</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>It is not there any more.</source>
        <translation>Il n’existe plus.</translation>
    </message>
    <message>
        <source>the desktop did not open %1</source>
        <translation>l’environnement de bureau n’a pas ouvert %1</translation>
    </message>
    <message>
        <source>The desktop has no file manager that would open it.</source>
        <translation>L’environnement de bureau n’a aucun gestionnaire de fichiers pour l’ouvrir.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Le dossier %1 n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>&amp;Copy Sample</source>
        <translation>&amp;Copier l’exemple</translation>
    </message>
    <message>
        <source>%1 (%2, instance %3)</source>
        <translation>%1 (%2, instance %3)</translation>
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
        <translation>impossible d’ouvrir un affichage (DISPLAY ou WAYLAND_DISPLAY désigne-t-il un affichage actif&#xa0;?)</translation>
    </message>
    <message>
        <source>no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun affichage à ouvrir&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
</context>
<context>
    <name>FaceFacts</name>
    <message>
        <source>FreeType error %1</source>
        <translation>Erreur FreeType %1</translation>
    </message>
    <message>
        <source>the file ends before its %1 table does</source>
        <extracomment>%1 is a table&apos;s tag, as the file names it: &quot;glyf&quot;.</extracomment>
        <translation>le fichier se termine avant la fin de sa table %1</translation>
    </message>
    <message>
        <source>%1, variable</source>
        <extracomment>fontconfig&apos;s name of the file&apos;s format (&quot;TrueType&quot;), then that the face is variable.</extracomment>
        <translation>%1, variable</translation>
    </message>
    <message>
        <source>fontconfig names no file</source>
        <translation>fontconfig n’indique aucun fichier</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>%1 (variable)</source>
        <translation>%1 (variable)</translation>
    </message>
</context>
<context>
    <name>FactWords</name>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Extra-maigre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Maigre</translation>
    </message>
    <message>
        <source>Semi Light</source>
        <translation>Demi-maigre</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Semi Bold</source>
        <translation>Demi-gras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Extra-gras</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Extra Black</source>
        <translation>Extra-noir</translation>
    </message>
    <message>
        <source>Ultra Condensed</source>
        <translation>Ultra-condensé</translation>
    </message>
    <message>
        <source>Extra Condensed</source>
        <translation>Extra-condensé</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>Condensé</translation>
    </message>
    <message>
        <source>Semi Condensed</source>
        <translation>Semi-condensé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Semi Expanded</source>
        <translation>Semi-étendu</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Extra Expanded</source>
        <translation>Extra-étendu</translation>
    </message>
    <message>
        <source>Ultra Expanded</source>
        <translation>Ultra-étendu</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <extracomment>A value of fontconfig&apos;s between two named ones: &quot;between Regular and Medium&quot;.</extracomment>
        <translation>entre %1 et %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A named value with its number: &quot;Bold (700)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2 (%3–%4)</source>
        <extracomment>A range of values by their names, then their numbers: &quot;Thin to Black (100–900)&quot;.</extracomment>
        <translation>de %1 à %2 (%3–%4)</translation>
    </message>
</context>
<context>
    <name>FamilyChoice</name>
    <message>
        <source>no installed font family is named &quot;%1&quot;; it is left out</source>
        <extracomment>%1 is a family&apos;s name as given on the command line.</extracomment>
        <translation>aucune famille de polices installée ne s’appelle «&#xa0;%1&#xa0;»&#xa0;; elle est omise</translation>
    </message>
    <message>
        <source>the starred family &quot;%1&quot; is not installed; it is left out</source>
        <translation>la famille marquée d’une étoile «&#xa0;%1&#xa0;» n’est pas installée&#xa0;; elle est omise</translation>
    </message>
    <message>
        <source>the fonts&apos; kinds cannot be kept in %1: %2</source>
        <extracomment>%1 is the cache&apos;s path; %2 why, in a few words.</extracomment>
        <translation>les types des polices ne peuvent pas être conservés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the fonts&apos; kinds are as measured: %1</source>
        <extracomment>%1 is why the corrections&apos; file cannot be read, a sentence that names it.</extracomment>
        <translation>les types des polices sont ceux mesurés&#xa0;: %1</translation>
    </message>
    <message>
        <source>no installed font family is named &quot;%1&quot;</source>
        <translation>aucune famille de polices installée ne s’appelle «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>FamilyRows</name>
    <message>
        <source>One &amp;Row a Family</source>
        <translation>Une &amp;ligne par famille</translation>
    </message>
    <message>
        <source>One Row a Family is not kept for the next start: %1</source>
        <translation>«&#xa0;Une ligne par famille&#xa0;» n’est pas conservé pour le prochain démarrage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>No font matches</source>
        <translation>Aucune police ne correspond</translation>
    </message>
    <message>
        <source>Find a font</source>
        <translation>Rechercher une police</translation>
    </message>
    <message>
        <source>Find a font by any part of its name</source>
        <translation>Rechercher une police par n’importe quelle partie de son nom</translation>
    </message>
</context>
<context>
    <name>FontMenus</name>
    <message>
        <source>&amp;Copy Font Name</source>
        <translation>Copier le &amp;nom de la police</translation>
    </message>
    <message>
        <source>Copy &amp;as CSS</source>
        <translation>Copier en &amp;CSS</translation>
    </message>
    <message>
        <source>&amp;Select in List</source>
        <translation>&amp;Sélectionner dans la liste</translation>
    </message>
</context>
<context>
    <name>KeptFiles</name>
    <message>
        <source>it is neither a file, a FIFO nor a character device</source>
        <translation>ce n’est ni un fichier, ni une FIFO, ni un périphérique caractère</translation>
    </message>
    <message>
        <source>it is a FIFO or a device, not a file</source>
        <translation>c’est une FIFO ou un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>il n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <extracomment>The lock file&apos;s path, then why it cannot be made.</extracomment>
        <translation>le verrou %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3 on %4)</source>
        <extracomment>The lock file&apos;s path, the program that holds it, its process ID and its host.</extracomment>
        <translation>%1 est détenu par %2 (processus %3 sur %4)</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 est détenu par un autre programme</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be read.</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <comment>a folder</comment>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>A file&apos;s path, then why it cannot be written.</extracomment>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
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
        <translation>Types de police — %1</translation>
    </message>
    <message>
        <source>Class (any of)</source>
        <translation>Classe (au moins une)</translation>
    </message>
    <message>
        <source>Kind (all of)</source>
        <translation>Type (tous)</translation>
    </message>
    <message>
        <source>Weight (any of)</source>
        <translation>Graisse (au moins une)</translation>
    </message>
    <message>
        <source>Width (any of)</source>
        <translation>Chasse (au moins une)</translation>
    </message>
    <message>
        <source>List</source>
        <comment>the panel&apos;s group of the list&apos;s own filters</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Only Fonts That Can Show This Text</source>
        <translation>Seulement les polices pouvant afficher ce texte</translation>
    </message>
    <message>
        <source>Only Starred Fonts</source>
        <translation>Seulement les polices marquées d’une étoile</translation>
    </message>
    <message>
        <source>Scripts (all of)</source>
        <translation>Écritures (toutes)</translation>
    </message>
    <message>
        <source>Find a script</source>
        <translation>Rechercher une écriture</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>No font&apos;s scripts are known.</source>
        <translation>Aucune police n’a d’écritures connues.</translation>
    </message>
    <message>
        <source>Has feature (all of)</source>
        <translation>Avec fonctionnalité (toutes)</translation>
    </message>
    <message>
        <source>Find a feature</source>
        <translation>Rechercher une fonctionnalité</translation>
    </message>
    <message>
        <source>Has feature</source>
        <translation>Avec fonctionnalité</translation>
    </message>
    <message>
        <source>No font&apos;s features are known.</source>
        <translation>Aucune police n’a de fonctionnalités connues.</translation>
    </message>
    <message>
        <source>Sa&amp;ved filters:</source>
        <translation>Filtres en&amp;registrés&#xa0;:</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(aucun choisi)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lear All Filters</source>
        <translation>Effacer &amp;tous les filtres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Features (every specimen)</source>
        <translation>Fonctionnalités (tous les spécimens)</translation>
    </message>
    <message>
        <source>Stylistic set:</source>
        <translation>Jeu stylistique&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no stylistic set</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Set %1 (%2)</source>
        <extracomment>A stylistic set by its number, then its feature tag: &quot;Set 3 (ss03)&quot;.</extracomment>
        <translation>Jeu %1 (%2)</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Has Italic</source>
        <translation>Avec italique</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>En couleur</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln fonts shown.</source>
        <translation>
            <numerusform>%1 sur %Ln police affichée.</numerusform>
            <numerusform>%1 sur %Ln polices affichées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln fonts shown.</source>
        <translation>
            <numerusform>%Ln police affichée.</numerusform>
            <numerusform>Toutes les %Ln polices affichées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The fonts&apos; kinds are being measured; their choices wait until then.</source>
        <translation>Les types des polices sont en cours de mesure&#xa0;; leurs choix seront proposés ensuite.</translation>
    </message>
    <message>
        <source>Saved filters are unavailable: %1</source>
        <translation>Les filtres enregistrés ne sont pas disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Filters</source>
        <translation>Enregistrer les filtres</translation>
    </message>
    <message>
        <source>Name of these filters (a saved set of the same name is replaced):</source>
        <translation>Nom de ces filtres (un jeu enregistré du même nom est remplacé)&#xa0;:</translation>
    </message>
    <message>
        <source>The filters &quot;%1&quot; could not be saved.</source>
        <translation>Les filtres «&#xa0;%1&#xa0;» n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The filters &quot;%1&quot; could not be deleted.</source>
        <translation>Les filtres «&#xa0;%1&#xa0;» n’ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>%1 axis:</source>
        <translation>Axe %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation>Axe %1</translation>
    </message>
</context>
<context>
    <name>KindWords</name>
    <message>
        <source>Serif</source>
        <translation>Empattements</translation>
    </message>
    <message>
        <source>Sans Serif</source>
        <translation>Sans empattements</translation>
    </message>
    <message>
        <source>Slab Serif</source>
        <translation>Empattements rectangulaires</translation>
    </message>
    <message>
        <source>Script and Handwriting</source>
        <translation>Script et manuscrite</translation>
    </message>
    <message>
        <source>Display and Decorative</source>
        <translation>Titrage et fantaisie</translation>
    </message>
    <message>
        <source>Symbols and Icons</source>
        <translation>Symboles et icônes</translation>
    </message>
</context>
<context>
    <name>KindsCache</name>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>son dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>KindsIndex</name>
    <message>
        <source>The fonts&apos; kinds could not be measured: %1</source>
        <translation>Les types des polices n’ont pas pu être mesurés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The fonts&apos; kinds could not be measured</source>
        <translation>Les types des polices n’ont pas pu être mesurés</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no family is left to list</source>
        <translation>il ne reste aucune famille à lister</translation>
    </message>
</context>
<context>
    <name>ListFilters</name>
    <message>
        <source>&amp;Only Fonts That Can Show This Text</source>
        <translation>Seulement les polices pouvant &amp;afficher ce texte</translation>
    </message>
    <message>
        <source>Only &amp;Starred Fonts</source>
        <translation>&amp;Seulement les polices marquées d’une étoile</translation>
    </message>
    <message>
        <source>Stars are unavailable: %1</source>
        <translation>Les étoiles ne sont pas disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>C&amp;lear All Filters</source>
        <translation>Effacer &amp;tous les filtres</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two choices of one filter, any of which a font may have: &quot;Serif or Script&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Has Italic</source>
        <translation>Avec italique</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>En couleur</translation>
    </message>
    <message>
        <source>Has %1</source>
        <extracomment>The filter on a feature, by its name: &quot;Has Small Capitals&quot;.</extracomment>
        <translation>Avec %1</translation>
    </message>
    <message>
        <source>Can Show This Text</source>
        <translation>Peut afficher ce texte</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Marquées d’une étoile</translation>
    </message>
    <message>
        <source>Like %1</source>
        <extracomment>The filter that keeps the families most like this one in shape.</extracomment>
        <translation>Semblables à %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 of %Ln fonts: %3</source>
        <extracomment>The window&apos;s title while the list is filtered: &quot;Typorium — 212 of 2,410 fonts: Serif, Monospace&quot;, %1 the program&apos;s name, %2 the fonts shown, %3 the filters&apos; names.</extracomment>
        <translation>
            <numerusform>%1 — %2 sur %Ln police&#xa0;: %3</numerusform>
            <numerusform>%1 — %2 sur %Ln polices&#xa0;: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenTypeNames</name>
    <message>
        <source>Access All Alternates</source>
        <translation>Accès à toutes les variantes</translation>
    </message>
    <message>
        <source>Alternative Fractions</source>
        <translation>Fractions alternatives</translation>
    </message>
    <message>
        <source>Petite Capitals from Capitals</source>
        <translation>Capitales en petites capitales réduites</translation>
    </message>
    <message>
        <source>Capitals to Small Capitals</source>
        <translation>Capitales en petites capitales</translation>
    </message>
    <message>
        <source>Contextual Alternates</source>
        <translation>Variantes contextuelles</translation>
    </message>
    <message>
        <source>Case-Sensitive Forms</source>
        <translation>Formes sensibles à la casse</translation>
    </message>
    <message>
        <source>Glyph Composition and Decomposition</source>
        <translation>Composition et décomposition des glyphes</translation>
    </message>
    <message>
        <source>Contextual Ligatures</source>
        <translation>Ligatures contextuelles</translation>
    </message>
    <message>
        <source>Capital Spacing</source>
        <translation>Espacement des capitales</translation>
    </message>
    <message>
        <source>Contextual Swash</source>
        <translation>Lettres ornées contextuelles</translation>
    </message>
    <message>
        <source>Cursive Positioning</source>
        <translation>Positionnement cursif</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Discretionary Ligatures</source>
        <translation>Ligatures facultatives</translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation>Dénominateurs</translation>
    </message>
    <message>
        <source>Expert Forms</source>
        <translation>Formes expertes</translation>
    </message>
    <message>
        <source>Terminal Forms</source>
        <translation>Formes finales</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fractions</translation>
    </message>
    <message>
        <source>Full Widths</source>
        <translation>Pleine chasse</translation>
    </message>
    <message>
        <source>Historical Forms</source>
        <translation>Formes historiques</translation>
    </message>
    <message>
        <source>Historical Ligatures</source>
        <translation>Ligatures historiques</translation>
    </message>
    <message>
        <source>Initial Forms</source>
        <translation>Formes initiales</translation>
    </message>
    <message>
        <source>Isolated Forms</source>
        <translation>Formes isolées</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Italiques</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Crénage</translation>
    </message>
    <message>
        <source>Standard Ligatures</source>
        <translation>Ligatures standard</translation>
    </message>
    <message>
        <source>Lining Figures</source>
        <translation>Chiffres alignés</translation>
    </message>
    <message>
        <source>Localized Forms</source>
        <translation>Formes localisées</translation>
    </message>
    <message>
        <source>Mark Positioning</source>
        <translation>Positionnement des diacritiques</translation>
    </message>
    <message>
        <source>Medial Forms</source>
        <translation>Formes médianes</translation>
    </message>
    <message>
        <source>Mark to Mark Positioning</source>
        <translation>Positionnement des diacritiques sur diacritiques</translation>
    </message>
    <message>
        <source>Alternate Annotation Forms</source>
        <translation>Variantes d’annotation</translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation>Numérateurs</translation>
    </message>
    <message>
        <source>Old-Style Figures</source>
        <translation>Chiffres elzéviriens</translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation>Ordinaux</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>Ornements</translation>
    </message>
    <message>
        <source>Petite Capitals</source>
        <translation>Petites capitales réduites</translation>
    </message>
    <message>
        <source>Proportional Figures</source>
        <translation>Chiffres proportionnels</translation>
    </message>
    <message>
        <source>Proportional Widths</source>
        <translation>Chasses proportionnelles</translation>
    </message>
    <message>
        <source>Required Contextual Alternates</source>
        <translation>Variantes contextuelles obligatoires</translation>
    </message>
    <message>
        <source>Required Ligatures</source>
        <translation>Ligatures obligatoires</translation>
    </message>
    <message>
        <source>Required Variation Alternates</source>
        <translation>Variantes de variation obligatoires</translation>
    </message>
    <message>
        <source>Stylistic Alternates</source>
        <translation>Variantes stylistiques</translation>
    </message>
    <message>
        <source>Scientific Inferiors</source>
        <translation>Indices scientifiques</translation>
    </message>
    <message>
        <source>Optical Size</source>
        <translation>Taille optique</translation>
    </message>
    <message>
        <source>Small Capitals</source>
        <translation>Petites capitales</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Lettres ornées</translation>
    </message>
    <message>
        <source>Titling</source>
        <translation>Formes de titrage</translation>
    </message>
    <message>
        <source>Tabular Figures</source>
        <translation>Chiffres tabulaires</translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation>Monocasse</translation>
    </message>
    <message>
        <source>Slashed Zero</source>
        <translation>Zéro barré</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chasse</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>Stylistic Set %1</source>
        <translation>Jeu stylistique %1</translation>
    </message>
    <message>
        <source>Character Variant %1</source>
        <translation>Variante de caractère %1</translation>
    </message>
</context>
<context>
    <name>SheetAndCopyActions</name>
    <message>
        <source>Sa&amp;ve Specimens As…</source>
        <translation>En&amp;registrer les spécimens sous…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep PDF and (*.pdf) as they are.</extracomment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>A file dialog&apos;s filter: keep PNG and (*.png) as they are.</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Specimens.pdf</source>
        <extracomment>The file name the save dialog suggests: keep the .pdf.</extracomment>
        <translation>Spécimens.pdf</translation>
    </message>
    <message>
        <source>Copy Specimen as &amp;Image</source>
        <translation>Copier le spécimen en &amp;image</translation>
    </message>
    <message>
        <source>Save Specimens</source>
        <translation>Enregistrer les spécimens</translation>
    </message>
    <message>
        <source>The specimens could not be saved as %1.</source>
        <translation>Les spécimens n’ont pas pu être enregistrés sous %1.</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path; %2 why it is not written, in a few words.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a sheet is a PDF or a PNG file, and its name ends in .pdf or .png, or --format pdf or --format png names it</source>
        <translation>une planche est un fichier PDF ou PNG, dont le nom se termine par .pdf ou .png, ou dont --format pdf ou --format png indique le format</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot; is no sheet&apos;s format: give pdf or png</source>
        <extracomment>%1 is the word as given.</extracomment>
        <translation>--format «&#xa0;%1&#xa0;» n’est pas un format de planche&#xa0;: indiquez pdf ou png</translation>
    </message>
    <message>
        <source>its suffix names another format than --format %1</source>
        <translation>son extension indique un autre format que --format %1</translation>
    </message>
    <message>
        <source>--size &quot;%1&quot; is not a size: give a number of points such as 24 or 10.5</source>
        <translation>--size «&#xa0;%1&#xa0;» n’est pas une taille&#xa0;: indiquez un nombre de points, par exemple 24 ou 10.5</translation>
    </message>
    <message>
        <source>--size %1 is not a size the size box can hold: it takes %2 to %3</source>
        <translation>--size %1 n’est pas une taille que la zone de taille accepte&#xa0;: elle va de %2 à %3</translation>
    </message>
    <message>
        <source>--size %1 is too large: specimens are drawn at up to %2 points</source>
        <translation>--size %1 est trop grand&#xa0;: les spécimens sont rendus à %2&#xa0;points au maximum</translation>
    </message>
    <message>
        <source>--features &quot;%1&quot; is not a list of features: give them as hb-shape takes them, such as smcp,-liga,ss01,cv01=2</source>
        <translation>--features «&#xa0;%1&#xa0;» n’est pas une liste de fonctionnalités&#xa0;: indiquez-les comme hb-shape les accepte, par exemple smcp,-liga,ss01,cv01=2</translation>
    </message>
    <message>
        <source>--variations &quot;%1&quot; is not a list of axis settings: give them as hb-shape takes them, such as wght=300,wdth=80</source>
        <translation>--variations «&#xa0;%1&#xa0;» n’est pas une liste de réglages d’axes&#xa0;: indiquez-les comme hb-shape les accepte, par exemple wght=300,wdth=80</translation>
    </message>
</context>
<context>
    <name>SimilarFontsForm</name>
    <message>
        <source>Similar to %1 — %2</source>
        <extracomment>The window&apos;s title: %1 is a family&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>Semblables à %1 — %2</translation>
    </message>
    <message>
        <source>No family&apos;s shape has been measured to compare with %1.</source>
        <translation>La forme d’aucune famille n’a été mesurée pour la comparer avec %1.</translation>
    </message>
    <message>
        <source>The families most like %1 in shape, most alike first:</source>
        <translation>Les familles dont la forme ressemble le plus à %1, la plus proche en premier&#xa0;:</translation>
    </message>
    <message>
        <source>Show &amp;Only These in the List</source>
        <translation>Afficher &amp;seulement celles-ci dans la liste</translation>
    </message>
</context>
<context>
    <name>SpecimenNames</name>
    <message>
        <source>&amp;Names on the Wall</source>
        <translation>Noms au-dessus des s&amp;pécimens</translation>
    </message>
    <message>
        <source>Names on the Wall is not kept for the next start: %1</source>
        <translation>«&#xa0;Noms au-dessus des spécimens&#xa0;» n’est pas conservé pour le prochain démarrage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SpecimenSheet</name>
    <message>
        <source>%1 (scaled to %2%)</source>
        <extracomment>The caption over a sample drawn smaller than asked: %1 is the family&apos;s name, %2 the percentage of the size it is drawn at.</extracomment>
        <translation>%1 (réduit à %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Specimens at %1 pt</source>
        <extracomment>The PDF&apos;s title, which its viewer shows; %1 is the samples&apos; size in points.</extracomment>
        <translation>Spécimens à %1&#xa0;pt</translation>
    </message>
    <message>
        <source>the page does not fit its margins</source>
        <translation>les marges ne tiennent pas sur la page</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>le PDF n’a pas pu être terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n specimens at %1 pt would make a picture %2 pixels high, more than the %3 one can have; save them as a PDF</source>
        <extracomment>%n specimens at a size of %1 points; %2 and %3 are numbers of pixels.</extracomment>
        <translation>
            <numerusform>%n spécimen à %1&#xa0;pt donnerait une image de %2&#xa0;pixels de haut, plus que le maximum possible de %3&#xa0;; enregistrez-le en PDF</numerusform>
            <numerusform>%n spécimens à %1&#xa0;pt donneraient une image de %2&#xa0;pixels de haut, plus que le maximum possible de %3&#xa0;; enregistrez-les en PDF</numerusform>
        </translation>
    </message>
    <message>
        <source>not enough memory for a picture of %1 x %2 pixels</source>
        <translation>pas assez de mémoire pour une image de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>a sheet is a PDF or a PNG file, and its name ends in .pdf or .png</source>
        <translation>une planche est un fichier PDF ou PNG, dont le nom se termine par .pdf ou .png</translation>
    </message>
    <message>
        <source>there are no specimens to put on it</source>
        <translation>il n’y a aucun spécimen à y mettre</translation>
    </message>
    <message>
        <source>specimens are drawn at up to %1 points, not at %2</source>
        <translation>les spécimens sont rendus à %1&#xa0;points au maximum, pas à %2</translation>
    </message>
</context>
<context>
    <name>SpecimenStyleChoice</name>
    <message>
        <source>No %1</source>
        <extracomment>A feature offered as turned off, by its name: &quot;No Standard Ligatures&quot;.</extracomment>
        <translation>Sans %1</translation>
    </message>
    <message>
        <source>%1, over each variable face&apos;s own weight, bold&apos;s too</source>
        <translation>%1, à la place de la graisse propre à chaque style variable, y compris le gras</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>%1, in percent of each variable face&apos;s normal width</source>
        <translation>%1, en pourcentage de la chasse normale de chaque style variable</translation>
    </message>
    <message>
        <source> pt</source>
        <translation>&#xa0;pt</translation>
    </message>
    <message>
        <source>%1, the size in points that each variable face draws its forms for, whatever the size shown</source>
        <translation>%1, la taille en points pour laquelle chaque style variable dessine ses formes, quelle que soit la taille affichée</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%1, in degrees, negative leaning to the right</source>
        <translation>%1, en degrés, négatif pour pencher vers la droite</translation>
    </message>
    <message>
        <source>%1, 1 for each variable face&apos;s italic forms, 0 for its upright ones</source>
        <translation>%1, 1 pour les formes italiques de chaque style variable, 0 pour les formes droites</translation>
    </message>
</context>
<context>
    <name>SpecimenTips</name>
    <message numerus="yes">
        <source>Lacks %n characters: %1</source>
        <extracomment>A specimen&apos;s tooltip, under the family&apos;s name: the characters of the sample that its font lacks, the first of them named after the colon.</extracomment>
        <translation>
            <numerusform>Il manque %n caractère&#xa0;: %1</numerusform>
            <numerusform>Il manque %n caractères&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lacks the features %1</source>
        <extracomment>The OpenType features chosen for the specimens that its face lacks, by their tags: &quot;Lacks the features smcp, onum&quot;.</extracomment>
        <translation>
            <numerusform>Il manque la fonctionnalité %1</numerusform>
            <numerusform>Il manque les fonctionnalités %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StarredFonts</name>
    <message>
        <source>%1 cannot be made: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>stars are unavailable: %1</source>
        <translation>les étoiles ne sont pas disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept on a line of its own</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré seul sur une ligne</translation>
    </message>
    <message>
        <source>the star of &quot;%1&quot; was not saved: %2</source>
        <translation>l’étoile de «&#xa0;%1&#xa0;» n’a pas été enregistrée&#xa0;: %2</translation>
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
        <translation>Fonctionnalités OpenType</translation>
    </message>
    <message>
        <source>Variable Axes</source>
        <translation>Axes variables</translation>
    </message>
    <message>
        <source>Named instance</source>
        <translation>Instance nommée</translation>
    </message>
    <message>
        <source>&amp;Instance:</source>
        <translation>&amp;Instance&#xa0;:</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS</source>
        <translation>C&amp;opier en CSS</translation>
    </message>
    <message>
        <source>Copies the CSS that sets these features and axes</source>
        <translation>Copie le CSS qui définit ces fonctionnalités et ces axes</translation>
    </message>
    <message>
        <source>The family has no OpenType features.</source>
        <translation>La famille n’a aucune fonctionnalité OpenType.</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <comment>axis</comment>
        <extracomment>An axis&apos;s name, then its tag: &quot;Weight (wght):&quot;.</extracomment>
        <translation>%1 (%2)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 to %2, default %3</source>
        <translation>%1 à %2, par défaut %3</translation>
    </message>
    <message>
        <source>Defaults</source>
        <comment>the axes&apos; default values</comment>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>This face is not variable.</source>
        <translation>Ce style n’est pas variable.</translation>
    </message>
</context>
<context>
    <name>Typorium</name>
    <message>
        <source>Font Size: </source>
        <extracomment>The caption before the size box, in the window&apos;s fixed design: keep it about as short.</extracomment>
        <translation>Taille&#xa0;: </translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Increase the font size by one point</source>
        <translation>Augmenter la taille de police d’un point</translation>
    </message>
    <message>
        <source>Decrease the font size by one point</source>
        <translation>Diminuer la taille de police d’un point</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texte d’exemple</translation>
    </message>
    <message>
        <source>Cap displayed fonts to list</source>
        <extracomment>A check box of the window&apos;s fixed design, two short lines wide at most.</extracomment>
        <translation>Limiter à la liste</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the About window; it must fit the window&apos;s fixed design.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Polices installées</translation>
    </message>
    <message>
        <source>Specimens</source>
        <translation>Spécimens</translation>
    </message>
    <message>
        <source>No font passes the list&apos;s filters.</source>
        <translation>Aucune police ne correspond aux filtres de la liste.</translation>
    </message>
    <message>
        <source>&amp;Filter by Kind…</source>
        <translation>&amp;Filtrer par type…</translation>
    </message>
    <message>
        <source>Starred</source>
        <comment>a starred font&apos;s mark in the list, as a screen reader says it</comment>
        <translation>Marquée d’une étoile</translation>
    </message>
    <message>
        <source>S&amp;tar</source>
        <translation>Marquer d’une ét&amp;oile</translation>
    </message>
    <message>
        <source>The star of &quot;%1&quot; could not be saved.</source>
        <translation>L’étoile de «&#xa0;%1&#xa0;» n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The star of &quot;%1&quot; could not be taken away.</source>
        <translation>L’étoile de «&#xa0;%1&#xa0;» n’a pas pu être retirée.</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>Afficher les &amp;détails</translation>
    </message>
    <message>
        <source>&amp;Serif</source>
        <translation>&amp;Empattements</translation>
    </message>
    <message>
        <source>Sa&amp;ns Serif</source>
        <translation>&amp;Sans empattements</translation>
    </message>
    <message>
        <source>S&amp;lab Serif</source>
        <translation>Empattements &amp;rectangulaires</translation>
    </message>
    <message>
        <source>Sc&amp;ript</source>
        <translation>S&amp;cript</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Titrage</translation>
    </message>
    <message>
        <source>S&amp;ymbol</source>
        <translation>S&amp;ymboles</translation>
    </message>
    <message>
        <source>Font &amp;Kind</source>
        <translation>T&amp;ype de police</translation>
    </message>
    <message>
        <source>Font kinds cannot be corrected: %1</source>
        <translation>Les types de police ne peuvent pas être corrigés&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;As Measured</source>
        <translation>Tel que &amp;mesuré</translation>
    </message>
    <message>
        <source>%1 (Measured)</source>
        <extracomment>A class of the Font Kind menu, marked as the one measured.</extracomment>
        <translation>%1 (mesuré)</translation>
    </message>
    <message>
        <source>&amp;Monospace</source>
        <translation>Chasse &amp;fixe</translation>
    </message>
    <message>
        <source>The kind of &quot;%1&quot; could not be saved.</source>
        <translation>Le type de «&#xa0;%1&#xa0;» n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Not measured yet</source>
        <translation>Pas encore mesuré</translation>
    </message>
    <message>
        <source>No class</source>
        <translation>Aucune classe</translation>
    </message>
    <message>
        <source>monospaced</source>
        <extracomment>A font&apos;s spacing, after its class in the details window: &quot;Serif, monospaced&quot;.</extracomment>
        <translation>chasse fixe</translation>
    </message>
    <message>
        <source>proportional</source>
        <translation>chasse proportionnelle</translation>
    </message>
    <message>
        <source>%1 (as you set it)</source>
        <extracomment>A font&apos;s kind in the details window, where the user has corrected it: &quot;Serif, monospaced (as you set it)&quot;.</extracomment>
        <translation>%1 (tel que vous l’avez défini)</translation>
    </message>
    <message>
        <source>Show Si&amp;milar Fonts</source>
        <translation>Afficher les polices si&amp;milaires</translation>
    </message>
    <message>
        <source>The fonts&apos; shapes are still being measured; ask again in a moment.</source>
        <translation>Les formes des polices sont encore en cours de mesure&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The font size of the specimens, in points</source>
        <translation>La taille de police des spécimens, en points</translation>
    </message>
    <message>
        <source>Show no more specimens than the list shows fonts</source>
        <translation>N’afficher pas plus de spécimens que la liste n’affiche de polices</translation>
    </message>
</context>
<context>
    <name>Waterfall</name>
    <message>
        <source>%1 pt</source>
        <comment>a size in points</comment>
        <translation>%1&#xa0;pt</translation>
    </message>
    <message>
        <source>The sample at %1</source>
        <comment>a size: The sample at 12 pt</comment>
        <translation>L’exemple à %1</translation>
    </message>
    <message>
        <source>%1 in %2 %3</source>
        <extracomment>The sample text, the family&apos;s name, then the face&apos;s style name.</extracomment>
        <translation>%1 en %2 %3</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>font_kinds::KindCorrections</name>
    <message>
        <source>the kind of &quot;%1&quot; was not saved: %2</source>
        <extracomment>A family&apos;s name, then why its kind was not saved.</extracomment>
        <translation>le type de «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be kept on a line of its own</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré seul sur une ligne</translation>
    </message>
    <message>
        <source>kind corrections are unavailable: %1</source>
        <translation>les corrections de type ne sont pas disponibles&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>font_kinds::SavedFilters</name>
    <message>
        <source>&quot;%1&quot; cannot be a saved set&apos;s name: it must be one line, and not begin or end with a space</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas nommer un jeu enregistré&#xa0;: le nom doit tenir sur une ligne, sans espace au début ni à la fin</translation>
    </message>
    <message>
        <source>the filters were not saved: %1</source>
        <translation>les filtres n’ont pas été enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the filters &quot;%1&quot; were not saved</source>
        <translation>les filtres «&#xa0;%1&#xa0;» n’ont pas été enregistrés</translation>
    </message>
    <message>
        <source>the filters &quot;%1&quot; were not deleted</source>
        <translation>les filtres «&#xa0;%1&#xa0;» n’ont pas été supprimés</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What was not done, then why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>saved filters are unavailable: %1</source>
        <translation>les filtres enregistrés ne sont pas disponibles&#xa0;: %1</translation>
    </message>
</context>
</TS>
