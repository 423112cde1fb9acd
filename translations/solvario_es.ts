<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario se cerrará en cuanto se guarden. Si sale ahora, se perderán.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Salir y perderlas</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Practicar:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>Penta&amp;gramas:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Pentagramas</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>&amp;Líneas adicionales:</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Hasta 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Hasta 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Hasta 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Hasta 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Líneas adicionales</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>&amp;Alteraciones:</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Sostenidos</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bemoles</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Sostenidos y bemoles</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Alteraciones</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>Eleg&amp;ir notas...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Elige las notas que practicar en un sistema de piano o en las teclas</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>D&amp;uración de la ronda:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Duración de la ronda</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>O&amp;bjetivo:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Ni&amp;vel anterior</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>&amp;Saltar nivel</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>El nivel siguiente, antes de dominar este</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1: desde</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1: hasta</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Clave de &amp;sol, desde:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>Clave de &amp;fa, desde:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>As&amp;k to:</source>
        <translation>Qué &amp;hacer:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Encontrar la tecla</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Nombrar la nota</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Arma&amp;dura:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Una nota</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>&amp;Notas seguidas:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Notas seguidas</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Oír la nota</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Oír notas</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Oír la nota no está disponible. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n sostenido</numerusform>
            <numerusform>%n sostenidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n bemol</numerusform>
            <numerusform>%n bemoles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n nota seguida</numerusform>
            <numerusform>%n notas seguidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n nota elegida</numerusform>
            <numerusform>%n notas elegidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>Tipo de e&amp;jercicio:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Intervalos, armónicos</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Intervalos, melódicos ascendentes</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Intervalos, melódicos descendentes</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Intervalos, todos</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Notas o intervalos</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Tríadas</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Acordes de séptima</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Séptima de dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Séptima menor</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Semidisminuido</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Séptima disminuida</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Primera inversión</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Segunda inversión</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Tercera inversión</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 no puede abrir su ventana: no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas).
