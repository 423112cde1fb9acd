<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario si chiuderà appena saranno salvate. Se esci ora, andranno perse.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Esci e perdile</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Cosa esercitare:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Cosa esercitare</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>&amp;Pentagrammi:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Chiave di violino</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Chiave di basso</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Pentagrammi</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>Tag&amp;li addizionali:</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Fino a 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Fino a 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Fino a 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Fino a 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Tagli addizionali</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>Alte&amp;razioni:</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Diesis</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bemolle</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Diesis e bemolle</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Alterazioni</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>&amp;Scegli le note...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Scegli le note da esercitare su un doppio pentagramma o sui tasti</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>L&amp;unghezza del turno:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Lunghezza del turno</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>O&amp;biettivo:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Li&amp;vello precedente</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>Salta l&amp;ivello</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>Il livello successivo, prima di aver superato questo</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1: da</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1: a</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Chiave di violino, &amp;da:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>Ch&amp;iave di basso, da:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>As&amp;k to:</source>
        <translation>&amp;Quesito:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Trovare il tasto</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Nominare la nota</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Armatura di c&amp;hiave:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Armatura di chiave</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Una nota</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>Note in &amp;fila:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Note in fila</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Ascoltare la nota</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Ascolto delle note</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Ascoltare la nota non è disponibile. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n diesis</numerusform>
            <numerusform>%n diesis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n bemolle</numerusform>
            <numerusform>%n bemolli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n nota in fila</numerusform>
            <numerusform>%n note in fila</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n nota scelta</numerusform>
            <numerusform>%n note scelte</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>Attivit&amp;à:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Intervalli, armonici</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Intervalli, melodici ascendenti</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Intervalli, melodici discendenti</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Intervalli, tutti</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Note o intervalli</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Triadi</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Accordi di settima</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuito</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentato</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Settima di dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Settima maggiore</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Settima minore</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Settima semidiminuita</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Settima diminuita</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Stato fondamentale</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Primo rivolto</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Secondo rivolto</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Terzo rivolto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tasto %2)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 non può aprire la sua finestra: nessuno schermo trovato (DISPLAY e WAYLAND_DISPLAY non sono impostate).
