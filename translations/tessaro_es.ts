<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  Acerca de Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Tessaro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>pieza %1 de %2, fila %3, columna %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>todavía no está en su sitio</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Lo siento, Tessaro no ha podido abrir esta página en tu navegador.

Para verla, escribe esta dirección en tu navegador:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> ¡Elige tu cuadrado! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>Las flechas mueven el marco, más y menos lo hacen más grande o más pequeño, Intro juega el cuadrado, Escape cancela.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Elige un cuadrado de tu foto</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>¡Mueve el marco sobre lo que quieres jugar!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>El cuadrado para jugar</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Esta foto es pequeña: se agranda para llenar el tablero.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Arrastra el marco o una esquina. Las flechas lo mueven, + y - cambian su tamaño.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>¡Jugar!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Un puzle de imágenes para niños pequeños en el que se cambian piezas de sitio.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Juega en un tablero de &lt;n&gt; x &lt;n&gt; piezas, &lt;n&gt; de %1 a %2 (%3 si no se indica).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Juega a pantalla completa (F11 o Esc vuelve a la ventana).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Juega sin sonidos (Ctrl+M los vuelve a encender).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid necesita un tamaño de tablero de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para saber más.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>la plataforma %1 no ha podido arrancar</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>la variable DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>la pantalla X %1 no responde</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>la pantalla Wayland %1 no responde</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>no se ha podido llegar a ninguna sesión de escritorio (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Una foto para jugar: cuando el juego empiece, eliges un cuadrado de ella.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Argumento inesperado «%1»: el juego admite una sola foto.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> ¡Tu pista! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>La imagen entera</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Archivo    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Ayuda</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Información de pedido</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>¡Usa tu propia imagen!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Otra imagen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>¡Dame una pista!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Muestra la imagen entera</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Cargar mi imagen</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Carga tu propia imagen</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Imágenes GIF</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Imágenes BMP</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Jugar sin sonido</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 piezas (estándar)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 piezas</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Jugar con una foto…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Imágenes WebP</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Imágenes TIFF</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>¡La imagen no tiene el tamaño correcto! Tiene que medir 400&#xa0;x&#xa0;400&#xa0;píxeles.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Este archivo no es una imagen que Tessaro pueda abrir. Elige una imagen JPEG, GIF o BMP.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro no ha podido leer este archivo.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Esta imagen está en formato %1, que Tessaro no puede abrir. Guárdala como imagen JPEG o PNG, o elige otra.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Este archivo no es una imagen que Tessaro pueda abrir. Elige una foto.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Esta imagen es demasiado grande para Tessaro. Elige una foto más pequeña.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Esta imagen está dañada o incompleta, así que Tessaro no puede abrirla. Elige otra foto.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro no ha podido leer este archivo.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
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
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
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
        <translation>Ir al directorio superior</translation>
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
        <translation>Mostrar los arc&amp;hivos ocultos</translation>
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
        <translation>¿Seguro que quieres borrar «%1»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» está protegido contra escritura.
¿Quieres borrarlo de todas formas?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encuentra el archivo.
Comprueba que el nombre es correcto.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encuentra el directorio.
Comprueba que el nombre es correcto.</translation>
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
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>¡Victoria!</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>¡Vale!</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Games for little hands</source>
        <translation>Juegos para los peques</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 se ha abierto en tu navegador.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Este enlace no se puede abrir desde la ayuda.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Puedes seguir jugando; solo falta la ayuda.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se ha podido abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>El tema de ayuda %1 no está en el archivo de ayuda.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>El archivo de ayuda no tiene página de contenido.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>La parte %1 no está en el archivo de ayuda.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Mira el contenido&lt;/a&gt; para ver qué ayuda hay.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tema no encontrado</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>Las partes de esta página están anidadas más a fondo de lo que necesita una página de ayuda.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Tiene una tabla dentro de otra; las páginas de ayuda solo usan tablas sencillas.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Usa %1, que las páginas de ayuda no usan.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Tiene una palabra demasiado larga para caber en una línea.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Usa marcas que las páginas de ayuda no usan.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Puede que el archivo de ayuda %1 esté dañado.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>No se puede mostrar esta página de ayuda</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
</TS>
