<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 no puede abrir su ventana: no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas).
Inicie %1 desde una sesión de escritorio o elija una plataforma de Qt con QT_QPA_PLATFORM.</translation>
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
        <translation>Escriba una palabra clave</translation>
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
        <translation>Sin entrada MIDI: no se pudo cargar el módulo MIDI (%1). Vuelva a instalar Solvario con su módulo MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Sin entrada MIDI: no se está ejecutando ni el secuenciador ALSA ni JACK (%1). Cargue el módulo del núcleo snd-seq o inicie JACK para tocar con un teclado MIDI.</translation>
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
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Sin sonido: no se pudo cargar el módulo de sonido (%1). Vuelva a instalar Solvario con su módulo de sonido.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Sin sonido: no hay ninguna soundfont en %1. Instale el paquete timgm6mb-soundfont o asigne a SOLVARIO_SOUNDFONT un archivo .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Sin sonido: %1 no es una soundfont utilizable (%2). Instale el paquete timgm6mb-soundfont o asigne a SOLVARIO_SOUNDFONT un archivo .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device, and restart Solvario.</source>
        <translation>Sin sonido: no hay salida de audio (%1). Inicie PulseAudio o PipeWire, o conecte un dispositivo de sonido, y vuelva a iniciar Solvario.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Sin sonido: la salida de audio ha desaparecido (%1).</translation>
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
    <name>WinHelp</name>
    <message>
        <source>Help cannot be shown: the help viewer %1 is missing. Reinstall Solvario to bring it back.</source>
        <translation>No se puede mostrar la ayuda: falta el visor de ayuda %1. Vuelva a instalar Solvario para recuperarlo.</translation>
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
