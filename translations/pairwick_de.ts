<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>abgeräumt</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>zeigt %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, zeigt %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>Spiel &amp;pausieren</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Motive wechseln</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Spiel &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Paare aus Ziffern</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Paare aus Zeichen</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>eine Tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>ein Ausrufezeichen</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>ein At-Zeichen</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>ein Rautezeichen</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>ein Dollarzeichen</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>ein Prozentzeichen</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>ein Und-Zeichen</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>ein Sternchen</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>ein Pluszeichen</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>einen Backslash</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Paare aus Formen</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>ein Quadrat</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>ein stehendes Rechteck</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>eine Raute</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>eine schmale Raute</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>ein Parallelogramm</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>ein Trapez</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>einen Drachen</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>ein Dreieck</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>ein rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>ein Sechseck</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Paare aus gekreuzten Linien</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>ein kleines Plus</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>ein kleines schräges Kreuz</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>einen kleinen Stern</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>ein großes Plus</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>ein großes schräges Kreuz</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>einen großen Stern</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>ein kleines Plus in einem großen schrägen Kreuz</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>ein großes Plus mit einem kleinen schrägen Kreuz</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>eine lange senkrechte Linie mit einem kleinen schrägen Kreuz</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>eine lange waagerechte Linie mit einem kleinen schrägen Kreuz</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>lachendes Gesicht</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>ernstes Gesicht</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>trauriges Gesicht</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>lächelndes Gesicht</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Linkes Gesicht</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Rechtes Gesicht</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Die Hilfedatei %1 im Ordner des Spiels kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Die Hilfedatei %1 ist nicht zu finden: Der Ordner des Spiels ist unbekannt.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Die Hilfedatei %1 fehlt im Ordner des Spiels:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Die Hilfedatei ist länger, als dieses Fenster zeigen kann: Der Rest ist weggelassen.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Hilfe zu Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Bist du eingeschlafen?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Deine Maus ist sehr, sehr müde.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Finde das Gegenstück.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Klick ein grünes Feld an.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Spiel pausiert&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Spiel beendet</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Du hast verloren!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Ein Paar gefunden!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Leider nicht. Noch mal!</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Dafür gibt es eine Eins mit Sternchen!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Mein Papa gibt mir 50 Euro, wenn ich in dem Fach eine Eins kriege!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Wie markiert man eigentlich automatisch den Inhalt eines Textfelds?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Mit stundenlangem Üben wirst du besser!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Zeig mir einen guten Verlierer, und ich zeig dir einen ECHTEN Verlierer!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Spiel pausiert.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Es geht weiter.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Spiel abgebrochen. Alle Felder liegen der Reihe nach offen.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 Sekunden</translation>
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
        <translation>Pairwick Game braucht eine grafische Anzeige, aber es war keine erreichbar; ohne Desktop installiere das Paket xvfb und starte das Spiel so: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game konnte mit dem Qt-Plattform-Plugin „%1“ nicht starten: Unter WAYLAND_DISPLAY (%2), wo ein Wayland-Compositor laufen sollte, hat nichts geantwortet.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game konnte nicht starten: Das Qt-Plattform-Plugin „%1“ ließ sich nicht laden.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game konnte nicht starten: Das Qt-Plattform-Plugin „%1“ ließ sich nicht laden (unter %2 war keine Anzeige erreichbar).</translation>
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
        <translation>Paare:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paare: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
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
