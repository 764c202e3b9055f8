<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tilde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a kite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a small star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a large star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right face</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech after a try</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>Said with the try counted: &quot;Sorry, try again. 5 tries, 2 matches&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech at the end</name>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>&quot;Game Finished. 12 tries, 1 minute 5 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>&quot;You lost! 1000 tries, 12 minutes 5 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>Pairwick Game needs a graphical display and none could be reached; without a desktop, install the package xvfb and run it as: xvfb-run -a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Pairwick Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
