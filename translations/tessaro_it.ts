<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  Informazioni su Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>tessera %1 di %2, riga %3, colonna %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>al suo posto</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>non ancora al suo posto</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Mi dispiace, Tessaro non è riuscito ad aprire questa pagina nel browser.

Per vederla, scrivi questo indirizzo nel browser:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Scegli il tuo quadrato! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>Le frecce spostano la cornice, più e meno la ingrandiscono o la rimpiccioliscono, Invio gioca il quadrato, Esc annulla.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Scegli un quadrato della tua foto</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Sposta la cornice su quello che vuoi giocare!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>Il quadrato da giocare</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Questa foto è piccola: viene ingrandita per riempire la griglia.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Trascina la cornice o un angolo. Le frecce la spostano, + e - cambiano la misura.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Gioca!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Un puzzle di figure per bambini piccoli in cui si scambiano le tessere.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Gioca su una griglia di &lt;n&gt; x &lt;n&gt; tessere, &lt;n&gt; da %1 a %2 (se non indicato, %3).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Gioca a schermo intero (F11 o Esc torna alla finestra).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Gioca senza suoni (Ctrl+M li riaccende).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid vuole una misura della griglia da %1 a %2, non «%3».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per saperne di più.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>la piattaforma %1 non si è avviata</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>la variabile DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>il display X %1 non risponde</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>il display Wayland %1 non risponde</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>impossibile raggiungere una sessione desktop (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Una foto da giocare: quando il gioco è aperto, ne scegli un quadrato.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Argomento inatteso «%1»: il gioco accetta una sola foto.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Il tuo aiutino! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Tutta la figura</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>File    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Aiuto</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Informazioni per l’ordine</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Usa una tua immagine!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Cambia figura</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Dammi un aiutino!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Mostra tutta la figura</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Carica la mia immagine</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Carica una tua immagine</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Figura successiva</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Figura precedente</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Immagini GIF</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Immagini bitmap</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Suoni spenti</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Gioca in silenzio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 tessere (standard)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 tessere</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Gioca con una foto…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Immagini WebP</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Immagini TIFF</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>L’immagine ha la misura sbagliata! Deve essere di 400 x 400 pixel.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Questo file non è un’immagine che Tessaro sa aprire. Scegli un’immagine JPEG, GIF o bitmap.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro non è riuscito a leggere questo file.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Questa immagine è in formato %1, che Tessaro non sa aprire. Salvala come immagine JPEG o PNG, oppure scegline un’altra.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Questo file non è un’immagine che Tessaro sa aprire. Scegli una foto.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Questa immagine è troppo grande per Tessaro. Scegli una foto più piccola.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Questa immagine è danneggiata o incompleta, quindi Tessaro non può aprirla. Scegli un’altra foto.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro non è riuscito a leggere questo file.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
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
        <translation>GIOCA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ESCI</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Hai vinto!</translation>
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
        <translation>Giochi per piccole mani</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 è stato aperto nel browser.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Questo collegamento non si può aprire dalla guida.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Puoi continuare a giocare: manca solo la guida.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Il file della guida non è stato trovato.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Il file della guida %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Non è stato possibile aprire il file della guida %1.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>L’argomento %1 non è nel file della guida.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>Il file della guida non ha un indice.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>La parte %1 non è nel file della guida.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Guarda l’indice&lt;/a&gt; per vedere che cosa c’è nella guida.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Argomento non trovato</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>Le sue parti sono annidate più a fondo di quanto serva a una pagina della guida.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Contiene una tabella dentro una tabella; le pagine della guida usano solo tabelle semplici.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Usa %1, che le pagine della guida non usano.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Contiene una parola troppo lunga per stare su una riga.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Usa marcatori che le pagine della guida non usano.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Il file della guida %1 potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Impossibile mostrare questa pagina della guida</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
</TS>
