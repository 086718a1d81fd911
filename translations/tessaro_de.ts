<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  Über Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tessaro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>Teil %1 von %2, Reihe %3, Spalte %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>am richtigen Platz</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>noch nicht am richtigen Platz</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Tessaro konnte diese Seite leider nicht im Webbrowser öffnen.

Gib diese Adresse selbst im Browser ein:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Wähle dein Quadrat! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>Die Pfeiltasten verschieben den Rahmen, Plus und Minus machen ihn größer oder kleiner, die Eingabetaste spielt das Quadrat, Escape bricht ab.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Wähle ein Quadrat aus deinem Foto</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Schieb den Rahmen auf das, was du spielen willst!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>Das Quadrat zum Spielen</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Dieses Foto ist klein: Es wird vergrößert, damit es das Brett füllt.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Zieh den Rahmen oder eine Ecke. Pfeiltasten verschieben ihn, + und - ändern die Größe.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Spielen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Ein Bilderpuzzle für kleine Kinder, bei dem man Teile tauscht.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Auf einem Brett mit &lt;n&gt; x &lt;n&gt; Teilen spielen, &lt;n&gt; von %1 bis %2 (sonst %3).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Im Vollbild spielen (F11 oder Esc kehrt zum Fenster zurück).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Ohne Töne spielen (Strg+M schaltet sie wieder ein).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid erwartet eine Brettgröße von %1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt mehr dazu.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>die Plattform %1 ließ sich nicht starten</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>das X-Display %1 antwortet nicht</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>das Wayland-Display %1 antwortet nicht</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>keine Desktop-Sitzung erreichbar (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Ein Foto zum Spielen: Sobald das Spiel läuft, wählst du ein Quadrat daraus.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Unerwartetes Argument „%1“: Das Spiel nimmt ein Foto an.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Dein Tipp! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Das ganze Bild</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Datei    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Hilfe</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Bestellinformationen</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Dein eigenes Bild!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Bild wechseln</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Gib mir einen Tipp!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Zeig mir das ganze Bild</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Eigenes Bild laden</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Lade ein eigenes Bild</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Voriges Bild</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Bitmap-Bilder</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Ohne Ton spielen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 Teile (Standard)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 Teile</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Ein Foto spielen…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>TIFF-Bilder</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>Das Bild hat die falsche Größe! Es muss 400 x 400 Pixel groß sein.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Diese Datei ist kein Bild, das Tessaro öffnen kann. Bitte wähle ein JPEG-, GIF- oder Bitmap-Bild.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro konnte diese Datei nicht lesen.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Dieses Bild ist im Format %1, das Tessaro nicht öffnen kann. Speichere es bitte als JPEG- oder PNG-Bild oder wähle ein anderes.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Diese Datei ist kein Bild, das Tessaro öffnen kann. Bitte wähle ein Foto.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Dieses Bild ist zu groß für Tessaro. Bitte wähle ein kleineres Foto.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Dieses Bild ist beschädigt oder unvollständig, deshalb kann Tessaro es nicht öffnen. Bitte wähle ein anderes Foto.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro konnte diese Datei nicht lesen.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>START</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>BEENDEN</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK!</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Games for little hands</source>
        <translation>Spiele für kleine Hände</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 ist jetzt im Webbrowser offen.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Dieser Link lässt sich in der Hilfe nicht öffnen.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Du kannst weiterspielen, nur die Hilfe fehlt.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Die Hilfe ist nicht da</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Die Hilfedatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>Das Hilfethema %1 steht nicht in der Hilfedatei.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>Die Hilfedatei hat keine Inhaltsseite.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>Der Abschnitt %1 steht nicht in der Hilfedatei.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Zum Inhalt&lt;/a&gt;: Dort steht, welche Hilfe es gibt.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>Die Datei ist tiefer verschachtelt, als eine Hilfeseite es braucht.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Die Datei enthält eine Tabelle in einer Tabelle; Hilfeseiten nutzen nur einfache Tabellen.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Die Datei verwendet %1; das kommt in Hilfeseiten nicht vor.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Sie enthält ein Wort, das viel zu lang für eine Zeile ist.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Sie verwendet Auszeichnungen, die Hilfeseiten nicht verwenden.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Die Hilfedatei %1 ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Diese Hilfeseite kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
</TS>
