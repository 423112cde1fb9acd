<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario sluit af zodra ze bewaard zijn. Sluit je nu af, dan gaan ze verloren.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Afsluiten zonder bewaren</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>De toets vinden</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>De noot benoemen</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>De noot horen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Noten horen</translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Leerstof:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Leerstof</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>&amp;Notenbalken:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Vioolsleutel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassleutel</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Notenbalken</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>Hulpli&amp;jnen:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Tot 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Tot 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Tot 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Tot 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Hulplijnen</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>Voorte&amp;kens:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Kruisen</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Mollen</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Kruisen en mollen</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Voortekens</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Voorteken&amp;ing:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Voortekening</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>Noten kie&amp;zen...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>De noten kiezen om te oefenen, op een dubbele notenbalk of op de toetsen</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>Lengte van de &amp;ronde:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Lengte van de ronde</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Eén noot</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>&amp;Groep noten:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Noten tegelijk</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Doel:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Nivea&amp;u terug</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>Ov&amp;erslaan</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>Het volgende niveau, voordat dit beheerst wordt</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 van</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 tot</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>&amp;Vioolsleutel van:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>Ba&amp;ssleutel van:</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>De noot horen is niet beschikbaar. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n kruis</numerusform>
            <numerusform>%n kruisen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n mol</numerusform>
            <numerusform>%n mollen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n noot</numerusform>
            <numerusform>%n noten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n noot achter elkaar</numerusform>
            <numerusform>%n noten achter elkaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n noot gekozen</numerusform>
            <numerusform>%n noten gekozen</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>Noten of interv&amp;allen:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Intervallen, harmonisch</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Intervallen, melodisch stijgend</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Intervallen, melodisch dalend</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Intervallen, alle</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Noten of intervallen</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Drieklanken</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Septiemakkoorden</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Verminderd</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Overmatig</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Dominantseptiemakkoord</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Groot septiemakkoord</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Klein septiemakkoord</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Halfverminderd septiemakkoord</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Verminderd septiemakkoord</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Grondligging</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Eerste omkering</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Tweede omkering</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Derde omkering</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (toets %2)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 kan zijn venster niet openen: er is geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld).
