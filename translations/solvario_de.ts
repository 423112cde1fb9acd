<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario wird beendet, sobald sie gespeichert sind. Wenn Sie jetzt beenden, gehen sie verloren.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Beenden und verwerfen</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>&amp;Practise:</source>
        <translation>Ü&amp;ben:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>No&amp;tensysteme:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Notensysteme</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>&amp;Hilfslinien:</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Bis 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Bis 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Bis 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Bis 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>&amp;Vorzeichen:</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bs</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Kreuze und Bs</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>Noten &amp;wählen...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Die zu übenden Noten in einem Klaviersystem oder auf der Klaviatur wählen</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>Runden&amp;länge:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Rundenlänge</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Stufe zu&amp;rück</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>Über&amp;springen</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>Die nächste Stufe, bevor diese beherrscht ist</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Violinschlüssel v&amp;on:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>B&amp;assschlüssel von:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>As&amp;k to:</source>
        <translation>Mo&amp;dus:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Taste finden</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Note benennen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Vorzei&amp;chnung:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Vorzeichnung</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Eine Note</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>Notengru&amp;ppe:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Notengruppe</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Note hören</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Noten hören</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Note hören wird nicht angeboten. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n Kreuz</numerusform>
            <numerusform>%n Kreuze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n b</numerusform>
            <numerusform>%n b</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n Note</numerusform>
            <numerusform>%n Noten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n Note nacheinander</numerusform>
            <numerusform>%n Noten nacheinander</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n Note gewählt</numerusform>
            <numerusform>%n Noten gewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>T&amp;öne oder Intervalle:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Intervalle, harmonisch</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Intervalle, melodisch aufwärts</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Intervalle, melodisch abwärts</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Intervalle, alle</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Noten oder Intervalle</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Dreiklänge</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Septakkorde</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Dominantseptakkord</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Großer Septakkord</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Mollseptakkord</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Halbverminderter Septakkord</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Verminderter Septakkord</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Erste Umkehrung</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Zweite Umkehrung</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Dritte Umkehrung</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Taste %2)</translation>
    </message>
