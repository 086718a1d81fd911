<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  O grze Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>kafelek %1 z %2, rząd %3, kolumna %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>na swoim miejscu</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>jeszcze nie na swoim miejscu</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Niestety Tessaro nie może otworzyć tej strony w przeglądarce.

Aby ją zobaczyć, wpisz ten adres w przeglądarce:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Wybierz swój kwadrat! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>Strzałki przesuwają ramkę, plus i minus ją powiększają lub zmniejszają, Enter gra kwadrat, Escape anuluje.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Wybierz kwadrat ze swojego zdjęcia</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Przesuń ramkę na to, w co chcesz zagrać!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>Kwadrat do gry</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>To zdjęcie jest małe: zostaje powiększone, by wypełnić planszę.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Przeciągnij ramkę albo róg. Strzałki ją przesuwają, + i - zmieniają rozmiar.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Graj!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Układanka z obrazków dla małych dzieci, w której zamienia się kafelki miejscami.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokazuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Gra na planszy &lt;n&gt; x &lt;n&gt; kafelków, &lt;n&gt; od %1 do %2 (domyślnie %3).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Gra na pełnym ekranie (F11 albo Esc wraca do okna).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Gra bez dźwięków (Ctrl+M znów je włącza).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid oczekuje rozmiaru planszy od %1 do %2, a nie „%3”.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Wpisz „%1 --help”, żeby dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>nie udało się uruchomić platformy %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>ekran X %1 nie odpowiada</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>ekran Wayland %1 nie odpowiada</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>nie udało się połączyć z żadną sesją pulpitu (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>zdjęcie</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Zdjęcie do gry: gdy gra się uruchomi, wybierasz z niego kwadrat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Nieoczekiwany argument „%1”: gra przyjmuje jedno zdjęcie.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Podpowiedź! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Cały obrazek</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Plik    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Pomoc</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Informacje o zamówieniu</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Użyj własnego obrazka!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Zmień obrazek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Daj mi podpowiedź!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Pokaż cały obrazek</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Wybierz swój obrazek</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Wybierz własny obrazek</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Następny obrazek</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Poprzedni obrazek</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Obrazy GIF</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Obrazy bitmapowe</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Graj bez dźwięku</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>Plansza %1 x %1 (standardowa)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>Plansza %1 x %1</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Zagraj zdjęcie…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Obrazy WebP</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Obrazy TIFF</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>Zły rozmiar obrazka! Musi mieć 400 x 400 pikseli.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Ten plik nie jest obrazkiem, który Tessaro umie otworzyć. Wybierz obrazek JPEG, GIF lub bitmapę.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro nie może odczytać tego pliku.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Ten obrazek jest w formacie %1, którego Tessaro nie umie otworzyć. Zapisz go jako obrazek JPEG lub PNG albo wybierz inny.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Ten plik nie jest obrazkiem, który Tessaro umie otworzyć. Wybierz zdjęcie.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Ten obrazek jest za duży dla Tessaro. Wybierz mniejsze zdjęcie.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Ten obrazek jest uszkodzony lub niekompletny, więc Tessaro nie może go otworzyć. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro nie może odczytać tego pliku.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Katalog</translation>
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
        <translation>GRAJ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>WYJDŹ</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Udało się!</translation>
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
        <translation>Gry dla małych rączek</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Pomoc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>Otwarto %1 w przeglądarce.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Tego odnośnika nie da się otworzyć w Pomocy.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Możesz grać dalej, brakuje tylko pomocy.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Pomoc jest niedostępna</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Nie znaleziono pliku pomocy.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Nie znaleziono pliku pomocy %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Nie udało się otworzyć pliku pomocy %1.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>Tematu pomocy %1 nie ma w pliku pomocy.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>Plik pomocy nie ma spisu treści.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>Części %1 nie ma w pliku pomocy.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Pokaż spis treści&lt;/a&gt;, aby zobaczyć, jaka pomoc jest dostępna.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Nie znaleziono tematu</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>Części tej strony są zagnieżdżone za głęboko.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Ta strona ma tabelę w tabeli; strony pomocy używają tylko prostych tabel.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Ta strona używa %1, a strony pomocy tego nie używają.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Zawiera słowo o wiele za długie, by zmieściło się w wierszu.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Używa znaczników, których strony pomocy nie używają.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Plik pomocy %1 może być uszkodzony.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Nie można pokazać tej strony pomocy</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>„%1”</translation>
    </message>
</context>
</TS>
