<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Vak %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>weggehaald</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>toont %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, toont %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Verderspelen</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>Spel &amp;pauzeren</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>Inhoud &amp;wisselen</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Spel &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Paren van cijfers</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Paren van tekens</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>een tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>een uitroepteken</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>een apenstaartje</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>een hekje</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>een dollarteken</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>een procentteken</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>een en-teken</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>een sterretje</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>een plusteken</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>een backslash</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Paren van vormen</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>een vierkant</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>een staande rechthoek</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>een ruit</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>een smalle ruit</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>een parallellogram</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>een trapezium</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>een vlieger</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>een driehoek</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>een rechthoekige driehoek</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>een zeshoek</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Paren van gekruiste lijnen</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>een kleine plus</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>een klein schuin kruis</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>een kleine ster</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>een grote plus</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>een groot schuin kruis</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>een grote ster</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>een kleine plus in een groot schuin kruis</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>een grote plus met een klein schuin kruis</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>een lange staande lijn met een klein schuin kruis</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>een lange liggende lijn met een klein schuin kruis</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>lachend gezicht</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>strak gezicht</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>verdrietig gezicht</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>glimlachend gezicht</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Gezicht links</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Gezicht rechts</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Het helpbestand %1 in de map van het spel kan niet worden gelezen:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Het helpbestand %1 is niet te vinden: de map van het spel is onbekend.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Het helpbestand %1 ontbreekt in de map van het spel:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Het helpbestand is langer dan dit venster kan tonen: de rest is weggelaten.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Help bij Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Ben je in slaap gevallen?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Je muis is heel, heel erg moe.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Welk vak hoort erbij?</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Klik op een groen vak.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Spel gepauzeerd&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Je hebt verloren!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Een paar gevonden!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Helaas, nog een keer!</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Jij verdient een 10!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Mijn vader geeft me 50 euro als ik een 10 haal voor dit vak!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Hoe selecteer je eigenlijk automatisch de inhoud van een tekstvak?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Met urenlang oefenen word je beter!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Laat mij een goede verliezer zien, dan laat ik jou een ECHTE verliezer zien!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Spel gepauzeerd.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>We spelen verder.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Spel gestopt. Alle vakken liggen open, op volgorde.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n zet</numerusform>
            <numerusform>%n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 seconden</translation>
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
        <translation>Pairwick Game heeft een grafisch scherm nodig, maar er was er geen bereikbaar; installeer zonder bureaublad het pakket xvfb en start het spel zo: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game kon niet starten met de Qt-platformplug-in “%1”: op WAYLAND_DISPLAY (%2), waar een Wayland-compositor zou moeten draaien, antwoordde niets.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game kon niet starten: de Qt-platformplug-in “%1” kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game kon niet starten: de Qt-platformplug-in “%1” kon niet worden geladen (op %2 was geen scherm bereikbaar).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paren:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Zetten:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paren: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Zetten: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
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
