<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  À propos de Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>pièce %1 sur %2, ligne %3, colonne %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>à sa place</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>pas encore à sa place</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Désolé, Tessaro n’a pas pu ouvrir cette page dans ton navigateur.

Pour la voir, tape cette adresse dans ton navigateur&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Choisis ton carré&#xa0;! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>Les flèches déplacent le cadre, plus et moins l’agrandissent ou le rétrécissent, Entrée joue le carré, Échap annule.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Choisis un carré de ta photo</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Place le cadre sur ce que tu veux jouer&#xa0;!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>Le carré à jouer</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Cette photo est petite&#xa0;: elle est agrandie pour remplir le plateau.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Fais glisser le cadre ou un coin. Les flèches le déplacent, + et - changent sa taille.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A picture-tile swap puzzle for young children.</source>
        <translation>Un puzzle d’images pour les jeunes enfants, où l’on échange les pièces.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Joue sur un plateau de &lt;n&gt; x &lt;n&gt; pièces, &lt;n&gt; de %1 à %2 (%3 par défaut).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Joue en plein écran (F11 ou Échap revient à la fenêtre).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Joue sans les sons (Ctrl+M les remet).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid attend une taille de plateau de %1 à %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tape «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>la plateforme %1 n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>l’écran X %1 ne répond pas</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>l’écran Wayland %1 ne répond pas</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>aucune session de bureau n’a pu être jointe (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>photo</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Une photo à jouer&#xa0;: une fois le jeu lancé, tu en choisis un carré.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;: le jeu prend une seule photo.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Ton indice&#xa0;! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>L’image entière</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Fichier    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Aide</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Informations de commande</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Ton image à toi&#xa0;!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Autre image</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Donne-moi un indice&#xa0;!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Montre l’image entière</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Charger mon image</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Charge ta propre image</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Images GIF</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Jouer en silence</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 pièces (standard)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 pièces</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Jouer une photo…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Photos</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Images WebP</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Images TIFF</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>L’image n’a pas la bonne taille&#xa0;! Elle doit faire 400 x 400 pixels.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Ce fichier n’est pas une image que Tessaro sait ouvrir. Choisis une image JPEG, GIF ou bitmap.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro n’a pas pu lire ce fichier.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Cette image est au format %1, que Tessaro ne sait pas ouvrir. Enregistre-la en JPEG ou en PNG, ou choisis-en une autre.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Ce fichier n’est pas une image que Tessaro sait ouvrir. Choisis une photo.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Cette image est trop grande pour Tessaro. Choisis une photo plus petite.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Cette image est abîmée ou incomplète, Tessaro ne peut donc pas l’ouvrir. Choisis une autre photo.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>Tessaro n’a pas pu lire ce fichier.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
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
        <translation>JOUER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>QUITTER</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Gagné&#xa0;!</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK&#xa0;!</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Games for little hands</source>
        <translation>Jeux pour petites mains</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 est ouvert dans ton navigateur.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Ce lien ne s’ouvre pas depuis l’aide.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Tu peux continuer à jouer&#xa0;: seule l’aide manque.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L’aide n’est pas disponible</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Le fichier d’aide est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>Le sujet d’aide %1 n’est pas dans le fichier d’aide.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>Le fichier d’aide n’a pas de sommaire.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>La partie %1 n’est pas dans le fichier d’aide.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Affiche le sommaire&lt;/a&gt; pour voir l’aide disponible.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Sujet introuvable</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>Les éléments de cette page sont imbriqués plus profondément qu’une page d’aide n’en a besoin.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Cette page contient un tableau dans un tableau&#xa0;; les pages d’aide n’utilisent que des tableaux simples.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Cette page utilise %1, que les pages d’aide n’utilisent pas.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Cette page contient un mot bien trop long pour tenir sur une ligne.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Cette page utilise un balisage que les pages d’aide n’utilisent pas.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>Le fichier d’aide %1 est peut-être abîmé.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Impossible d’afficher cette page d’aide</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
</TS>
