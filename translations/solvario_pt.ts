<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes picked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 right, median time per note %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over: %1 of %2 right, median time per note %3 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 answer is not kept yet; Solvario tries again while Practice is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answers are not kept yet; Solvario tries again while Practice is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 answer of this session is not kept, and the ones to come will not be either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answers of this session are not kept, and the ones to come will not be either.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Pick notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 notes mastered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, up to 1 ledger line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, up to %1 ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 1 ledger line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes found in the last %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Answers shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, last %2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes asked, %2 right at the first key (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>played %1 instead of %2 (once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>played %1 instead of %2 (%3 times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 answer of this session is not kept, and not counted here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answers of this session are not kept, and not counted here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1: %2 of %3 notes mastered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaffSpelling</name>
    <message>
        <source>Write black keys as &amp;sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>Help cannot be shown: the help viewer %1 is missing. Reinstall Solvario to bring it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
