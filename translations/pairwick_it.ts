<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>tolta</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coperta</translation>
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
        <translation>&amp;Riprendi la partita</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>Metti in &amp;pausa</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Cambia contenuto</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>A&amp;bbandona</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Coppie di cifre</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Coppie di simboli</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>una tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>un punto esclamativo</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>una chiocciola</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>un cancelletto</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>il simbolo del dollaro</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>il simbolo di percentuale</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>una e commerciale</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>un asterisco</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>un segno più</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>una barra rovesciata</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Coppie di forme</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>un quadrato</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>un rettangolo verticale</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>un rombo</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>un rombo stretto</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>un parallelogramma</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>un trapezio</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>un aquilone</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triangolo</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>un triangolo rettangolo</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>un esagono</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Coppie di linee incrociate</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>un piccolo più</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>una piccola croce</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>una piccola stella</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>un grande più</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>una grande croce</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>una grande stella</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>un piccolo più in una grande croce</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>un grande più con una piccola croce</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>una lunga linea verticale con una piccola croce</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>una lunga linea orizzontale con una piccola croce</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>faccina che ride</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>faccina seria</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>faccina imbronciata</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>faccina sorridente</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Faccina di sinistra</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Faccina di destra</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Non riesco a leggere il file di aiuto %1 nella cartella del gioco:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Non trovo il file di aiuto %1: non so quale sia la cartella del gioco.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Il file di aiuto %1 non è nella cartella del gioco:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Il file di aiuto è più lungo di quanto questa finestra possa mostrare: il resto è omesso.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Aiuto di Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Ma stai dormendo?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Il tuo mouse è molto, molto stanco.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Trova la casella gemella.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Clicca una casella verde.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Partita in pausa&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Hai perso!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Hai trovato una coppia!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Peccato, riprova.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Ti meriti un 10!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Mio papà mi dà 50 euro se prendo 10 in questa materia!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Come si fa a selezionare automaticamente il contenuto di una casella di testo?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Ore e ore di pratica ti faranno migliorare!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Fammi vedere uno che sa perdere e ti farò vedere un VERO perdente!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Partita in pausa.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partita ripresa.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Partita abbandonata. Il tabellone ora è scoperto e in ordine.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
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
        <translation>0 secondi</translation>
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
        <translation>Pairwick Game ha bisogno di uno schermo grafico e non ne ha trovato nessuno; senza un desktop, installa il pacchetto xvfb e avvia il gioco così: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game non è riuscito ad avviarsi con il plugin di piattaforma Qt &apos;%1&apos;: nessuno ha risposto a WAYLAND_DISPLAY (%2), dove dovrebbe essere in esecuzione un compositor Wayland.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game non è riuscito ad avviarsi: non è stato possibile caricare il plugin di piattaforma Qt &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game non è riuscito ad avviarsi: non è stato possibile caricare il plugin di piattaforma Qt &apos;%1&apos; (nessuno schermo raggiungibile su %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Coppie:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Coppie: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Tentativi: %1</translation>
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