Avvia %1 da una sessione desktop, oppure scegli una piattaforma Qt con QT_QPA_PLATFORM.</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Tempo e ritmo</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Nota da trovare</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Tasti del computer</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Fine del turno</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Note mancate</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Ancora</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Le stesse note un&apos;altra volta, in un altro ordine</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>&amp;Nuovo turno</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Note nuove; quelle che ti riescono difficili, più spesso</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Trova questa nota sul pianoforte.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Giusta: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Trovata: %1.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Non è quella: hai suonato %1. Il tasto giusto è segnato sul pianoforte.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Non è quella: hai suonato %1. Riprova.</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Non ne hai mancata nessuna. Ottimo lavoro!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Mancate: %1.</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Con queste scelte non ci sono note da esercitare: scegli qualche nota o cambia le scelte.</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>I tasti del computer suonano da %1 a %2; Pag su e Pag giù li spostano.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Nomina questa nota.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Non è quella: hai detto %1. Il suo tasto è segnato sul pianoforte.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Non è quella: hai detto %1. Riprova.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Ascolta di &amp;nuovo</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Ascolta di nuovo la nota (Invio)</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Una nota da ascoltare</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Trova sul pianoforte la nota che senti.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Lettura della tua cronologia degli esercizi...</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n risposta giusta su %1, tempo mediano per nota %2 s</numerusform>
            <numerusform>%n risposte giuste su %1, tempo mediano per nota %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n risposta giusta su %1</numerusform>
            <numerusform>%n risposte giuste su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Fine del turno: %n risposta giusta su %1, tempo mediano per nota %2 s.</numerusform>
            <numerusform>Fine del turno: %n risposte giuste su %1, tempo mediano per nota %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Consegna i tasti cliccati come risposta (Invio)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Un intervallo da ascoltare</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Nomina l’intervallo che senti.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Nomina questo intervallo.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Suona queste note sul pianoforte, una dopo l’altra. Con il mouse, cliccale in ordine, poi Consegna (Invio).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Suona queste note insieme sul pianoforte. Con il mouse, clicca ciascuna, poi Consegna (Invio).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Cliccati: %1. Consegna (Invio) quando sono tutti.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Suona sul pianoforte l’accordo che senti. Con il mouse, clicca ciascuna nota, poi Consegna (Invio).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Nomina questo accordo.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Non è quell’accordo. Riprova.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Unisono</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Seconda minore</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Seconda maggiore</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Terza minore</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Terza maggiore</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Quarta giusta</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritono</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Quinta giusta</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Sesta minore</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Sesta maggiore</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Settima minore</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Settima maggiore</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 maggiore</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 minore</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 diminuito</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 aumentato</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, primo rivolto</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, secondo rivolto</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, terzo rivolto</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n ottava</numerusform>
            <numerusform>%n ottave</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 più un&apos;ottava</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 più %n ottava</numerusform>
            <numerusform>%1 più %n ottave</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Impossibile mostrare il file della guida %1: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>non è una raccolta della guida.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>non è stato possibile farne una copia in %1.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>la sua parte %1 manca o è danneggiata.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>non può essere letto.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossibile visualizzare il sommario della guida. Nessuna guida è associata a questo progetto.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>chiave di violino</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>chiave di basso</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Chiave di violino: il do centrale su un taglio addizionale sotto</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Chiave di basso: il do centrale su un taglio addizionale sopra</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>suona un&apos;ottava sopra</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>suona un&apos;ottava sotto</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>suona due ottave sopra</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>suona due ottave sotto</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>suona tre ottave sopra</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>suona tre ottave sotto</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Sopra il pentagramma: la nota suona più acuta di come è scritta</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Sotto il pentagramma: la nota suona più grave di come è scritta</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Livello 2: i do un&apos;ottava sopra e sotto</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Livello 1: il do centrale, il sol e il fa delle chiavi</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Guida di Solvario</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Digita una parola chiave</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Cerca parola chiave</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Impossibile mostrare il file della guida %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>La tua cronologia degli esercizi (%1) è usata da un altro programma.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>Il disco che contiene la tua cronologia degli esercizi (%1) è pieno.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Impossibile leggere la tua cronologia degli esercizi (%1): è danneggiata o non è una cronologia degli esercizi, e non è stato possibile nemmeno metterla da parte.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>La tua cronologia degli esercizi (%1) è stata scritta da una versione più recente di Solvario; viene lasciata così com&apos;è.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Impossibile scrivere la tua cronologia degli esercizi (%1)%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Impossibile aprire la tua cronologia degli esercizi (%1)%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Dove dovrebbe trovarsi la tua cronologia degli esercizi (%1) c&apos;è una cartella.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>La tua cronologia degli esercizi (%1) è un collegamento a %2, che non è un file.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Dove dovrebbe trovarsi la tua cronologia degli esercizi (%1) c&apos;è un dispositivo o un altro file speciale, non un file normale.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Manca il driver SQLite di Qt (pacchetto Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Impossibile usare la tua cronologia degli esercizi (%1)%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>Le risposte di questa sessione non verranno conservate.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>La tua cronologia degli esercizi era danneggiata ed è stata messa da parte come %1. Con questa sessione ne comincia una nuova.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>La tua cronologia degli esercizi è usata da un altro programma.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>Il disco che contiene la tua cronologia degli esercizi è pieno.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Impossibile scrivere la tua cronologia degli esercizi%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Non è stato possibile scrivere la tua cronologia degli esercizi%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>La tua cronologia degli esercizi (%1) è risultata danneggiata durante la scrittura.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n risposta dell’esercizio attende di essere salvata: un altro programma sta usando la cronologia.</numerusform>
            <numerusform>%n risposte dell’esercizio attendono di essere salvate: un altro programma sta usando la cronologia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n risposta dell’esercizio attende di essere salvata: il disco è pieno.</numerusform>
            <numerusform>%n risposte dell’esercizio attendono di essere salvate: il disco è pieno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n risposta dell’esercizio attende di essere salvata: la cronologia è di sola lettura.</numerusform>
            <numerusform>%n risposte dell’esercizio attendono di essere salvate: la cronologia è di sola lettura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n risposta dell’esercizio attende di essere salvata: la cronologia non è utilizzabile.</numerusform>
            <numerusform>%n risposte dell’esercizio attendono di essere salvate: la cronologia non è utilizzabile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n risposta non è ancora salvata; Solvario riprova finché resta aperto.</numerusform>
            <numerusform>%n risposte non sono ancora salvate; Solvario riprova finché resta aperto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n risposta di questa sessione non è salvata, e nemmeno le prossime lo saranno.</numerusform>
            <numerusform>%n risposte di questa sessione non sono salvate, e nemmeno le prossime lo saranno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>contiene tabelle di un altro programma</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Audio disattivato: nessun soundfont utilizzabile. Installa timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Audio disattivato: manca il modulo audio. Reinstalla Solvario.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Audio disattivato: nessun server audio. Avvia PulseAudio o PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Nessun ingresso MIDI: manca il modulo MIDI. Reinstalla Solvario.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Nessun ingresso MIDI: nessun sistema MIDI. Carica snd-seq o avvia JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>Il suono è ancora in caricamento.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Soundfont %1 non trovato; scegline un altro nelle Impostazioni.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 non è un soundfont utilizzabile; scegline un altro nelle Impostazioni.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tasto %2)</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>pedale di risonanza abbassato; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Do centrale segnato; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Tastiera del pianoforte</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>Impossibile collegare la tastiera MIDI %1 (%2); nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Nessun ingresso MIDI: impossibile caricare il modulo MIDI (%1). Reinstalla Solvario con il suo modulo MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Nessun ingresso MIDI: né il sequencer ALSA né JACK sono in esecuzione (%1). Carica il modulo del kernel snd-seq o avvia JACK per suonare da una tastiera MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Nessun ingresso MIDI: il server JACK si è fermato. Riavvialo per suonare da una tastiera MIDI.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>Impossibile collegare la sorgente MIDI %1 (%2); nuovo tentativo in corso.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n frammento MIDI è arrivato più in fretta di quanto si potesse leggere ed è andato perso.</numerusform>
            <numerusform>%n frammenti MIDI sono arrivati più in fretta di quanto si potessero leggere e sono andati persi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Diesis</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Diesis: poi la lettera (tasto # o +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bemolle</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Bemolle: poi la lettera (tasto -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (tasto %2 o %3)</translation>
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
        <translation>Scegli le note</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Fai clic su un punto dei pentagrammi, o su un tasto, per sceglierne la nota; fai di nuovo clic per toglierla.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Note scelte sui pentagrammi</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Note scelte sui tasti</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Note scelte</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Ancora nessuna nota scelta.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Scelte: %1.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Ottava %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Nota: %1 (Ottava %2)</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>Nota MIDI: %1</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>Obiettivo raggiunto: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Obiettivo non raggiunto questa volta: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Livello %1 superato! Il prossimo turno porta il livello %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Ti eserciti su: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Ti eserciti sugli intervalli: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Ti eserciti sugli accordi: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>impossibile creare la sua cartella</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Dove sei</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Risposte non conservate</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Scelte in attesa</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Le nuove scelte valgono dal prossimo turno.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>Ini&amp;zialo ora</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Termina qui questo turno, conservandone le risposte, e iniziane uno con le nuove scelte</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>Chiave di violino</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Chiave di basso</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Chiave di violino e di basso</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, diesis</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, bemolle</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, diesis e bemolle</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, chiave di violino da %1 a %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, chiave di basso da %1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>il do centrale, il %1 della chiave di violino e il %2 della chiave di basso</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>i do un&apos;ottava sopra e sotto, %1 e %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>le note accanto al do centrale, al %1 e al %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>le note accanto al %1 e al %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>ogni linea e ogni spazio di entrambi i pentagrammi</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>un taglio addizionale sopra e sotto</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>due tagli addizionali</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>diesis</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bemolle</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>tre tagli addizionali</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>quattro tagli addizionali: tutto il doppio pentagramma</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Livello %1 di %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Prossimo: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>Questo è l&apos;ultimo livello.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Livello %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, nessun taglio addizionale</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Note guida</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>Do centrale e note vicine</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Percorso, livello per livello</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Un&apos;estensione su ogni pentagramma</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Note scelte</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Note guida: i do, il sol e il fa delle chiavi</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Tagli addizionali</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1% giuste</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 note al minuto</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1% giuste</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (obiettivo: %1)</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (chiave di violino)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (chiave di basso)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n nota imparata su %1.</numerusform>
            <numerusform>%n note imparate su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, fino a %n taglio addizionale</numerusform>
            <numerusform>, fino a %n tagli addizionali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n nota scelta</numerusform>
            <numerusform>%n note scelte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Fino a %n taglio addizionale</numerusform>
            <numerusform>Fino a %n tagli addizionali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n nota al minuto</numerusform>
            <numerusform>%n note al minuto</numerusform>
        </translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, nella tonalità e contro di essa con bequadri e diesis</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, nella tonalità e contro di essa con bequadri e bemolle</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, nella tonalità e contro di essa con bequadri, diesis e bemolle</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, nella tonalità</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (da %2 a %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>intervalli armonici dalla seconda alla quinta</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>intervalli melodici, ascendenti e discendenti, dalla seconda alla quinta</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>intervalli armonici dalla sesta all&apos;ottava</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>intervalli melodici, ascendenti e discendenti, dalla sesta all&apos;ottava</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>triadi maggiori e minori allo stato fondamentale</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>triadi diminuite e aumentate</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>i rivolti delle triadi</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>accordi di settima allo stato fondamentale</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>i rivolti degli accordi di settima</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n intervallo imparato su %1.</numerusform>
            <numerusform>%n intervalli imparati su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n accordo imparato su %1.</numerusform>
            <numerusform>%n accordi imparati su %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>&amp;Esercizio</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>Pr&amp;ogressi</translation>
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
        <translation>oggi</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Nessuna nota trovata nell&apos;ultimo giorno</numerusform>
            <numerusform>Nessuna nota trovata negli ultimi %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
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
        <translation>Risposte mostrate</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>&amp;Mostra risposte:</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>&amp;Giusta al primo tentativo</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>&amp;Tempo per trovarla</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Progressi per tasto</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Progressi per posizione sul pentagramma</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Note trovate al minuto, giorno per giorno</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Tutte le risposte</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Verde: trovata entro un secondo; ambra: tre; rosso: cinque o più. I tasti e le note senza colore non hanno risposte qui.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Verde: sempre giusta al primo tasto; ambra: metà delle volte; rosso: mai. I tasti e le note senza colore non hanno risposte qui.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Ancora nessuna risposta qui.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Più deboli: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Errori più frequenti: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>Il percorso, per livello: %1.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Risposte nominando la nota.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Risposte trovando il tasto.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Risposte trovando il tasto di una nota ascoltata.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Giuste al primo tentativo: %1 su %n nota chiesta (%2).</numerusform>
            <numerusform>Giuste al primo tentativo: %1 su %n note chieste (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>hai scelto %1 invece di %2 (una volta)</numerusform>
            <numerusform>hai scelto %1 invece di %2 (%n volte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>hai suonato %1 invece di %2 (una volta)</numerusform>
            <numerusform>hai suonato %1 invece di %2 (%n volte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n risposta di questa sessione non è stata conservata e non viene contata qui.</numerusform>
            <numerusform>%n risposte di questa sessione non sono state conservate e non vengono contate qui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>Livello %1: %n nota imparata su %2</numerusform>
            <numerusform>Livello %1: %n note imparate su %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>Le note scelte, ultimo giorno</numerusform>
            <numerusform>Le note scelte, ultimi %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Terze</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Quarte</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Tritoni</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Seste</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Settime</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Ottave</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 al primo tentativo (%n chiesto)</numerusform>
            <numerusform>%1: %2 al primo tentativo (%n chiesti)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Intervalli: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Triadi maggiori</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Triadi minori</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Triadi diminuite</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Triadi aumentate</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Accordi di settima di dominante</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Accordi di settima maggiore</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Accordi di settima minore</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Accordi di settima semidiminuita</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Accordi di settima diminuita</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Accordi: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>Livello %1: %n intervallo imparato su %2</numerusform>
            <numerusform>Livello %1: %n intervalli imparati su %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>Livello %1: %n accordo imparato su %2</numerusform>
            <numerusform>Livello %1: %n accordi imparati su %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>it grants no real-time priority</source>
        <translation>non concede alcuna priorità in tempo reale</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>impossibile impostare il limite di tempo richiesto (%1 µs)</translation>
    </message>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>con priorità normale (il kernel ha rifiutato la priorità in tempo reale: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>con priorità in tempo reale %1 da RealtimeKit</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Errore di run-time &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore di proprietà non valido</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Proprietà o metodo non supportati dall&apos;oggetto</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indice fuori dai limiti</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall&apos;applicazione o dall&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Impostazioni non salvate: il file delle impostazioni è di sola lettura. Rendilo scrivibile.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Impostazioni non salvate: al posto del file delle impostazioni c&apos;è altro. Spostalo altrove.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Impostazioni non salvate: la cartella delle impostazioni non è scrivibile. Rendila scrivibile.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Impostazioni non salvate: il file delle impostazioni non può essere scritto. Controlla il disco.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. Ciò che cambi resta in uso e viene salvato appena il file può essere scritto: alla prossima modifica o alla chiusura di %3.</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Audio disattivato: impossibile caricare il modulo audio (%1). Reinstalla Solvario con il suo modulo audio.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Audio disattivato: nessun soundfont in %1. Installa il pacchetto timgm6mb-soundfont o imposta SOLVARIO_SOUNDFONT su un file .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Audio disattivato: %1 non è un soundfont utilizzabile (%2). Installa il pacchetto timgm6mb-soundfont o imposta SOLVARIO_SOUNDFONT su un file .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Audio disattivato: l&apos;uscita audio non è più disponibile (%1).</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Audio disattivato: nessuna uscita audio (%1). Avvia PulseAudio o PipeWire, o collega un dispositivo audio; l&apos;audio tornerà da solo.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>L&apos;audio ora suona %1.</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Pentagramma in chiave di violino</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Pentagramma in chiave di basso</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>fuori estensione</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>prima</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>seconda</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>terza</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>quarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>quinta</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>quarto</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>quarto</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>sulla %1 linea</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>nel %1 spazio</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>appena sopra il pentagramma</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>appena sotto il pentagramma</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>sul %1 taglio addizionale sopra il pentagramma</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>sul %1 taglio addizionale sotto il pentagramma</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>sopra il %1 taglio addizionale sopra il pentagramma</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>sotto il %1 taglio addizionale sotto il pentagramma</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, suona un&apos;ottava sopra</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, suona un&apos;ottava sotto</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, suona due ottave sopra</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, suona due ottave sotto</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, suona tre ottave sopra</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, suona tre ottave sotto</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, fuori estensione (troppo acuta)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, fuori estensione (troppo grave)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Nessuna nota mostrata</translation>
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
        <translation>Scrivere i tasti neri come &amp;diesis</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Scrivere i tasti neri come &amp;bemolle</translation>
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
        <translation>Impossibile mostrare la guida: manca il visualizzatore %1. Reinstalla Solvario per ripristinarlo.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>Impossibile mostrare la guida: non è stato possibile avviare il visualizzatore %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Suona la tastiera del pianoforte col mouse.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Icona dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licenza: GNU GPL, versione 3 o successiva</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Cerca argomenti della guida...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Nota e ottava</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>Nota MIDI</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>Numero di nota MIDI</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome della nota</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Pianoforte a coda</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>Intervallo o accordo tenuto</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>&amp;Suonare il pianoforte da queste sorgenti MIDI:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>Sorgenti MIDI</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Una tastiera MIDI: collegata a meno che non la deselezioni.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>L&apos;uscita MIDI di un altro programma o un&apos;altra sorgente.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Al momento non collegata (%1); nuovo tentativo appena compare.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Questo pianoforte non ha un ingresso MIDI.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>Ricerca delle sorgenti MIDI…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Nessuna sorgente MIDI. Collega una tastiera MIDI o avvia un programma che invia MIDI: comparirà qui appena disponibile.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Una sorgente spuntata qui entra da una porta tutta sua; una collegata altrove, in una patchbay, entra da %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Entra da %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>L&apos;esercizio non è disponibile: non è stato possibile caricare la sua parte di Solvario (solvario-practice).

%1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercizio</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Inglese: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Tedesco: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Francese: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Italiano: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Spagnolo: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Portoghese: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Nomi delle note:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>Numerazione delle &amp;ottave:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>Mostra il «%1 centrale» sulla tastiera.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Come si insegna: il do centrale è %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Scientifica: il do centrale è %1</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>&amp;Ingresso MIDI…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Sceglie le tastiere MIDI e i programmi che suonano il pianoforte</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Nomi su &amp;tutti i tasti</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Scrive il nome su ogni tasto del pianoforte, non solo sui tasti Do</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>&amp;Soundfont:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>S&amp;cegli…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Sceglie un file soundfont per il pianoforte</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Predefinito: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT sceglie il soundfont: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 non esiste; il soundfont resta com’era.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 non è un soundfont (.sf2 o .sf3); il soundfont resta com’era.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Scegli un soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfont (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Scientifica: uguale, il do centrale è %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Olandese: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Russo: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Giapponese: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Suona la tastiera del pianoforte col mouse: Solvario nomina ogni nota che suoni e la scrive sui pentagrammi in chiave di violino e di basso.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Mostra una raccolta della guida di Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Apri l&apos;indice delle parole chiave, filtrato per &lt;parola&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>parola</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>La raccolta della guida.</translation>
    </message>
</context>
</TS>
