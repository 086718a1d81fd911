<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  Om Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om Tessaro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>bit %1 av %2, rad %3, kolumn %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>på rätt plats</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>inte på rätt plats än</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Tyvärr kunde Tessaro inte öppna sidan i din webbläsare.

Skriv den här adressen i webbläsaren för att se den:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Välj din kvadrat! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>Piltangenterna flyttar ramen, plus och minus gör den större eller mindre, Retur spelar kvadraten, Escape avbryter.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Välj en kvadrat ur ditt foto</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Flytta ramen över det du vill spela!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>Kvadraten att spela</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Det här fotot är litet: det förstoras så att det fyller brädet.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Dra ramen eller ett hörn. Piltangenterna flyttar den, + och - ändrar storleken.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Spela!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Ett bildpussel för små barn där man byter plats på bitar.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visar den här hjälpen och avslutar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visar versionen och avslutar.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Spelar på ett bräde med &lt;n&gt; x &lt;n&gt; bitar, &lt;n&gt; från %1 till %2 (annars %3).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Spelar i helskärm (F11 eller Esc går tillbaka till fönstret).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Spelar utan ljud (Ctrl+M sätter på ljuden igen).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid vill ha en brädstorlek från %1 till %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova ”%1 --help” för mer information.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>plattformen %1 kunde inte starta</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY är inte satt</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>X-skärmen %1 svarar inte</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>Wayland-skärmen %1 svarar inte</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>ingen skrivbordssession gick att nå (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Ett foto att spela: när spelet är igång väljer du en kvadrat ur det.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Oväntat argument ”%1”: spelet tar ett foto.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Ditt tips! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Arkiv    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Hjälp</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Beställningsinformation</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Använd din egen bild!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Byt bild</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Förra</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Ge mig ett tips!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Visa hela bilden</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Öppna egen bild</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Öppna din egen bild</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Nästa bild</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Förra bilden</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG-bilder</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-bilder</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Bitmappsbilder</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alla bilder</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Spela utan ljud</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bräde</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 bitar (standard)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 bitar</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Spela ett foto…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Foton</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-bilder</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>WebP-bilder</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>TIFF-bilder</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>Bilden har fel storlek! Den måste vara 400 x 400 pixlar.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Filen är inte en bild som Tessaro kan öppna. Välj en JPEG-, GIF- eller bitmappsbild.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro kunde inte läsa filen.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Bilden är i formatet %1, som Tessaro inte kan öppna. Spara den som en JPEG- eller PNG-bild, eller välj en annan.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Filen är inte en bild som Tessaro kan öppna. Välj ett foto.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Bilden är för stor för Tessaro. Välj ett mindre foto.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Bilden är skadad eller ofullständig, så Tessaro kan inte öppna den. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro kunde inte läsa filen.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mapp</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter ”%1”.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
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
        <translation>Filer</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidopanel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista över platser och bokmärken</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Senaste platser</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå bakåt</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå framåt</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå till föräldrakatalogen</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skapa ny mapp</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Byt till listvy</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Byt till detaljerad vy</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mapp</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Visa </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort ”%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>”%1” är skrivskyddad.
Vill du ta bort den ändå?</translation>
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
        <translation>Dator</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>START</source>
        <translation>SPELA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVSLUTA</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Du vann!</translation>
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
        <translation>Spel för små händer</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Hjälp för %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 öppnades i din webbläsare.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Den länken kan inte öppnas från Hjälp.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Du kan spela vidare, det är bara hjälpen som saknas.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Hjälpen finns inte</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Hjälpfilen hittades inte.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Hjälpfilen %1 hittades inte.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Hjälpfilen %1 kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>Hjälpavsnitt %1 finns inte i hjälpfilen.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>Hjälpfilen har ingen innehållssida.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>Delen %1 finns inte i hjälpfilen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Visa innehållet&lt;/a&gt; för att se vilken hjälp som finns.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Avsnittet hittades inte</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>Sidans delar är nästlade djupare än en hjälpsida behöver.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Den har en tabell i en tabell; hjälpsidor använder bara enkla tabeller.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Den använder %1, som hjälpsidor inte använder.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Den har ett ord som är alldeles för långt för en rad.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Den använder märkning som hjälpsidor inte använder.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Hjälpfilen %1 kan vara skadad.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Den här hjälpsidan kan inte visas</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>”%1”</translation>
    </message>
</context>
</TS>