</context>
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
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Zeit und Tempo</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Gesuchte Note</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Computertasten</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Runde beendet</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Verfehlte Noten</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Dieselben Noten noch einmal, in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>N&amp;eue Runde</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Neue Noten, darunter öfter die, die Ihnen schwerfallen</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Finden Sie diese Note auf dem Klavier.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Gefunden: %1.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Nicht diese: Sie haben %1 gespielt. Die richtige Taste ist auf dem Klavier markiert.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Nicht diese: Sie haben %1 gespielt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Keine Note verfehlt. Gut gemacht!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Verfehlt: %1.</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Keine Note</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Diese Wahl ergibt keine Noten zum Üben: Wählen Sie Noten aus oder treffen Sie eine andere Wahl.</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>Die Computertasten spielen %1 bis %2; Bild auf und Bild ab verschieben sie.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Benennen Sie diese Note.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Nicht diese: Sie haben %1 genannt. Ihre Taste ist auf dem Klavier markiert.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Nicht diese: Sie haben %1 genannt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Erneut hören</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Die Note noch einmal hören (Eingabetaste)</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Eine Note zum Hören</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Finden Sie die gehörte Note auf dem Klavier.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Ihr Übungsverlauf wird gelesen...</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n von %1 richtig, Medianzeit pro Note %2 s</numerusform>
            <numerusform>%n von %1 richtig, Medianzeit pro Note %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n von %1 richtig</numerusform>
            <numerusform>%n von %1 richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Runde beendet: %n von %1 richtig, Medianzeit pro Note %2 s.</numerusform>
            <numerusform>Runde beendet: %n von %1 richtig, Medianzeit pro Note %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Die angeklickten Tasten als Antwort abgeben (Eingabetaste)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Ein Intervall zum Hören</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Benennen Sie das Intervall, das Sie hören.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Benennen Sie dieses Intervall.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Spielen Sie diese Noten nacheinander auf dem Klavier. Mit der Maus klicken Sie sie der Reihe nach an, dann Abgeben (Eingabetaste).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Spielen Sie diese Noten zusammen auf dem Klavier. Mit der Maus klicken Sie jede an, dann Abgeben (Eingabetaste).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Angeklickt: %1. Abgeben (Eingabetaste), wenn das alle sind.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Spielen Sie den Akkord, den Sie hören, auf dem Klavier. Mit der Maus klicken Sie jede Note an, dann Abgeben (Eingabetaste).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Benennen Sie diesen Akkord.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Nicht dieser Akkord. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Kleine Sekunde</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Große Sekunde</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Kleine Terz</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Große Terz</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Reine Quarte</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritonus</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Reine Quinte</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Kleine Sexte</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Große Sexte</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Kleine Septime</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Große Septime</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1-Dur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1-Moll</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>Verminderter Dreiklang auf %1</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>Übermäßiger Dreiklang auf %1</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, erste Umkehrung</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, zweite Umkehrung</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, dritte Umkehrung</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n Oktave</numerusform>
            <numerusform>%n Oktaven</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 plus eine Oktave</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 plus %n Oktave</numerusform>
            <numerusform>%1 plus %n Oktaven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n Note</numerusform>
            <numerusform>%n Noten</numerusform>
        </translation>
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
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Stufe 2: die Cs eine Oktave darüber und darunter</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Stufe 1: das mittlere C, das Violin-G und das Bass-F</translation>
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
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Ihr Übungsverlauf (%1) wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>Der Datenträger mit Ihrem Übungsverlauf (%1) ist voll.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Ihr Übungsverlauf (%1) konnte nicht gelesen werden: Er ist beschädigt oder kein Übungsverlauf und ließ sich auch nicht beiseitelegen.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Ihr Übungsverlauf (%1) wurde von einer neueren Version von Solvario geschrieben; er bleibt unverändert.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Ihr Übungsverlauf (%1) kann nicht geschrieben werden%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Ihr Übungsverlauf (%1) kann nicht geöffnet werden%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Wo Ihr Übungsverlauf hingehört (%1), liegt ein Ordner.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Ihr Übungsverlauf (%1) ist ein Verweis auf %2, und das ist keine Datei.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Wo Ihr Übungsverlauf hingehört (%1), liegt ein Gerät oder eine andere Spezialdatei, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Der SQLite-Treiber von Qt (Debian-Paket libqt6sql6-sqlite) fehlt.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Ihr Übungsverlauf (%1) konnte nicht benutzt werden%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>Die Antworten dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Ihr Übungsverlauf war beschädigt und wurde als %1 beiseitegelegt. Mit dieser Sitzung beginnt ein neuer.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Ihr Übungsverlauf wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>Der Datenträger mit Ihrem Übungsverlauf ist voll.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Ihr Übungsverlauf kann nicht geschrieben werden%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Ihr Übungsverlauf konnte nicht geschrieben werden%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Ihr Übungsverlauf (%1) erwies sich beim Schreiben als beschädigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n Übungsantwort wartet darauf, gespeichert zu werden. Ein anderes Programm belegt den Übungsverlauf.</numerusform>
            <numerusform>%n Übungsantworten warten darauf, gespeichert zu werden. Ein anderes Programm belegt den Übungsverlauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n Übungsantwort wartet darauf, gespeichert zu werden. Der Datenträger ist voll.</numerusform>
            <numerusform>%n Übungsantworten warten darauf, gespeichert zu werden. Der Datenträger ist voll.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n Übungsantwort wartet darauf, gespeichert zu werden. Der Übungsverlauf ist schreibgeschützt.</numerusform>
            <numerusform>%n Übungsantworten warten darauf, gespeichert zu werden. Der Übungsverlauf ist schreibgeschützt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n Übungsantwort wartet darauf, gespeichert zu werden. Der Übungsverlauf ist nicht verwendbar.</numerusform>
            <numerusform>%n Übungsantworten warten darauf, gespeichert zu werden. Der Übungsverlauf ist nicht verwendbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n Antwort ist noch nicht gespeichert; Solvario versucht es weiter, solange es geöffnet ist.</numerusform>
            <numerusform>%n Antworten sind noch nicht gespeichert; Solvario versucht es weiter, solange es geöffnet ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n Antwort dieser Sitzung ist nicht gespeichert, und die folgenden werden es auch nicht sein.</numerusform>
            <numerusform>%n Antworten dieser Sitzung sind nicht gespeichert, und die folgenden werden es auch nicht sein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>er enthält Tabellen eines anderen Programms</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Kein Ton: keine verwendbare Soundfont. Installieren Sie timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Kein Ton: Das Tonmodul fehlt. Installieren Sie Solvario neu.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Kein Ton: kein Audioserver. Starten Sie PulseAudio oder PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Kein MIDI-Eingang: Das MIDI-Modul fehlt. Installieren Sie Solvario neu.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Kein MIDI-Eingang: kein MIDI-System. Laden Sie snd-seq oder starten Sie JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>Der Klang wird noch geladen.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Soundfont %1 nicht gefunden; wählen Sie in den Einstellungen eine andere.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 ist keine verwendbare Soundfont; wählen Sie in den Einstellungen eine andere.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Taste %2)</translation>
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
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Kein MIDI-Eingang: Der JACK-Server wurde beendet. Starten Sie ihn erneut, um von einem MIDI-Keyboard zu spielen.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>Die MIDI-Quelle %1 konnte nicht verbunden werden (%2); neuer Versuch folgt.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n MIDI-Stück kam schneller, als es gelesen werden konnte, und ging verloren.</numerusform>
            <numerusform>%n MIDI-Stücke kamen schneller, als sie gelesen werden konnten, und gingen verloren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Kreuz: dann der Buchstabe (Taste # oder +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Be: dann der Buchstabe (Taste -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (Taste %2 oder %3)</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>%1, MIDI %2</source>
        <comment>a note named, then its number</comment>
        <translation>%1, MIDI %2</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Pick notes</source>
        <translation>Noten wählen</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Klicken Sie auf eine Stelle der Notensysteme oder auf eine Taste, um ihre Note zu wählen; ein zweiter Klick wählt sie wieder ab.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Gewählte Noten in den Notensystemen</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Gewählte Noten auf der Klaviatur</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Gewählte Noten</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Noch keine Noten gewählt.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Gewählt: %1.</translation>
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
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>Ziel erreicht: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Ziel diesmal nicht erreicht: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Stufe %1 gemeistert! Die nächste Runde bringt Stufe %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Sie üben: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Sie üben Intervalle: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Sie üben Akkorde: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Wo Sie stehen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Antworten nicht gespeichert</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Ausstehende Wahl</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Ihre neue Wahl gilt ab der nächsten Runde.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>&amp;Jetzt starten</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Diese Runde hier beenden (ihre Antworten bleiben erhalten) und eine nach der neuen Wahl beginnen</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Violin- und Bassschlüssel</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, Kreuze</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, Bs</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, Kreuze und Bs</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, Violinschlüssel %1 bis %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, Bassschlüssel %1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>das mittlere C, %1 im Violin- und %2 im Bassschlüssel</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>die Cs eine Oktave darüber und darunter, %1 und %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>die Nachbarnoten des mittleren C, von %1 und von %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>die Nachbarnoten von %1 und von %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>jede Linie und jeder Zwischenraum beider Systeme</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>eine Hilfslinie darüber und darunter</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>zwei Hilfslinien</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>Noten mit Kreuz</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>Noten mit b</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>drei Hilfslinien</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>vier Hilfslinien: das ganze Klaviersystem</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Stufe %1 von %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Als Nächstes: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>Dies ist die letzte Stufe.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation> im %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Stufe %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, keine Hilfslinien</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Ankernoten</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>Mittleres C und seine Nachbarn</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Zwischenräume</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Lernpfad, Stufe für Stufe</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Ein Bereich je Notensystem</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Gewählte Noten</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Ankernoten: Cs, Violin-G, Bass-F</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1&#x202f;% richtig</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 Noten pro Minute</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1&#x202f;% richtig</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (Ziel: %1)</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (Violinschlüssel)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (Bassschlüssel)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n von %1 Noten beherrscht.</numerusform>
            <numerusform>%n von %1 Noten beherrscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, bis zu %n Hilfslinie</numerusform>
            <numerusform>, bis zu %n Hilfslinien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n Note gewählt</numerusform>
            <numerusform>%n Noten gewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Bis zu %n Hilfslinie</numerusform>
            <numerusform>Bis zu %n Hilfslinien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n Note pro Minute</numerusform>
            <numerusform>%n Noten pro Minute</numerusform>
        </translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, in der Tonart und gegen sie mit Auflösungszeichen und Kreuzen</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, in der Tonart und gegen sie mit Auflösungszeichen und Bs</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, in der Tonart und gegen sie mit Auflösungszeichen, Kreuzen und Bs</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, in der Tonart</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>harmonische Intervalle von der Sekunde bis zur Quinte</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>melodische Intervalle, aufwärts und abwärts, von der Sekunde bis zur Quinte</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>harmonische Intervalle von der Sexte bis zur Oktave</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>melodische Intervalle, aufwärts und abwärts, von der Sexte bis zur Oktave</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>Dur- und Molldreiklänge in Grundstellung</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>verminderte und übermäßige Dreiklänge</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>Dreiklänge in ihren Umkehrungen</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>Septakkorde in Grundstellung</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>Septakkorde in ihren Umkehrungen</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n von %1 Intervallen beherrscht.</numerusform>
            <numerusform>%n von %1 Intervallen beherrscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n von %1 Akkorden beherrscht.</numerusform>
            <numerusform>%n von %1 Akkorden beherrscht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>Üb&amp;ung</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Am letzten Tag keine Noten gefunden</numerusform>
            <numerusform>In den letzten %n Tagen keine Noten gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Answers shown</source>
        <translation>Angezeigte Antworten</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>Antworten zei&amp;gen:</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>Be&amp;im ersten Versuch richtig</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>Zeit zu&amp;m Finden</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Fortschritt je Taste</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Fortschritt je Stelle im Notensystem</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Gefundene Noten pro Minute, Tag für Tag</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Alle Antworten</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Grün: in einer Sekunde gefunden; gelb: in drei; rot: in fünf oder mehr. Tasten und Noten ohne Farbe haben hier keine Antworten.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Grün: immer beim ersten Versuch richtig; gelb: in der Hälfte der Fälle; rot: nie. Tasten und Noten ohne Farbe haben hier keine Antworten.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Hier gibt es noch keine Antworten.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Am schwächsten: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Am häufigsten: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>Der Lernpfad nach Stufen: %1.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Antworten beim Benennen der Note.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Antworten beim Finden der Taste.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Antworten beim Finden der Taste einer gehörten Note.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Beim ersten Versuch richtig: %1 von %n gefragten Note (%2).</numerusform>
            <numerusform>Beim ersten Versuch richtig: %1 von %n gefragten Noten (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%1 statt %2 genannt (einmal)</numerusform>
            <numerusform>%1 statt %2 genannt (%n-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%1 statt %2 gespielt (einmal)</numerusform>
            <numerusform>%1 statt %2 gespielt (%n-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n Antwort dieser Sitzung ist nicht gespeichert und hier nicht mitgezählt.</numerusform>
            <numerusform>%n Antworten dieser Sitzung sind nicht gespeichert und hier nicht mitgezählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>Stufe %1: %n von %2 Noten beherrscht</numerusform>
            <numerusform>Stufe %1: %n von %2 Noten beherrscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>Die gewählten Noten, letzter Tag</numerusform>
            <numerusform>Die gewählten Noten, letzte %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Terzen</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Quarten</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Tritoni</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Quinten</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Sexten</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septimen</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 beim ersten Versuch (%n gefragt)</numerusform>
            <numerusform>%1: %2 beim ersten Versuch (%n gefragt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Intervalle: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Durdreiklänge</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Molldreiklänge</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Verminderte Dreiklänge</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Übermäßige Dreiklänge</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Dominantseptakkorde</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Große Septakkorde</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Mollseptakkorde</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Halbverminderte Septakkorde</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Verminderte Septakkorde</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Akkorde: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>Stufe %1: %n von %2 Intervallen beherrscht</numerusform>
            <numerusform>Stufe %1: %n von %2 Intervallen beherrscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>Stufe %1: %n von %2 Akkorden beherrscht</numerusform>
            <numerusform>Stufe %1: %n von %2 Akkorden beherrscht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>it grants no real-time priority</source>
        <translation>es gewährt keine Echtzeitpriorität</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>die verlangte Zeitgrenze (%1 µs) ließ sich nicht setzen</translation>
    </message>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>mit normaler Priorität (der Kernel verweigerte die Echtzeitpriorität: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>mit Echtzeitpriorität %1 von RealtimeKit</translation>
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
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Einstellungen nicht gespeichert: Die Einstellungsdatei ist schreibgeschützt. Machen Sie sie beschreibbar.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Einstellungen nicht gespeichert: Anstelle der Einstellungsdatei steht etwas anderes. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Einstellungen nicht gespeichert: In den Einstellungsordner kann nicht geschrieben werden. Machen Sie ihn beschreibbar.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Einstellungen nicht gespeichert: Die Einstellungsdatei kann nicht geschrieben werden. Prüfen Sie den Datenträger.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. Was Sie ändern, bleibt in Gebrauch und wird gespeichert, sobald die Datei geschrieben werden kann: bei Ihrer nächsten Änderung oder wenn %3 schließt.</translation>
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
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Kein Ton: Die Audioausgabe ist weggefallen (%1).</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Kein Ton: keine Audioausgabe (%1). Starten Sie PulseAudio oder PipeWire oder schließen Sie ein Audiogerät an; der Ton kommt von selbst zurück.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>Der Ton spielt jetzt %1.</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Keine Note angezeigt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a note, then where it sits on the staff</comment>
        <translation>%1, %2</translation>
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
    <name>Translations</name>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences, one after the other: a space between them, or none where the language puts none (Japanese, Chinese).</extracomment>
        <translation>%1 %2</translation>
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
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Lizenz: GNU GPL, Version 3 oder neuer</translation>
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
    <message>
        <source>Interval or chord held</source>
        <translation>Gehaltenes Intervall oder gehaltener Akkord</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>&amp;Klavier von diesen MIDI-Quellen spielen:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>MIDI-Quellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Ein MIDI-Keyboard: verbunden, solange Sie es nicht abwählen.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>Der MIDI-Ausgang eines anderen Programms oder eine andere Quelle.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Zurzeit nicht verbunden (%1); neuer Versuch, sobald sie kommt.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Dieses Klavier hat keinen MIDI-Eingang.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>MIDI-Quellen werden gesucht…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Keine MIDI-Quelle vorhanden. Schließen Sie ein MIDI-Keyboard an oder starten Sie ein Programm, das MIDI sendet: Es erscheint hier, sobald es da ist.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Eine hier angekreuzte Quelle kommt über einen eigenen Port herein; eine anderswo, in einer Patchbay, verbundene über %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Kommt über %1 herein.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>Üben ist nicht verfügbar: Der Übungsteil von Solvario (solvario-practice) konnte nicht geladen werden.

%1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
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
        <translation>Wie im Unterricht: das mittlere C ist %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Wissenschaftlich: das mittlere C ist %1</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>MIDI-&amp;Eingang…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Wählt die MIDI-Keyboards und Programme, die das Klavier spielen</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Namen auf &amp;allen Tasten</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Schreibt auf jede Taste des Klaviers ihren Namen, nicht nur auf die C-Tasten</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>&amp;Soundfont:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Wählt eine Soundfont-Datei für das Klavier</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT bestimmt die Soundfont: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 ist nicht vorhanden; die Soundfont bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 ist keine Soundfont (.sf2 oder .sf3); die Soundfont bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Soundfont wählen</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Wissenschaftlich: ebenso, das mittlere C ist %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Niederländisch: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Russisch: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Japanisch: %1</translation>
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
