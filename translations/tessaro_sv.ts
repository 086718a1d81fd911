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
    <name>platform::HelpWindow</name>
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