Inicia %1 desde una sesión de escritorio o elige una plataforma de Qt con QT_QPA_PLATFORM.</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Tiempo y ritmo</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Nota que encontrar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Teclas del ordenador</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Fin de la ronda</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Notas falladas</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Las mismas notas otra vez, en otro orden</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>&amp;Nueva ronda</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Notas nuevas; las que te cuestan, más a menudo</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Encuentra esta nota en el piano.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Correcta: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Encontrada: %1.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Esa no: tocaste %1. La tecla correcta está marcada en el piano.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Esa no: tocaste %1. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>No fallaste ninguna. ¡Bien hecho!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Falladas: %1.</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Ninguna nota</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Con estas opciones no hay notas que practicar: elige algunas notas o cambia las opciones.</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>Las teclas del ordenador tocan de %1 a %2; Re Pág y Av Pág las mueven.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Nombra esta nota.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Esa no: nombraste %1. Su tecla está marcada en el piano.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Esa no: nombraste %1. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Volver a &amp;oír</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Oír la nota otra vez (Intro)</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Una nota para oír</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Encuentra en el piano la nota que oyes.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Leyendo tu historial de práctica...</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n acierto de %1, tiempo mediano por nota %2 s</numerusform>
            <numerusform>%n aciertos de %1, tiempo mediano por nota %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n acierto de %1</numerusform>
            <numerusform>%n aciertos de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Fin de la ronda: %n acierto de %1, tiempo mediano por nota %2 s.</numerusform>
            <numerusform>Fin de la ronda: %n aciertos de %1, tiempo mediano por nota %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Entrega las teclas pulsadas como tu respuesta (Intro)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Un intervalo para oír</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Nombra el intervalo que oyes.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Nombra este intervalo.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Toca estas notas en el piano, una tras otra. Con el ratón, pulsa cada una por orden y después Entregar (Intro).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Toca estas notas juntas en el piano. Con el ratón, pulsa cada una y después Entregar (Intro).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Pulsadas: %1. Entregar (Intro) cuando estén todas.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Toca en el piano el acorde que oyes. Con el ratón, pulsa cada nota y después Entregar (Intro).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Nombra este acorde.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Ese acorde no. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Unísono</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Segunda menor</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Segunda mayor</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Tercera menor</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Tercera mayor</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Cuarta justa</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritono</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Quinta justa</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Sexta menor</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Sexta mayor</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Séptima menor</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 mayor</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 menor</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 disminuido</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 aumentado</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, primera inversión</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, segunda inversión</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, tercera inversión</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n octava</numerusform>
            <numerusform>%n octavas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 más una octava</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 más %n octava</numerusform>
            <numerusform>%1 más %n octavas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>No se puede mostrar el archivo de ayuda %1: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>no es una colección de ayuda.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>no se pudo hacer una copia en %1.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>falta su parte %1 o está dañada.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ese archivo no existe.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>no se puede leer.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>No se puede mostrar el contenido de la Ayuda. No hay ninguna Ayuda asociada a este proyecto.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>clave de sol</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>clave de fa</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Clave de sol: el do central en una línea adicional debajo</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Clave de fa: el do central en una línea adicional encima</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>una octava por encima</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>una octava por debajo</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>dos octavas por encima</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>dos octavas por debajo</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>tres octavas por encima</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>tres octavas por debajo</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Encima del pentagrama: la nota suena más aguda de lo escrito</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Debajo del pentagrama: la nota suena más grave de lo escrito</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Nivel 2: los do una octava por encima y por debajo</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Nivel 1: el do central, el sol y el fa de las claves</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Ayuda de Solvario</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Escribe una palabra clave</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Buscar palabra clave</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>No se puede mostrar el archivo de ayuda %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Otro programa está usando tu historial de práctica (%1).</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>El disco que contiene tu historial de práctica (%1) está lleno.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>No se pudo leer tu historial de práctica (%1): está dañado o no es un historial de práctica, y tampoco se pudo apartar.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Tu historial de práctica (%1) lo escribió una versión más reciente de Solvario; se deja como está.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>No se puede escribir en tu historial de práctica (%1)%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>No se puede abrir tu historial de práctica (%1)%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Donde debería estar tu historial de práctica (%1) hay una carpeta.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Tu historial de práctica (%1) es un enlace a %2, que no es un archivo.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Donde debería estar tu historial de práctica (%1) hay un dispositivo u otro archivo especial, no un archivo normal.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>No se pudo usar tu historial de práctica (%1)%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>Las respuestas de esta sesión no se guardarán.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Tu historial de práctica estaba dañado y se ha apartado como %1. Con esta sesión empieza uno nuevo.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Otro programa está usando tu historial de práctica.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>El disco que contiene tu historial de práctica está lleno.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>No se puede escribir en tu historial de práctica%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>No se pudo escribir en tu historial de práctica%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Tu historial de práctica (%1) resultó estar dañado mientras se escribía.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n respuesta de práctica espera a guardarse: otro programa está usando el historial.</numerusform>
            <numerusform>%n respuestas de práctica esperan a guardarse: otro programa está usando el historial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n respuesta de práctica espera a guardarse: el disco está lleno.</numerusform>
            <numerusform>%n respuestas de práctica esperan a guardarse: el disco está lleno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n respuesta de práctica espera a guardarse: el historial es de solo lectura.</numerusform>
            <numerusform>%n respuestas de práctica esperan a guardarse: el historial es de solo lectura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n respuesta de práctica espera a guardarse: el historial no se puede usar.</numerusform>
            <numerusform>%n respuestas de práctica esperan a guardarse: el historial no se puede usar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n respuesta aún no se ha guardado; Solvario lo sigue intentando mientras esté abierto.</numerusform>
            <numerusform>%n respuestas aún no se han guardado; Solvario lo sigue intentando mientras esté abierto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n respuesta de esta sesión no se ha guardado, y las siguientes tampoco se guardarán.</numerusform>
            <numerusform>%n respuestas de esta sesión no se han guardado, y las siguientes tampoco se guardarán.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>contiene tablas de otro programa</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Sin sonido: no hay ninguna soundfont utilizable. Instala timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Sin sonido: falta el módulo de sonido. Vuelve a instalar Solvario.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Sin sonido: no hay servidor de audio. Inicia PulseAudio o PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Sin entrada MIDI: falta el módulo MIDI. Vuelve a instalar Solvario.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Sin entrada MIDI: no hay sistema MIDI. Carga snd-seq o inicia JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>El sonido aún se está cargando.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>No se encuentra la soundfont %1; elige otra en Configuración.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 no es una soundfont utilizable; elige otra en Configuración.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>pedal de resonancia pisado; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Do central marcado; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Teclado del piano</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>No se pudo conectar el teclado MIDI %1 (%2); se volverá a intentar.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Sin entrada MIDI: no se pudo cargar el módulo MIDI (%1). Vuelve a instalar Solvario con su módulo MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Sin entrada MIDI: no se está ejecutando ni el secuenciador ALSA ni JACK (%1). Carga el módulo del núcleo snd-seq o inicia JACK para tocar con un teclado MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Sin entrada MIDI: el servidor JACK se ha detenido. Vuelve a iniciarlo para tocar desde un teclado MIDI.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>No se pudo conectar la fuente MIDI %1 (%2); se volverá a intentar.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n fragmento MIDI llegó más deprisa de lo que se podía leer y se perdió.</numerusform>
            <numerusform>%n fragmentos MIDI llegaron más deprisa de lo que se podían leer y se perdieron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Sostenido</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Sostenido: luego la letra (tecla # o +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bemol</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Bemol: luego la letra (tecla -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (tecla %2 o %3)</translation>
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
        <translation>Elegir notas</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Haz clic en un lugar de los pentagramas, o en una tecla, para elegir su nota; vuelve a hacer clic para quitarla.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Notas elegidas en los pentagramas</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Notas elegidas en las teclas</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Notas elegidas</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Aún no has elegido ninguna nota.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Elegidas: %1.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Octava %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Nota: %1 (Octava %2)</translation>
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
        <translation>Objetivo alcanzado: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Objetivo no alcanzado esta vez: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>¡Nivel %1 dominado! La próxima ronda trae el nivel %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Practicando: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Practicando intervalos: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Practicando acordes: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Dónde estás</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Respuestas no guardadas</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Opciones pendientes</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Tus nuevas opciones se aplicarán en la próxima ronda.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>Empezarla &amp;ya</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Termina aquí esta ronda, con sus respuestas guardadas, y empieza otra con las nuevas opciones</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Clave de sol y de fa</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, sostenidos</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, bemoles</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, sostenidos y bemoles</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, clave de sol de %1 a %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, clave de fa de %1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>el do central, el %1 de la clave de sol y el %2 de la clave de fa</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>los do una octava por encima y por debajo, %1 y %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>las notas junto al do central, al %1 y al %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>las notas junto al %1 y al %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>cada línea y cada espacio de ambos pentagramas</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>una línea adicional por encima y por debajo</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>dos líneas adicionales</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>sostenidos</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bemoles</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>tres líneas adicionales</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>cuatro líneas adicionales: todo el sistema de piano</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Nivel %1 de %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Siguiente: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>Este es el último nivel.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Nivel %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, sin líneas adicionales</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Notas guía</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>Do central y notas vecinas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Recorrido, nivel a nivel</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Un rango en cada pentagrama</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Notas elegidas</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Notas guía: los do, el sol y el fa de las claves</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Líneas adicionales</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1&#xa0;% de aciertos</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 notas por minuto</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1&#xa0;% de aciertos</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (objetivo: %1)</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (clave de sol)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (clave de fa)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n nota dominada de %1.</numerusform>
            <numerusform>%n notas dominadas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, hasta %n línea adicional</numerusform>
            <numerusform>, hasta %n líneas adicionales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n nota elegida</numerusform>
            <numerusform>%n notas elegidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Hasta %n línea adicional</numerusform>
            <numerusform>Hasta %n líneas adicionales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n nota por minuto</numerusform>
            <numerusform>%n notas por minuto</numerusform>
        </translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, en la tonalidad y contra ella con becuadros y sostenidos</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, en la tonalidad y contra ella con becuadros y bemoles</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, en la tonalidad y contra ella con becuadros, sostenidos y bemoles</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, en la tonalidad</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (%2 a %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>intervalos armónicos de segunda a quinta</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>intervalos melódicos, ascendentes y descendentes, de segunda a quinta</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>intervalos armónicos de sexta a octava</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>intervalos melódicos, ascendentes y descendentes, de sexta a octava</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>tríadas mayores y menores en estado fundamental</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>tríadas disminuidas y aumentadas</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>inversiones de las tríadas</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>acordes de séptima en estado fundamental</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>inversiones de los acordes de séptima</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n intervalo dominado de %1.</numerusform>
            <numerusform>%n intervalos dominados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n acorde dominado de %1.</numerusform>
            <numerusform>%n acordes dominados de %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>&amp;Ejercicio</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>P&amp;rogreso</translation>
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
        <translation>hoy</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Ninguna nota encontrada en el último día</numerusform>
            <numerusform>Ninguna nota encontrada en los últimos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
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
        <translation>Respuestas mostradas</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>&amp;Mostrar respuestas:</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>&amp;Correcta a la primera</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>&amp;Tiempo para encontrarla</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Progreso por tecla</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Progreso por lugar en el pentagrama</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Notas encontradas por minuto, día a día</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Todas las respuestas</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Verde: encontrada en menos de un segundo; ámbar: tres; rojo: cinco o más. Las teclas y notas sin color no tienen respuestas aquí.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Verde: siempre correcta a la primera; ámbar: la mitad de las veces; rojo: nunca. Las teclas y notas sin color no tienen respuestas aquí.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Aún no hay respuestas aquí.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Más débiles: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Errores más frecuentes: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>El recorrido, por niveles: %1.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Respuestas al nombrar la nota.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Respuestas al buscar la tecla.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Respuestas al buscar la tecla de una nota oída.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Correctas a la primera: %1 de %n nota preguntada (%2).</numerusform>
            <numerusform>Correctas a la primera: %1 de %n notas preguntadas (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>nombraste %1 en vez de %2 (una vez)</numerusform>
            <numerusform>nombraste %1 en vez de %2 (%n veces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>tocaste %1 en vez de %2 (una vez)</numerusform>
            <numerusform>tocaste %1 en vez de %2 (%n veces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n respuesta de esta sesión no se ha guardado y no se cuenta aquí.</numerusform>
            <numerusform>%n respuestas de esta sesión no se han guardado y no se cuentan aquí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>Nivel %1: %n nota dominada de %2</numerusform>
            <numerusform>Nivel %1: %n notas dominadas de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>Las notas elegidas, último día</numerusform>
            <numerusform>Las notas elegidas, últimos %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundas</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Terceras</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Cuartas</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Tritonos</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Quintas</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Sextas</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Séptimas</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octavas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 a la primera (%n preguntado)</numerusform>
            <numerusform>%1: %2 a la primera (%n preguntados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Intervalos: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Tríadas mayores</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Tríadas menores</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Tríadas disminuidas</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Tríadas aumentadas</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Acordes de séptima de dominante</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Acordes de séptima mayor</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Acordes de séptima menor</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Acordes semidisminuidos</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Acordes de séptima disminuida</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Acordes: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>Nivel %1: %n intervalo dominado de %2</numerusform>
            <numerusform>Nivel %1: %n intervalos dominados de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>Nivel %1: %n acorde dominado de %2</numerusform>
            <numerusform>Nivel %1: %n acordes dominados de %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>it grants no real-time priority</source>
        <translation>no concede prioridad de tiempo real</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>no se pudo fijar el límite de tiempo que exige (%1 µs)</translation>
    </message>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>con prioridad normal (el núcleo denegó la prioridad de tiempo real: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>con prioridad de tiempo real %1 de RealtimeKit</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Se ha producido el error &apos;%1&apos; en tiempo de ejecución:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Argumento o llamada a procedimiento no válida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>El objeto no admite esta propiedad o método</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fuera de los límites</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o el objeto</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Configuración no guardada: el archivo de configuración es de solo lectura. Hazlo escribible.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Configuración no guardada: hay otra cosa en el lugar del archivo de configuración. Quítala de ahí.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Configuración no guardada: no se puede escribir en la carpeta de configuración. Hazla escribible.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Configuración no guardada: no se puede escribir el archivo de configuración. Revisa el disco.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. Lo que cambies sigue en uso y se guarda en cuanto se pueda escribir el archivo: en tu próximo cambio o al cerrarse %3.</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Sin sonido: no se pudo cargar el módulo de sonido (%1). Vuelve a instalar Solvario con su módulo de sonido.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Sin sonido: no hay ninguna soundfont en %1. Instala el paquete timgm6mb-soundfont o asigna a SOLVARIO_SOUNDFONT un archivo .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Sin sonido: %1 no es una soundfont utilizable (%2). Instala el paquete timgm6mb-soundfont o asigna a SOLVARIO_SOUNDFONT un archivo .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Sin sonido: la salida de audio ha desaparecido (%1).</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Sin sonido: no hay salida de audio (%1). Inicia PulseAudio o PipeWire, o conecta un dispositivo de sonido; el sonido volverá por sí solo.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>El sonido suena ahora %1.</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Pentagrama en clave de sol</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Pentagrama en clave de fa</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Ninguna nota</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>fuera de rango</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>quinta</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>en la %1 línea</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>en el %1 espacio</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>justo encima del pentagrama</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>justo debajo del pentagrama</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>en la %1 línea adicional por encima del pentagrama</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>en la %1 línea adicional por debajo del pentagrama</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>por encima de la %1 línea adicional por encima del pentagrama</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>por debajo de la %1 línea adicional por debajo del pentagrama</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, suena una octava por encima</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, suena una octava por debajo</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, suena dos octavas por encima</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, suena dos octavas por debajo</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, suena tres octavas por encima</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, suena tres octavas por debajo</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, fuera de rango (demasiado aguda)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, fuera de rango (demasiado grave)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>No se muestra ninguna nota</translation>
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
        <translation>Escribir las teclas negras como &amp;sostenidos</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Escribir las teclas negras como &amp;bemoles</translation>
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
        <translation>No se puede mostrar la ayuda: falta el visor de ayuda %1. Vuelve a instalar Solvario para recuperarlo.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>No se puede mostrar la ayuda: no se pudo iniciar el visor de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Toca el teclado del piano con el ratón.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Icono de la aplicación</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licencia: GNU GPL, versión 3 o posterior</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Nota y octava</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>Nota MIDI</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>Número de nota MIDI</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nombre de la nota</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Piano de cola</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>Intervalo o acorde pulsado</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>&amp;Tocar el piano desde estas fuentes MIDI:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>Fuentes MIDI</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Un teclado MIDI: conectado salvo que lo desmarque.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>La salida MIDI de otro programa u otra fuente.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Ahora sin conectar (%1); se volverá a intentar cuando aparezca.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Este piano no tiene entrada MIDI.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>Buscando fuentes MIDI…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>No hay ninguna fuente MIDI. Conecta un teclado MIDI o inicia un programa que envíe MIDI: aparecerá aquí en cuanto esté.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Una fuente marcada aquí entra por un puerto propio; una conectada en otro lugar, en un patchbay, entra por %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Entra por %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>La práctica no está disponible: no se pudo cargar su parte de Solvario (solvario-practice).

%1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Inglés: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Alemán: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Francés: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Italiano: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Español: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Portugués: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Nombres de las notas:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>Numeración de las &amp;octavas:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>Mostrar el «%1 central» en el teclado.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Como se enseña: el do central es %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Científica: el do central es %1</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>&amp;Entrada MIDI…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Elige los teclados MIDI y los programas que tocan el piano</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Nombres en &amp;todas las teclas</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Escribe su nombre en cada tecla del piano, no solo en las teclas Do</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>&amp;Soundfont:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>E&amp;legir…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Elige un archivo de soundfont para el piano</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Estándar: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT decide la soundfont: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 no existe; la soundfont sigue como estaba.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 no es una soundfont (.sf2 o .sf3); la soundfont sigue como estaba.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Elegir una soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Científica: igual, el do central es %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Neerlandés: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Ruso: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Japonés: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Toca el teclado del piano con el ratón: Solvario nombra cada nota que tocas y la escribe en los pentagramas de clave de sol y de fa.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Muestra una colección de ayuda de Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Abrir el índice de palabras clave, filtrado por &lt;palabra&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>palabra</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>La colección de ayuda.</translation>
    </message>
</context>
</TS>
