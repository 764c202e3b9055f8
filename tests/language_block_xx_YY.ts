<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A catalogue whose language block names a region ("xx_YY"), as
     update_translations writes a new one, shipped as pairwick_xx.qm: the
     game's language is then "xx". Copied as qtbase_xx.qm it stands for
     Qt's own catalogue of that language. -->
<TS version="2.1" language="xx_YY">
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Xx Start</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Xx Copy</translation>
    </message>
</context>
</TS>
