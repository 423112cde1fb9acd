<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChoicesPanel</name>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n sharp</numerusform>
            <numerusform>%n sharps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n flat</numerusform>
            <numerusform>%n flats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n note in a row</numerusform>
            <numerusform>%n notes in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n note picked</numerusform>
            <numerusform>%n notes picked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n of %1 right, median time per note %2 s</numerusform>
            <numerusform>%n of %1 right, median time per note %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n of %1 right</numerusform>
            <numerusform>%n of %1 right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Round over: %n of %1 right, median time per note %2 s.</numerusform>
            <numerusform>Round over: %n of %1 right, median time per note %2 s.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n octave</numerusform>
            <numerusform>%n octaves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 plus an octave</numerusform>
            <numerusform>%1 plus %n octaves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n practice answer is waiting to be written: another program holds the history.</numerusform>
            <numerusform>%n practice answers are waiting to be written: another program holds the history.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n practice answer is waiting to be written: the disk is full.</numerusform>
            <numerusform>%n practice answers are waiting to be written: the disk is full.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n practice answer is waiting to be written: the history cannot be written.</numerusform>
            <numerusform>%n practice answers are waiting to be written: the history cannot be written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n practice answer is waiting to be written: the history cannot be used.</numerusform>
            <numerusform>%n practice answers are waiting to be written: the history cannot be used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n answer is not kept yet; Solvario keeps trying while it is open.</numerusform>
            <numerusform>%n answers are not kept yet; Solvario keeps trying while it is open.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n answer of this session is not kept, and the ones to come will not be either.</numerusform>
            <numerusform>%n answers of this session are not kept, and the ones to come will not be either.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n piece of MIDI came faster than it could be read and was lost.</numerusform>
            <numerusform>%n pieces of MIDI came faster than they could be read and were lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n of %1 notes mastered.</numerusform>
            <numerusform>%n of %1 notes mastered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, up to %n ledger line</numerusform>
            <numerusform>, up to %n ledger lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n note picked</numerusform>
            <numerusform>%n notes picked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Up to %n ledger line</numerusform>
            <numerusform>Up to %n ledger lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n note a minute</numerusform>
            <numerusform>%n notes a minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n of %1 intervals mastered.</numerusform>
            <numerusform>%n of %1 intervals mastered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n of %1 chords mastered.</numerusform>
            <numerusform>%n of %1 chords mastered.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>No notes found in the last day</numerusform>
            <numerusform>No notes found in the last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Right at the first key: %1 of %n note asked (%2).</numerusform>
            <numerusform>Right at the first key: %1 of %n notes asked (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>named %1 instead of %2 (once)</numerusform>
            <numerusform>named %1 instead of %2 (%n times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>played %1 instead of %2 (once)</numerusform>
            <numerusform>played %1 instead of %2 (%n times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n answer of this session is not kept, and not counted here.</numerusform>
            <numerusform>%n answers of this session are not kept, and not counted here.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>Level %1: %n of %2 notes mastered</numerusform>
            <numerusform>Level %1: %n of %2 notes mastered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>The notes chosen, last day</numerusform>
            <numerusform>The notes chosen, last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 at the first try (%n asked)</numerusform>
            <numerusform>%1: %2 at the first try (%n asked)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>Level %1: %n of %2 intervals mastered</numerusform>
            <numerusform>Level %1: %n of %2 intervals mastered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>Level %1: %n of %2 chords mastered</numerusform>
            <numerusform>Level %1: %n of %2 chords mastered</numerusform>
        </translation>
    </message>
</context>
</TS>
