<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tapada</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>muestra %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, muestra %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reanudar partida</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Pausar partida</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Cambiar contenido</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>&amp;Cancelar partida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Parejas de números</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Parejas de símbolos</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>una tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>un signo de exclamación</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>una arroba</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>un signo de número</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>un signo de dólar</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>un signo de porcentaje</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>una y comercial</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>un asterisco</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>un signo más</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>una barra invertida</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Parejas de figuras</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>un cuadrado</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>un rectángulo vertical</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>un rombo</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>un rombo estrecho</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>un paralelogramo</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>un trapecio</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>un deltoide</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triángulo</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>un triángulo rectángulo</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>un hexágono</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Parejas de líneas cruzadas</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>una cruz pequeña</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>una equis pequeña</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>una estrella pequeña</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>una cruz grande</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>una equis grande</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>una estrella grande</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>una cruz pequeña dentro de una equis grande</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>una cruz grande con una equis pequeña</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>una línea vertical larga con una equis pequeña</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>una línea horizontal larga con una equis pequeña</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>cara que ríe</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>cara seria</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>cara con el ceño fruncido</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>cara sonriente</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Cara de la izquierda</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Cara de la derecha</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>No se puede leer el archivo de ayuda %1 de la carpeta del juego:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>No se encuentra el archivo de ayuda %1: no se sabe cuál es la carpeta del juego.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Falta el archivo de ayuda %1 en la carpeta del juego:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[El archivo de ayuda no cabe entero en esta ventana: el resto no se muestra.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Ayuda de Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>¿Te estás durmiendo?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Tu puntero está muy, muy cansado.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>¿Dónde está su pareja?</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Elige una casilla verde.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Partida en pausa&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>¡Partida perdida!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>¡Pareja encontrada!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Lástima, prueba otra vez.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>¡Te mereces la nota máxima!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>¡Mi papá me regala un videojuego si saco la nota máxima en esta materia!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>¿Cómo se selecciona automáticamente el contenido de un cuadro de texto?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>¡Con horas de práctica mejorarás!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>¡Muéstrame a un buen perdedor y yo te mostraré a un perdedor DE VERDAD!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Partida en pausa.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partida reanudada.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Partida cancelada. El tablero se muestra en orden.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n pareja</numerusform>
            <numerusform>%n parejas</numerusform>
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
        <translation>%1 y %2</translation>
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
        <translation>Pairwick Game necesita una pantalla gráfica y no pudo conectarse a ninguna; si no tienes escritorio, instala el paquete xvfb y ejecútalo así: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game no pudo iniciarse con el complemento de plataforma de Qt &apos;%1&apos;: nada respondió en WAYLAND_DISPLAY (%2), donde debería estar funcionando un compositor de Wayland.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game no pudo iniciarse: no se pudo cargar el complemento de plataforma de Qt &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game no pudo iniciarse: no se pudo cargar el complemento de plataforma de Qt &apos;%1&apos; (no se pudo conectar con ninguna pantalla en %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parejas:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parejas: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Intentos: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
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
