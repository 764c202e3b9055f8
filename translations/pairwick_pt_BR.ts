<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Caixa %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coberta</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>mostra %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, mostra %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Voltar ao jogo</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Pausar jogo</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Mudar conteúdo</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>&amp;Cancelar jogo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Pares de números</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Pares de símbolos</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>um til</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>um ponto de exclamação</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>uma arroba</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>uma cerquilha</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>um cifrão</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>um sinal de porcentagem</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>um e comercial</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>um asterisco</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>um sinal de mais</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>uma barra invertida</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Pares de formas</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>um quadrado</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>um retângulo vertical</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>um losango</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>um losango estreito</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>um paralelogramo</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>um trapézio</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>uma pipa</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>um triângulo</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>um triângulo retângulo</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>um hexágono</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Pares de linhas cruzadas</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>uma cruz pequena</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>um xis pequeno</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>uma estrela pequena</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>uma cruz grande</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>um xis grande</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>uma estrela grande</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>uma cruz pequena dentro de um xis grande</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>uma cruz grande com um xis pequeno</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>uma linha vertical comprida com um xis pequeno</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>uma linha horizontal comprida com um xis pequeno</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>rosto rindo</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>rosto sério</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>rosto de testa franzida</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>rosto sorridente</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Rosto da esquerda</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Rosto da direita</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Não foi possível ler o arquivo de ajuda %1 na pasta do jogo:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Não foi possível encontrar o arquivo de ajuda %1: não se sabe qual é a pasta do jogo.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>O arquivo de ajuda %1 não está na pasta do jogo:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[O arquivo de ajuda é maior do que cabe nesta janela: o resto ficou de fora.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Ajuda do Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Você pegou no sono?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Seu mouse está muito, muito cansado.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Adivinhe qual é o par.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Clique numa caixa verde.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Jogo pausado&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Você perdeu!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Você achou um par!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Que pena, tente de novo.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Você merece nota 10!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Meu pai vai me dar 50 reais se eu tirar 10 nessa matéria!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Como se seleciona automaticamente o conteúdo de uma caixa de texto?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Com horas de prática você vai melhorar!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Me mostre um bom perdedor que eu mostro um perdedor DE VERDADE!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Jogo pausado.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Jogo retomado.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Jogo cancelado. O tabuleiro é mostrado em ordem.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>Jogadas: %n</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>pares: %n</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 segundos</translation>
    </message>
</context>
<context>
    <name>Speech after a try</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>Said with the try counted: &quot;Sorry, try again. 5 tries, 2 matches&quot;.</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>Speech at the end</name>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>&quot;Game Finished. 12 tries, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>&quot;You lost! 1000 tries, 12 minutes 5 seconds&quot;</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>Pairwick Game needs a graphical display and none could be reached; without a desktop, install the package xvfb and run it as: xvfb-run -a %1</source>
        <translation>O Pairwick Game precisa de uma tela gráfica e não conseguiu acessar nenhuma; sem uma área de trabalho, instale o pacote xvfb e execute assim: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>O Pairwick Game não pôde iniciar com o plugin de plataforma do Qt &apos;%1&apos;: nada respondeu em WAYLAND_DISPLAY (%2), onde um compositor Wayland deveria estar rodando.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>O Pairwick Game não pôde iniciar: não foi possível carregar o plugin de plataforma do Qt &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>O Pairwick Game não pôde iniciar: não foi possível carregar o plugin de plataforma do Qt &apos;%1&apos; (nenhuma tela pôde ser acessada em %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pares:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Jogadas:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pares: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Jogadas: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Pairwick Game</source>
        <translation>Pairwick Game</translation>
    </message>
</context>
</TS>
