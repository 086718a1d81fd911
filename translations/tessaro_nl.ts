<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  Over Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Tessaro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>stukje %1 van %2, rij %3, kolom %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>op de goede plek</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>nog niet op de goede plek</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Sorry, Tessaro kon deze pagina niet openen in je webbrowser.

Typ dit adres in je browser om hem te zien:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Kies je vierkant! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>De pijltjestoetsen verschuiven het kader, plus en min maken het groter of kleiner, Enter speelt het vierkant, Escape annuleert.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Kies een vierkant uit je foto</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Schuif het kader over wat je wilt spelen!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>Het vierkant om te spelen</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Deze foto is klein: hij wordt vergroot om het bord te vullen.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Sleep het kader of een hoek. Pijltjes verschuiven het, + en - maken het groter of kleiner.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Spelen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Een plaatjespuzzel voor jonge kinderen waarin je stukjes verwisselt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Speelt op een bord van &lt;n&gt; x &lt;n&gt; stukjes, &lt;n&gt; van %1 tot %2 (standaard %3).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Speelt op volledig scherm (F11 of Esc gaat terug naar het venster).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Speelt zonder geluiden (Ctrl+M zet ze weer aan).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid verwacht een bordmaat van %1 tot %2, niet ‘%3’.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>platform %1 kon niet starten</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>X-display %1 reageert niet</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>Wayland-display %1 reageert niet</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>geen bureaubladsessie bereikbaar (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Een foto om te spelen: als het spel klaarstaat, kies je er een vierkant uit.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Onverwacht argument ‘%1’: het spel neemt één foto.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Jouw hint! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Het hele plaatje</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Bestand    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Help</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Bestelinformatie</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Jouw eigen plaatje!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Ander plaatje</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Geef me een hint!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Laat het hele plaatje zien</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Eigen plaatje laden</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Laad je eigen plaatje</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Volgend plaatje</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Vorig plaatje</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-afbeeldingen</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Bitmapafbeeldingen</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Zonder geluid spelen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 stukjes (standaard)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 stukjes</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Een foto spelen…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Foto’s</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>WebP-afbeeldingen</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>TIFF-afbeeldingen</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>Dit plaatje heeft de verkeerde maat! Het moet 400 x 400 pixels zijn.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Dit bestand is geen plaatje dat Tessaro kan openen. Kies een JPEG-, GIF- of BMP-plaatje.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro kon dit bestand niet lezen.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Dit plaatje is in het formaat %1, dat Tessaro niet kan openen. Sla het op als JPEG- of PNG-plaatje, of kies een ander.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Dit bestand is geen plaatje dat Tessaro kan openen. Kies een foto.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Dit plaatje is te groot voor Tessaro. Kies een kleinere foto.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Dit plaatje is beschadigd of onvolledig, dus Tessaro kan het niet openen. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro kon dit bestand niet lezen.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Map</translation>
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
        <translation>SPELEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>STOPPEN</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Gelukt!</translation>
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
        <translation>Spelletjes voor kleintjes</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 is geopend in je webbrowser.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Deze link kan niet vanuit Help worden geopend.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Je kunt verder spelen; alleen de help ontbreekt.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Help is niet beschikbaar</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Het helpbestand is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Het helpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Het helpbestand %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>Helponderwerp %1 staat niet in het helpbestand.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>Het helpbestand heeft geen inhoudspagina.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>Het deel %1 staat niet in het helpbestand.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Bekijk de inhoud&lt;/a&gt; om te zien welke help er is.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Onderwerp niet gevonden</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>De onderdelen zijn dieper genest dan een helppagina nodig heeft.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Er staat een tabel in een tabel; helppagina’s gebruiken alleen eenvoudige tabellen.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Het bestand gebruikt %1, en dat gebruiken helppagina’s niet.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Het bestand bevat een woord dat veel te lang is voor één regel.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Het bestand gebruikt opmaakcode die helppagina’s niet gebruiken.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Het helpbestand %1 is misschien beschadigd.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Deze helppagina kan niet worden getoond</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>‘%1’</translation>
    </message>
</context>
</TS>
