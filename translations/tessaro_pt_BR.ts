<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>  About Tessaro 4.0</source>
        <translation>  Sobre o Tessaro 4.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Tessaro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>tile %1 of %2, row %3, column %4, %5</source>
        <translation>peça %1 de %2, linha %3, coluna %4, %5</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>no lugar certo</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>ainda fora do lugar</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Sorry, Tessaro could not open this page in your web browser.

To see it, type this address into your browser:

%1</source>
        <translation>Desculpe, o Tessaro não conseguiu abrir esta página no seu navegador.

Para vê-la, digite este endereço no navegador:

%1</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source> Choose Your Square ! </source>
        <translation> Escolha seu quadrado! </translation>
    </message>
    <message>
        <source>Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.</source>
        <translation>As setas movem a moldura, mais e menos a deixam maior ou menor, Enter joga o quadrado, Esc cancela.</translation>
    </message>
    <message>
        <source>Choose a square of your photo</source>
        <translation>Escolha um quadrado da sua foto</translation>
    </message>
    <message>
        <source>Move the frame over what you want to play !</source>
        <translation>Mova a moldura sobre o que você quer jogar!</translation>
    </message>
    <message>
        <source>The square to play</source>
        <translation>O quadrado para jogar</translation>
    </message>
    <message>
        <source>This photo is small: it is made bigger to fill the board.</source>
        <translation>Esta foto é pequena: ela é ampliada para preencher o tabuleiro.</translation>
    </message>
    <message>
        <source>Drag the frame or a corner. Arrow keys move it, + and - size it.</source>
        <translation>Arraste a moldura ou um canto. As setas a movem, + e - mudam o tamanho.</translation>
    </message>
    <message>
        <source>Play !</source>
        <translation>Jogar!</translation>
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
        <translation>Um quebra-cabeça de imagens para crianças pequenas, em que se trocam as peças de lugar.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Play on a board of &lt;n&gt; x &lt;n&gt; tiles, &lt;n&gt; from %1 to %2 (default %3).</source>
        <extracomment>Keep &lt;n&gt;: it names the option&apos;s value, shown as &quot;--grid &lt;n&gt;&quot; beside it.</extracomment>
        <translation>Joga num tabuleiro de &lt;n&gt; x &lt;n&gt; peças, &lt;n&gt; de %1 a %2 (padrão: %3).</translation>
    </message>
    <message>
        <source>Play full screen (F11 or Escape returns to the window).</source>
        <translation>Joga em tela cheia (F11 ou Esc volta para a janela).</translation>
    </message>
    <message>
        <source>Play without the sound cues (Ctrl+M switches them back on).</source>
        <translation>Joga sem sons (Ctrl+M liga os sons de novo).</translation>
    </message>
    <message>
        <source>--grid takes a board size from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--grid espera um tamanho de tabuleiro de %1 a %2, não “%3”.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente “%1 --help” para saber mais.</translation>
    </message>
    <message>
        <source>the %1 platform could not start</source>
        <translation>a plataforma %1 não pôde ser iniciada</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>a variável DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X display %1 does not answer</source>
        <translation>o display X %1 não responde</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer</source>
        <translation>o display Wayland %1 não responde</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no desktop session was reached, one after the other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop session could be reached (%1)</source>
        <translation>não foi possível chegar a nenhuma sessão gráfica (%1)</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>The name of the argument, shown as &quot;[photo]&quot; in the help.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>A photo to play: once the game is up, you choose a square of it.</source>
        <translation>Uma foto para jogar: quando o jogo abrir, você escolhe um quadrado dela.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the game takes one photo.</source>
        <translation>Argumento inesperado “%1”: o jogo aceita uma só foto.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Your Tessaro Hint ! </source>
        <translation> Sua dica! </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>A imagem inteira</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>File    </source>
        <translation>Arquivo    </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Ajuda</translation>
    </message>
    <message>
        <source>How to Use</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Ordering Information</source>
        <translation>Informações de pedido</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Tessaro</translation>
    </message>
    <message>
        <source>Use Your Own Picture !</source>
        <translation>Use sua própria imagem!</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Trocar imagem</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Give Me A Hint !</source>
        <translation>Me dá uma dica!</translation>
    </message>
    <message>
        <source>Show Picture Hint</source>
        <translation>Mostrar a imagem inteira</translation>
    </message>
    <message>
        <source>Load Custom  Image</source>
        <translation>Abrir minha imagem</translation>
    </message>
    <message>
        <source>Load Your Own Image</source>
        <translation>Abrir sua própria imagem</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Imagens GIF</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Imagens bitmap</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Play quietly</source>
        <translation>Jogar sem som</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>%1 x %1 tiles (standard)</source>
        <translation>%1 x %1 peças (padrão)</translation>
    </message>
    <message>
        <source>%1 x %1 tiles</source>
        <translation>%1 x %1 peças</translation>
    </message>
    <message>
        <source>Play a Photo…</source>
        <translation>Jogar uma foto…</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The photo command&apos;s open dialog: every kind of photo the game plays, then each kind.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>WebP Images</source>
        <translation>Imagens WebP</translation>
    </message>
    <message>
        <source>TIFF Images</source>
        <translation>Imagens TIFF</translation>
    </message>
