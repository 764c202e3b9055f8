<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Danish counts, whose one and other forms are at times spelled alike
     ("1 forsøg", "2 forsøg"), in a catalogue whose language block says
     "da_DK", as update_translations writes a new one; shipped as
     pairwick_da.qm. The game ships no Danish: this one is the tests'. -->
<TS version="2.1" language="da_DK">
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Start nyt spil</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n forsøg</numerusform>
            <numerusform>%n forsøg</numerusform>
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
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
</context>
</TS>