Start %1 vanuit een bureaubladsessie, of kies een Qt-platform met QT_QPA_PLATFORM.</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Tijd en tempo</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Te vinden noot</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Nog eens &amp;horen</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>De noot nog eens horen (Enter)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Terugkoppeling</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Computertoetsen</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Ronde afgelopen</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Gemiste noten</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Dezelfde noten nog eens, in een andere volgorde</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>Nieu&amp;we ronde</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Nieuwe noten, en de noten die je moeilijk vindt vaker</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Een noot om te horen</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Benoem deze noot.</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Zoek de noot die je hoort op de piano.</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Zoek deze noot op de piano.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Goed: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Gevonden: %1.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Niet deze: je noemde %1. De toets ervan is op de piano gemarkeerd.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Niet deze: je noemde %1. Probeer het nog eens.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Niet deze: je speelde %1. De juiste toets is op de piano gemarkeerd.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Niet deze: je speelde %1. Probeer het nog eens.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Niets gemist. Goed gedaan!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Gemist: %1.</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Met deze keuzes zijn er geen noten om te oefenen: kies noten, of maak andere keuzes.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Je oefengeschiedenis wordt gelezen...</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Geen noot</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>De computertoetsen spelen %1 tot %2; Page Up en Page Down verschuiven ze.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n van %1 goed, mediane tijd per noot %2 s</numerusform>
            <numerusform>%n van %1 goed, mediane tijd per noot %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n van %1 goed</numerusform>
            <numerusform>%n van %1 goed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Ronde afgelopen: %n van %1 goed, mediane tijd per noot %2 s.</numerusform>
            <numerusform>Ronde afgelopen: %n van %1 goed, mediane tijd per noot %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Inleveren</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>De aangeklikte toetsen als je antwoord inleveren (Enter)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Een interval om te horen</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Benoem het interval dat je hoort.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Benoem dit interval.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Speel deze noten na elkaar op de piano. Met de muis klik je ze om de beurt aan, dan Inleveren (Enter).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Speel deze noten samen op de piano. Met de muis klik je ze elk aan, dan Inleveren (Enter).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Aangeklikt: %1. Inleveren (Enter) als dat alles is.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Speel het akkoord dat je hoort op de piano. Met de muis klik je elke noot aan, dan Inleveren (Enter).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Benoem dit akkoord.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Niet dit akkoord. Probeer het nog eens.</translation>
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
        <translation>Kleine secunde</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Grote secunde</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Kleine terts</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Grote terts</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Reine kwart</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritonus</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Reine kwint</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Kleine sext</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Grote sext</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Kleine septiem</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Grote septiem</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octaaf</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 majeur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 mineur</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 verminderd</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 overmatig</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, eerste omkering</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, tweede omkering</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, derde omkering</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n octaaf</numerusform>
            <numerusform>%n octaven</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 plus een octaaf</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 plus %n octaaf</numerusform>
            <numerusform>%1 plus %n octaven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n noot</numerusform>
            <numerusform>%n noten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Onderwerp</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Het helpbestand %1 kan niet worden getoond: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>het is geen helpverzameling.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>er kon geen kopie worden gemaakt in %1.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>het onderdeel %1 ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>het kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>De inhoud van de Help kan niet worden getoond. Er is geen Help aan dit project gekoppeld.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>vioolsleutel</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>bassleutel</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Vioolsleutel: de centrale C op één hulplijn eronder</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Bassleutel: de centrale C op één hulplijn erboven</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>klinkt een octaaf hoger</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>klinkt een octaaf lager</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>klinkt twee octaven hoger</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>klinkt twee octaven lager</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>klinkt drie octaven hoger</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>klinkt drie octaven lager</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Boven de notenbalk: de noot klinkt hoger dan genoteerd</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Onder de notenbalk: de noot klinkt lager dan genoteerd</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Niveau 1: de centrale C, de G in de vioolsleutel en de F in de bassleutel</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Niveau 2: de C&apos;s een octaaf erboven en eronder</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Solvario Help</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Typ een trefwoord</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Trefwoord zoeken</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Het helpbestand %1 kan niet worden getoond: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Je oefengeschiedenis (%1) is in gebruik door een ander programma.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>De schijf met je oefengeschiedenis (%1) is vol.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Je oefengeschiedenis (%1) kon niet worden gelezen: ze is beschadigd of geen oefengeschiedenis, en kon ook niet opzij worden gezet.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Je oefengeschiedenis (%1) is geschreven door een nieuwere versie van Solvario; ze blijft zoals ze is.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Je oefengeschiedenis (%1) kan niet worden geschreven%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Je oefengeschiedenis (%1) kan niet worden geopend%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Waar je oefengeschiedenis hoort (%1), staat een map.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Je oefengeschiedenis (%1) is een koppeling naar %2, en dat is geen bestand.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Waar je oefengeschiedenis hoort (%1), staat een apparaat of een ander speciaal bestand, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Het SQLite-stuurprogramma van Qt (Debian-pakket libqt6sql6-sqlite) ontbreekt.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Je oefengeschiedenis (%1) kon niet worden gebruikt%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>De antwoorden van deze sessie worden niet bewaard.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Je oefengeschiedenis was beschadigd en is opzijgezet als %1. Met deze sessie begint een nieuwe.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Je oefengeschiedenis is in gebruik door een ander programma.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>De schijf met je oefengeschiedenis is vol.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Je oefengeschiedenis kan niet worden geschreven%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Je oefengeschiedenis kon niet worden geschreven%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Je oefengeschiedenis (%1) bleek tijdens het schrijven beschadigd.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n oefenantwoord wacht nog om bewaard te worden: een ander programma gebruikt de oefengeschiedenis.</numerusform>
            <numerusform>%n oefenantwoorden wachten nog om bewaard te worden: een ander programma gebruikt de oefengeschiedenis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n oefenantwoord wacht nog om bewaard te worden: de schijf is vol.</numerusform>
            <numerusform>%n oefenantwoorden wachten nog om bewaard te worden: de schijf is vol.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n oefenantwoord wacht nog om bewaard te worden: de oefengeschiedenis kan niet worden geschreven.</numerusform>
            <numerusform>%n oefenantwoorden wachten nog om bewaard te worden: de oefengeschiedenis kan niet worden geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n oefenantwoord wacht nog om bewaard te worden: de oefengeschiedenis kan niet worden gebruikt.</numerusform>
            <numerusform>%n oefenantwoorden wachten nog om bewaard te worden: de oefengeschiedenis kan niet worden gebruikt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n antwoord is nog niet bewaard; Solvario blijft het proberen zolang het open is.</numerusform>
            <numerusform>%n antwoorden zijn nog niet bewaard; Solvario blijft het proberen zolang het open is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n antwoord van deze sessie is niet bewaard, en de volgende worden dat ook niet.</numerusform>
            <numerusform>%n antwoorden van deze sessie zijn niet bewaard, en de volgende worden dat ook niet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>ze bevat tabellen van een ander programma</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Geen geluid: geen bruikbare soundfont. Installeer timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Geen geluid: de geluidsmodule ontbreekt. Installeer Solvario opnieuw.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Geen geluid: geen audioserver. Start PulseAudio of PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Geen MIDI-invoer: de MIDI-module ontbreekt. Installeer Solvario opnieuw.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Geen MIDI-invoer: geen MIDI-systeem. Laad snd-seq of start JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>Het geluid wordt nog geladen.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Soundfont %1 niet gevonden; kies een andere in Instellingen.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 is geen bruikbare soundfont; kies een andere in Instellingen.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (toets %2)</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>sustainpedaal ingedrukt; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Centrale C gemarkeerd; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Pianoklavier</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Geen MIDI-invoer: de MIDI-module kon niet worden geladen (%1). Installeer Solvario opnieuw met de MIDI-module.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Geen MIDI-invoer: de ALSA-sequencer en JACK draaien geen van beide (%1). Laad de kernelmodule snd-seq of start JACK om vanaf een MIDI-keyboard te spelen.</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Geen MIDI-invoer: de JACK-server is gestopt. Start hem opnieuw om vanaf een MIDI-keyboard te spelen.</translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>Het MIDI-keyboard %1 kon niet worden verbonden (%2); er volgt een nieuwe poging.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>De MIDI-bron %1 kon niet worden verbonden (%2); er volgt een nieuwe poging.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n MIDI-bericht kwam sneller binnen dan het gelezen kon worden en is verloren gegaan.</numerusform>
            <numerusform>%n MIDI-berichten kwamen sneller binnen dan ze gelezen konden worden en zijn verloren gegaan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Kruis: daarna de letter (toets # of +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Mol</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Mol: daarna de letter (toets -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (toets %2 of %3)</translation>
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
        <translation>Noten kiezen</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Klik op een plek op de notenbalken, of op een toets, om de noot ervan te kiezen; klik nog eens om hem weg te halen.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Gekozen noten op de notenbalken</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Gekozen noten op de toetsen</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Gekozen noten</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Nog geen noten gekozen.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Gekozen: %1.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Octaaf %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Noot: %1 (octaaf %2)</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>MIDI-noot: %1</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>Doel bereikt: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Doel deze keer niet bereikt: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Niveau %1 beheerst! De volgende ronde brengt niveau %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Je oefent: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Je oefent intervallen: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Je oefent akkoorden: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Waar je staat</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Antwoorden niet bewaard</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Keuzes wachten</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Je nieuwe keuzes gelden vanaf de volgende ronde.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>Nu overs&amp;chakelen</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Deze ronde hier beëindigen (de antwoorden blijven bewaard) en een nieuwe beginnen met de nieuwe keuzes</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>Vioolsleutel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassleutel</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Viool- en bassleutel</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, kruisen</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, mollen</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, kruisen en mollen</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, vioolsleutel %1 tot %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, bassleutel %1 tot %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>de centrale C, %1 in de vioolsleutel en %2 in de bassleutel</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>de C&apos;s een octaaf erboven en eronder, %1 en %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>de noten naast de centrale C, %1 en %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>de noten naast %1 en %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>elke lijn en tussenruimte van beide notenbalken</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>één hulplijn erboven en eronder</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>twee hulplijnen</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>noten met een kruis</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>noten met een mol</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>drie hulplijnen</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>vier hulplijnen: de hele dubbele notenbalk</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Niveau %1 van %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Hierna: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>Dit is het laatste niveau.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Niveau %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, geen hulplijnen</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Herkenningspunten</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>De centrale C en zijn buren</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Tussenruimten</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Leerpad per niveau</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Een bereik op elke notenbalk</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Gekozen noten</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Herkenningspunten: C&apos;s, G en F van de sleutels</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Hulplijnen</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1% goed</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tijd %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 noten per minuut</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1% goed</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (doel: %1)</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, in de toonsoort, en daarbuiten met herstellingstekens en kruisen</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, in de toonsoort, en daarbuiten met herstellingstekens en mollen</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, in de toonsoort, en daarbuiten met herstellingstekens, kruisen en mollen</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, in de toonsoort</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (vioolsleutel)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (bassleutel)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n van %1 noten beheerst.</numerusform>
            <numerusform>%n van %1 noten beheerst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, tot %n hulplijn</numerusform>
            <numerusform>, tot %n hulplijnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n noot gekozen</numerusform>
            <numerusform>%n noten gekozen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Tot %n hulplijn</numerusform>
            <numerusform>Tot %n hulplijnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n noot per minuut</numerusform>
            <numerusform>%n noten per minuut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (%2 naar %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>harmonische intervallen van de secunde tot de kwint</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>melodische intervallen, stijgend en dalend, van de secunde tot de kwint</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>harmonische intervallen van de sext tot het octaaf</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>melodische intervallen, stijgend en dalend, van de sext tot het octaaf</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>grote en kleine drieklanken in grondligging</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>verminderde en overmatige drieklanken</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>omkeringen van drieklanken</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>septiemakkoorden in grondligging</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>omkeringen van septiemakkoorden</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n van %1 intervallen beheerst.</numerusform>
            <numerusform>%n van %1 intervallen beheerst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n van %1 akkoorden beheerst.</numerusform>
            <numerusform>%n van %1 akkoorden beheerst.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>Oe&amp;fening</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>V&amp;oortgang</translation>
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
        <translation>vandaag</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Geen noten gevonden in de laatste %n dag</numerusform>
            <numerusform>Geen noten gevonden in de laatste %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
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
        <translation>Getoonde antwoorden</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>Ant&amp;woorden tonen:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>Goed &amp;bij de eerste toets</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>&amp;Tijd om te vinden</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Voortgang per toets</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Voortgang per plek op de notenbalk</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Gevonden noten per minuut, dag na dag</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Alle antwoorden</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Antwoorden bij het benoemen van de noot.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Antwoorden bij het vinden van de toets van een gehoorde noot.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Antwoorden bij het vinden van de toets.</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Groen: binnen een seconde gevonden; oranje: drie; rood: vijf of meer. Toetsen en noten zonder kleur hebben hier geen antwoorden.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Groen: altijd goed bij de eerste toets; oranje: de helft van de keren; rood: nooit. Toetsen en noten zonder kleur hebben hier geen antwoorden.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Hier zijn nog geen antwoorden.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Zwakst: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Het vaakst: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>Het leerpad per niveau: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>De gekozen noten, laatste %n dag</numerusform>
            <numerusform>De gekozen noten, laatste %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Goed bij de eerste toets: %1 van %n gevraagde noot (%2).</numerusform>
            <numerusform>Goed bij de eerste toets: %1 van %n gevraagde noten (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%1 genoemd in plaats van %2, %n keer</numerusform>
            <numerusform>%1 genoemd in plaats van %2, %n keer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%1 gespeeld in plaats van %2, %n keer</numerusform>
            <numerusform>%1 gespeeld in plaats van %2, %n keer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n antwoord van deze sessie is niet bewaard en wordt hier niet meegeteld.</numerusform>
            <numerusform>%n antwoorden van deze sessie zijn niet bewaard en worden hier niet meegeteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>niveau %1 – %n van %2 noten beheerst</numerusform>
            <numerusform>niveau %1 – %n van %2 noten beheerst</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secunden</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tertsen</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Kwarten</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Tritonussen</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Kwinten</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Sexten</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septiemen</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octaven</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 in één keer goed (%n gevraagd)</numerusform>
            <numerusform>%1: %2 in één keer goed (%n gevraagd)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Intervallen: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Majeurdrieklanken</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Mineurdrieklanken</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Verminderde drieklanken</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Overmatige drieklanken</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Dominantseptiemakkoorden</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Grote septiemakkoorden</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Kleine septiemakkoorden</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Halfverminderde septiemakkoorden</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Verminderde septiemakkoorden</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Akkoorden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>niveau %1 – %n van %2 intervallen beheerst</numerusform>
            <numerusform>niveau %1 – %n van %2 intervallen beheerst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>niveau %1 – %n van %2 akkoorden beheerst</numerusform>
            <numerusform>niveau %1 – %n van %2 akkoorden beheerst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>met normale prioriteit (de kernel weigerde realtime-prioriteit: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation>het verleent geen realtime-prioriteit</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>de tijdslimiet die het eist (%1 µs) kon niet worden ingesteld</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>met realtime-prioriteit %1 van RealtimeKit</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Fout bij uitvoering &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedureaanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscript valt buiten het bereik</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ongeldige eigenschapswaarde</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Het object ondersteunt deze eigenschap of methode niet</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index buiten de grenzen</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door de toepassing of door het object gedefinieerde fout</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Instellingen niet bewaard: het instellingenbestand is alleen-lezen. Maak het schrijfbaar.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Instellingen niet bewaard: op de plaats van het instellingenbestand staat iets anders. Verplaats het.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Instellingen niet bewaard: in de instellingenmap kan niet worden geschreven. Maak hem schrijfbaar.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Instellingen niet bewaard: het instellingenbestand kan niet worden geschreven. Controleer de schijf.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. Wat je wijzigt blijft in gebruik en wordt bewaard zodra het bestand kan worden geschreven: bij je volgende wijziging, of als %3 sluit.</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Geen geluid: de geluidsmodule kon niet worden geladen (%1). Installeer Solvario opnieuw met de geluidsmodule.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Geen geluid: geen soundfont op %1. Installeer het pakket timgm6mb-soundfont, of stel SOLVARIO_SOUNDFONT in op een .sf2-bestand.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Geen geluid: %1 is geen bruikbare soundfont (%2). Installeer het pakket timgm6mb-soundfont, of stel SOLVARIO_SOUNDFONT in op een .sf2-bestand.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Geen geluid: geen audio-uitvoer (%1). Start PulseAudio of PipeWire, of sluit een geluidsapparaat aan; het geluid komt vanzelf terug.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>Het geluid speelt nu via %1.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Geen geluid: de audio-uitvoer is weggevallen (%1).</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Notenbalk met vioolsleutel</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Notenbalk met bassleutel</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Geen noot</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>buiten bereik</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>vierde</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>vijfde</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>vierde</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>vierde</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>op de %1 lijn</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>in de %1 tussenruimte</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>net boven de notenbalk</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>net onder de notenbalk</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>op de %1 hulplijn boven de notenbalk</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>op de %1 hulplijn onder de notenbalk</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>boven de %1 hulplijn boven de notenbalk</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>onder de %1 hulplijn onder de notenbalk</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, klinkt een octaaf hoger</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, klinkt een octaaf lager</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, klinkt twee octaven hoger</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, klinkt twee octaven lager</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, klinkt drie octaven hoger</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, klinkt drie octaven lager</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, buiten bereik (te hoog)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, buiten bereik (te laag)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Geen noot getoond</translation>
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
        <translation>Zwarte toetsen met &amp;kruisen schrijven</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Zwarte toetsen met &amp;mollen schrijven</translation>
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
        <translation>De Help kan niet worden getoond: het helpprogramma %1 ontbreekt. Installeer Solvario opnieuw om het terug te krijgen.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>De Help kan niet worden getoond: het helpprogramma %1 kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Speel het pianoklavier met je muis.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licentie: GNU GPL, versie 3 of later</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Oefenen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Zoeken naar Help over...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Over </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Noot</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Noot en octaaf</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>MIDI-noot</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>MIDI-nootnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nootnaam</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octaaf</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Vleugel</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>Vastgehouden interval of akkoord</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI-invoer</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>De piano &amp;bespelen vanaf deze MIDI-bronnen:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>MIDI-bronnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Een MIDI-keyboard: verbonden, tenzij je het uitvinkt.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>De MIDI-uitvoer van een ander programma, of een andere bron.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Nu niet verbonden (%1); nieuwe poging zodra de bron er is.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Deze piano heeft geen MIDI-invoer.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>MIDI-bronnen zoeken…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Er is geen MIDI-bron. Sluit een MIDI-keyboard aan, of start een programma dat MIDI verstuurt: het verschijnt hier zodra het er is.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Een bron die je hier aanvinkt, komt binnen via een eigen poort; een bron die elders is verbonden, in een patchbay, komt binnen via %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Komt binnen via %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>Oefenen is niet beschikbaar: het oefendeel van Solvario (solvario-practice) kon niet worden geladen.

%1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Engels: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Duits: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Frans: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Italiaans: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Spaans: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Portugees: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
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
        <translation>&amp;Octaafnummers:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>MIDI-&amp;invoer…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Kiest de MIDI-keyboards en programma&apos;s die de piano bespelen</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>‘Centrale %1’ op het pianoklavier tonen.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Zoals onderwezen: de centrale C is %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Wetenschappelijk: de centrale C is %1</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Namen op &amp;elke toets</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Schrijft de naam op elke toets van de piano, niet alleen op de C-toetsen</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>&amp;Soundfont:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Kiezen…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Kiest een soundfontbestand voor de piano</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Standaard: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT bepaalt de soundfont: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 bestaat niet; de soundfont blijft zoals hij was.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 is geen soundfont (.sf2 of .sf3); de soundfont blijft zoals hij was.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Soundfont kiezen</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Wetenschappelijk: idem, centrale C is %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Nederlands: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Russisch: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Japans: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Speel het pianoklavier met je muis: Solvario benoemt elke noot die je speelt en schrijft hem in de viool- en in de bassleutel.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Toont een helpverzameling van Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>De trefwoordenindex openen, gefilterd op &lt;trefwoord&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>trefwoord</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>De helpverzameling.</translation>
    </message>
</context>
</TS>
