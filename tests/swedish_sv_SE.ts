<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Swedish counts, whose one and other forms are at times spelled alike
     ("1 försök", "2 försök"), in a catalogue whose language block says
     "sv_SE", as update_translations writes a new one; shipped as
     pairwick_sv.qm. -->
<TS version="2.1" language="sv_SE">
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Starta nytt spel</translation>
    </message>
</context>
<context>
    <name>Speech</name>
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
</context>
</TS>
