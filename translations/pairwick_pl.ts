<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>zdjęte z planszy</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryte</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>pokazuje %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, pokazuje %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Wznów grę</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Wstrzymaj grę</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Zmień zawartość</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>&amp;Przerwij grę</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Znajdź pary cyfr</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Znajdź pary znaków</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>tyldę</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>wykrzyknik</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>małpę</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>kratkę</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>znak dolara</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>znak procentu</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>ampersand</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>gwiazdkę</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>znak plus</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>ukośnik wsteczny</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Znajdź pary kształtów</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>kwadrat</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>pionowy prostokąt</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>wąski romb</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>równoległobok</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>trapez</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>latawiec</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>trójkąt</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>trójkąt prostokątny</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>sześciokąt</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Znajdź pary skrzyżowanych linii</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>mały plus</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>mały krzyżyk</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>małą gwiazdę</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>duży plus</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>duży krzyżyk</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>dużą gwiazdę</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>mały plus w dużym krzyżyku</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>duży plus z małym krzyżykiem</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>długą pionową linię z małym krzyżykiem</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>długą poziomą linię z małym krzyżykiem</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>roześmiana buźka</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>poważna buźka</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>skrzywiona buźka</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>uśmiechnięta buźka</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Lewa buźka</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Prawa buźka</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Nie można odczytać pliku pomocy %1 w folderze gry:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Nie można znaleźć pliku pomocy %1: nie wiadomo, gdzie jest folder gry.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>W folderze gry brakuje pliku pomocy %1:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Plik pomocy nie mieści się w tym oknie: resztę pominięto.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game – pomoc</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Hej, śpisz?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Twoja myszka jest bardzo, bardzo zmęczona.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Zgadnij, które pasuje.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Kliknij zielone pole.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Gra wstrzymana&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Gra ukończona</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Gra przegrana!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Jest para!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Niestety, spróbuj znowu.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Należy ci się szóstka!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Tata da mi pięć dych, jak dostanę szóstkę z tego przedmiotu!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Jak się automatycznie zaznacza zawartość pola tekstowego?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Parę godzin ćwiczeń i pójdzie ci lepiej!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Pokaż mi kogoś, kto umie przegrywać, a ja ci pokażę PRAWDZIWEGO nieudacznika!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Gra wstrzymana.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Gra wznowiona.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Gra przerwana. Pola są odkryte po kolei.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n para</numerusform>
            <numerusform>%n pary</numerusform>
            <numerusform>%n par</numerusform>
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
        <translation>%1 %2</translation>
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
        <translation>Pairwick Game potrzebuje ekranu graficznego, a z żadnym nie udało się połączyć; bez pulpitu zainstaluj pakiet xvfb i uruchom grę tak: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Nie udało się uruchomić Pairwick Game z wtyczką platformy Qt „%1”: nic nie odpowiedziało pod adresem z WAYLAND_DISPLAY (%2), gdzie powinien działać kompozytor Wayland.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Nie udało się uruchomić Pairwick Game: nie można załadować wtyczki platformy Qt „%1”.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Nie udało się uruchomić Pairwick Game: nie można załadować wtyczki platformy Qt „%1” (nie udało się połączyć z ekranem %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pary:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Próby:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pary: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Próby: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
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
