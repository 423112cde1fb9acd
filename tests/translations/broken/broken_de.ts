<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Words</name>
    <message>
        <source>&amp;File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Octave %1</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Not yet translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Gut</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <translation>
            <numerusform>%n Taste</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <translation>
            <numerusform>%1 plus %n Oktave</numerusform>
            <numerusform>plus %n Oktaven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fine %n times</source>
        <translation>
            <numerusform>%n-mal gut</numerusform>
            <numerusform>%n-mal gut</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation>Weg</translation>
    </message>
</context>
</TS>
