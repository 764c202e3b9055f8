<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Políčko %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>odebráno z plochy</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryto</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>ukazuje %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, ukazuje %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Pokračovat</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>Nová &amp;hra</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Pozastavit hru</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Změnit obsah</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Pře&amp;rušit hru</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Najdi páry číslic</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Najdi páry znaků</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>vlnovku</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>vykřičník</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>zavináč</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>mřížku</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>znak dolaru</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>znak procenta</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>ampersand</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>hvězdičku</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>znaménko plus</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>zpětné lomítko</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Najdi páry tvarů</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>čtverec</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>svislý obdélník</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>kosočtverec</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>úzký kosočtverec</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>rovnoběžník</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>lichoběžník</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>papírového draka</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>trojúhelník</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>pravoúhlý trojúhelník</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>šestiúhelník</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Najdi páry zkřížených čar</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>malé plus</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>malý křížek</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>malou hvězdu</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>velké plus</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>velký křížek</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>velkou hvězdu</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>malé plus ve velkém křížku</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>velké plus s malým křížkem</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>dlouhou svislou čáru s malým křížkem</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>dlouhou vodorovnou čáru s malým křížkem</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>smějící se obličej</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>vážný obličej</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>zamračený obličej</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>usměvavý obličej</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Levý obličej</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Pravý obličej</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Soubor nápovědy %1 ve složce hry nelze přečíst:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Soubor nápovědy %1 nelze najít: složka hry není známa.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Ve složce hry chybí soubor nápovědy %1:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Soubor nápovědy je delší, než kolik toto okno zobrazí: zbytek je vynechán.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game – nápověda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Haló, neusínáš?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Tvoje myš je moc a moc unavená.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Hádej, kde má pár.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Klikni na zelené políčko.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Hra pozastavena&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Hra skončila</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Prohráno!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Máš pár!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Smůla, zkus to znovu.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Zasloužíš si jedničku s hvězdičkou!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Táta mi dá pětistovku, když dostanu z tohohle předmětu jedničku!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Jak se vlastně automaticky označí obsah textového pole?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Pár hodin cvičení a půjde ti to líp!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Ukaž mi někoho, kdo umí hezky prohrávat, a já ti ukážu PRAVÉHO lůzra!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Hra pozastavena.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Hra pokračuje.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Hra přerušena. Políčka jsou odkrytá popořadě.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n tah</numerusform>
            <numerusform>%n tahy</numerusform>
            <numerusform>%n tahů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n pár</numerusform>
            <numerusform>%n páry</numerusform>
            <numerusform>%n párů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 sekund</translation>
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
        <translation>Pairwick Game potřebuje grafický displej, ale k žádnému se nepodařilo připojit; bez grafického prostředí nainstaluj balíček xvfb a spusť hru takto: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Hru Pairwick Game se nepodařilo spustit s platformním modulem Qt „%1“: na adrese z WAYLAND_DISPLAY (%2), kde by měl běžet kompozitor Waylandu, nic neodpovědělo.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Hru Pairwick Game se nepodařilo spustit: platformní modul Qt „%1“ nelze načíst.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Hru Pairwick Game se nepodařilo spustit: platformní modul Qt „%1“ nelze načíst (k displeji %2 se nepodařilo připojit).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Páry:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tahy:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Páry: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Tahy: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Čas: %1</translation>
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
