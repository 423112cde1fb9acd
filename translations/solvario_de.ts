<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 kann sein Fenster nicht öffnen: Es wurde keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
Starten Sie %1 aus einer Desktop-Sitzung oder wählen Sie mit QT_QPA_PLATFORM eine Qt-Plattform.</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Die Hilfedatei %1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>Sie ist keine Hilfesammlung.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>In %1 konnte keine Kopie angelegt werden.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>Ihr Teil %1 fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Der Inhalt der Hilfe kann nicht angezeigt werden. Diesem Projekt ist keine Hilfe zugeordnet.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Violinschlüssel: das mittlere C auf einer Hilfslinie darunter</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Bassschlüssel: das mittlere C auf einer Hilfslinie darüber</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>klingt eine Oktave höher</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>klingt eine Oktave tiefer</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>klingt zwei Oktaven höher</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>klingt zwei Oktaven tiefer</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>klingt drei Oktaven höher</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>klingt drei Oktaven tiefer</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Über dem System: die Note klingt höher als notiert</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Unter dem System: die Note klingt tiefer als notiert</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Solvario-Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Stichwort suchen</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Die Hilfedatei %1 kann nicht angezeigt werden: %2</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>Haltepedal gedrückt; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Mittleres C markiert; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Klaviatur</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>Das MIDI-Keyboard %1 konnte nicht verbunden werden (%2); neuer Versuch folgt.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Kein MIDI-Eingang: Das MIDI-Modul konnte nicht geladen werden (%1). Installieren Sie Solvario mit seinem MIDI-Modul neu.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Kein MIDI-Eingang: Weder der ALSA-Sequencer noch JACK läuft (%1). Laden Sie das Kernelmodul snd-seq oder starten Sie JACK, um mit einem MIDI-Keyboard zu spielen.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Oktave %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Note: %1 (Oktave %2)</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>MIDI-Note: %1</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Laufzeitfehler &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Unzulässiger Prozeduraufruf oder unzulässiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Unzulässiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Objekt unterstützt diese Eigenschaft oder Methode nicht</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Kein Ton: Das Tonmodul konnte nicht geladen werden (%1). Installieren Sie Solvario mit seinem Tonmodul neu.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Kein Ton: keine Soundfont unter %1. Installieren Sie das Paket timgm6mb-soundfont oder setzen Sie SOLVARIO_SOUNDFONT auf eine .sf2-Datei.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Kein Ton: %1 ist keine verwendbare Soundfont (%2). Installieren Sie das Paket timgm6mb-soundfont oder setzen Sie SOLVARIO_SOUNDFONT auf eine .sf2-Datei.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device, and restart Solvario.</source>
        <translation>Kein Ton: keine Audioausgabe (%1). Starten Sie PulseAudio oder PipeWire oder schließen Sie ein Audiogerät an und starten Sie Solvario neu.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Kein Ton: Die Audioausgabe ist weggefallen (%1).</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Notenzeile im Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Notenzeile im Bassschlüssel</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Keine Note</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>nicht darstellbar</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>fünften</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>auf der %1 Linie</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>im %1 Zwischenraum</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>direkt über dem Notensystem</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>direkt unter dem Notensystem</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>auf der %1 Hilfslinie über dem Notensystem</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>auf der %1 Hilfslinie unter dem Notensystem</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>über der %1 Hilfslinie über dem Notensystem</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>unter der %1 Hilfslinie unter dem Notensystem</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, klingt eine Oktave höher</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, klingt eine Oktave tiefer</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, klingt zwei Oktaven höher</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, klingt zwei Oktaven tiefer</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, klingt drei Oktaven höher</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, klingt drei Oktaven tiefer</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, nicht darstellbar (zu hoch)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, nicht darstellbar (zu tief)</translation>
    </message>
</context>
<context>
    <name>StaffSpelling</name>
    <message>
        <source>Write black keys as &amp;sharps</source>
        <translation>Schwarze Tasten mit &amp;Kreuz schreiben</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Schwarze Tasten mit &amp;b schreiben</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>Help cannot be shown: the help viewer %1 is missing. Reinstall Solvario to bring it back.</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Das Hilfeprogramm %1 fehlt. Installieren Sie Solvario neu, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Das Hilfeprogramm %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Spielen Sie die Klaviatur mit der Maus.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Suchen nach Hilfe zu...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Inf&amp;o</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Note und Oktave</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>MIDI-Note</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>MIDI-Notennummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notenname</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Flügel</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Englisch: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Deutsch: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Französisch: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Italienisch: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Spanisch: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Portugiesisch: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Notennamen:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>&amp;Oktavzählung:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>„Mittleres %1“ auf der Klaviatur zeigen.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Üblich: das mittlere C ist %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Wissenschaftlich: das mittlere C ist %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Spielen Sie die Klaviatur mit der Maus: Solvario nennt jede gespielte Note und schreibt sie in den Violin- und den Bassschlüssel.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Zeigt eine Hilfesammlung von Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Das Stichwortverzeichnis öffnen, gefiltert nach &lt;Stichwort&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>Die Hilfesammlung.</translation>
    </message>
</context>
</TS>
