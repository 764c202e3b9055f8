<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Ruta %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>borttagen</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>dold</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>visar %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, visar %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Fortsätt spela</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Pausa spelet</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Byt motiv</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Av&amp;bryt spelet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Para ihop siffror</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Para ihop tecken</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>en tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>ett utropstecken</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>ett snabel-a</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>en brädgård</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>ett dollartecken</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>ett procenttecken</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>ett et-tecken</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>en asterisk</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>ett plustecken</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>ett omvänt snedstreck</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Para ihop former</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>en kvadrat</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>en stående rektangel</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>en romb</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>en smal romb</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>en parallellogram</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>en parallelltrapets</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>en drake</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>en triangel</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>en rätvinklig triangel</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>en sexhörning</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Para ihop korsade linjer</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>ett litet plus</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>ett litet kryss</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>en liten stjärna</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>ett stort plus</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>ett stort kryss</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>en stor stjärna</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>ett litet plus i ett stort kryss</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>ett stort plus med ett litet kryss</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>en lång lodrät linje med ett litet kryss</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>en lång vågrät linje med ett litet kryss</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>skrattande ansikte</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>allvarligt ansikte</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>surt ansikte</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>leende ansikte</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Vänstra ansiktet</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Högra ansiktet</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Hjälpfilen %1 i spelets mapp går inte att läsa:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Hjälpfilen %1 går inte att hitta: spelets egen mapp är okänd.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Hjälpfilen %1 saknas i spelets mapp:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Hjälpfilen är längre än vad det här fönstret kan visa: resten är utelämnad.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Hjälp för Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Har du somnat?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Din mus är väldigt, väldigt trött.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Hitta rutan som passar.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Klicka på en grön ruta.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Spelet pausat&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Du förlorade!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Du hittade ett par!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Tyvärr, försök igen.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Du förtjänar ett A!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Pappa ger mig en femhundralapp om jag får A i det här ämnet!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Hur markerar man allt i en textruta automatiskt?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Övning ger färdighet – några timmar till, så blir du bättre!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Visa mig en god förlorare, så ska jag visa dig en RIKTIG förlorare!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Spelet pausat.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Spelet fortsätter.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Spelet avbrutet. Spelplanen visas i ordning.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n försök</numerusform>
            <numerusform>%n försök</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 sekunder</translation>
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
        <translation>Pairwick Game behöver en grafisk skärm, men ingen gick att nå. Utan skrivbordsmiljö: installera paketet xvfb och starta spelet så här: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game kunde inte starta med Qt:s plattformsinsticksmodul ”%1”: ingenting svarade på WAYLAND_DISPLAY (%2), där en Wayland-kompositor borde köras.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game kunde inte starta: Qt:s plattformsinsticksmodul ”%1” gick inte att läsa in.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game kunde inte starta: Qt:s plattformsinsticksmodul ”%1” gick inte att läsa in (ingen skärm gick att nå på %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Försök:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Försök: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tid: %1</translation>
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
