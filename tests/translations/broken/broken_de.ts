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
    <message>
        <source>%n notes, counted without a number</source>
        <translation>%n Noten</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s), three forms</source>
        <translation>
            <numerusform>%n Kreuz</numerusform>
            <numerusform>%n Kreuze</numerusform>
            <numerusform>%n Kreuzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s) in key %1, a form empty</source>
        <translation>
            <numerusform>%n b in %1</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s) in key %1, a place lost</source>
        <translation>
            <numerusform>%n b in %1</numerusform>
            <numerusform>%n b</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, fine</source>
        <translation>
            <numerusform>%n von %1 richtig</numerusform>
            <numerusform>%n von %1 richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation>Weg</translation>
    </message>
</context>
</TS>