</context>
<context>
    <name>OwnPicture</name>
    <message>
        <source>Wrong Image Size ! Must be 400 x 400 Pixels</source>
        <translation>A imagem tem o tamanho errado! Ela precisa ter 400 x 400 pixels.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a JPEG, GIF or bitmap picture.</source>
        <translation>Este arquivo não é uma imagem que o Tessaro consiga abrir. Escolha uma imagem JPEG, GIF ou bitmap.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>O Tessaro não conseguiu ler este arquivo.</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>This picture is in the %1 format, which Tessaro can&apos;t open. Please save it as a JPEG or PNG picture, or choose another one.</source>
        <translation>Esta imagem está no formato %1, que o Tessaro não consegue abrir. Salve-a como imagem JPEG ou PNG, ou escolha outra.</translation>
    </message>
    <message>
        <source>This file is not a picture Tessaro can open. Please choose a photo.</source>
        <translation>Este arquivo não é uma imagem que o Tessaro consiga abrir. Escolha uma foto.</translation>
    </message>
    <message>
        <source>This picture is too big for Tessaro. Please choose a smaller photo.</source>
        <translation>Esta imagem é grande demais para o Tessaro. Escolha uma foto menor.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete, so Tessaro can&apos;t open it. Please choose another photo.</source>
        <translation>Esta imagem está danificada ou incompleta, por isso o Tessaro não consegue abri-la. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Tessaro could not read this file.</source>
        <translation>O Tessaro não conseguiu ler este arquivo.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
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
        <translation>JOGAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>SAIR</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>You Win !</source>
        <translation>Parabéns!</translation>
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
        <translation>Jogos para mãozinhas</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Opened %1 in your web browser.</source>
        <translation>%1 foi aberto no seu navegador.</translation>
    </message>
    <message>
        <source>That link can&apos;t be opened from Help.</source>
        <translation>Este link não pode ser aberto pela Ajuda.</translation>
    </message>
    <message>
        <source>You can keep playing; only the help is missing.</source>
        <translation>Você pode continuar jogando; só a ajuda está faltando.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>A ajuda não está disponível</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>O arquivo de ajuda não foi encontrado.</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file.</source>
        <translation>O tópico de ajuda %1 não está no arquivo de ajuda.</translation>
    </message>
    <message>
        <source>The help file has no contents page.</source>
        <translation>O arquivo de ajuda não tem página de conteúdo.</translation>
    </message>
    <message>
        <source>The part %1 is not in the help file.</source>
        <translation>A parte %1 não está no arquivo de ajuda.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Show the contents&lt;/a&gt; to see what help there is.</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Veja o conteúdo&lt;/a&gt; para saber que ajuda existe.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tópico não encontrado</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than a help page needs.</source>
        <translation>As partes desta página estão aninhadas mais fundo do que uma página de ajuda precisa.</translation>
    </message>
    <message>
        <source>It has a table inside a table; help pages keep to simple tables.</source>
        <translation>Esta página tem uma tabela dentro de outra; as páginas de ajuda usam só tabelas simples.</translation>
    </message>
    <message>
        <source>It uses %1, which help pages don&apos;t use.</source>
        <translation>Esta página usa %1, que as páginas de ajuda não usam.</translation>
    </message>
    <message>
        <source>It has a word far too long to fit on a line.</source>
        <translation>Esta página tem uma palavra longa demais para caber em uma linha.</translation>
    </message>
    <message>
        <source>It uses markup that help pages don&apos;t use.</source>
        <translation>Esta página usa marcações que as páginas de ajuda não usam.</translation>
    </message>
    <message>
        <source>The help file %1 may be damaged.</source>
        <translation>O arquivo de ajuda %1 pode estar danificado.</translation>
    </message>
    <message>
        <source>This help page can&apos;t be shown</source>
        <translation>Não dá para mostrar esta página de ajuda</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quote marks around a file or place name on the help window&apos;s error pages; %1 is the name. Use your language&apos;s own marks, with non-breaking spaces where it wants spaces.</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
</TS>
