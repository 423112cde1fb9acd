<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 ne peut pas ouvrir sa fenêtre&#xa0;: aucun écran n&apos;a été trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies).
Lancez %1 depuis une session de bureau, ou choisissez une plateforme Qt avec QT_QPA_PLATFORM.</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être affiché&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>ce n&apos;est pas une collection d&apos;aide.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>aucune copie n&apos;a pu être faite dans %1.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>sa partie %1 est absente ou endommagée.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>il ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d&apos;afficher le sommaire de l&apos;aide. Aucune aide n&apos;est associée à ce projet.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>clé de sol</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>clé de fa</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Clé de sol&#xa0;: le do central sur une ligne supplémentaire en dessous</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Clé de fa&#xa0;: le do central sur une ligne supplémentaire au-dessus</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>une octave plus haut</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>une octave plus bas</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>deux octaves plus haut</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>deux octaves plus bas</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>trois octaves plus haut</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>trois octaves plus bas</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Au-dessus de la portée&#xa0;: la note sonne plus haut qu&apos;écrite</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Au-dessous de la portée&#xa0;: la note sonne plus bas qu&apos;écrite</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Aide de Solvario</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Tapez un mot-clé</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Chercher un mot-clé</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être affiché&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>pédale forte enfoncée&#xa0;; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Do central marqué&#xa0;; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Clavier du piano</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>Le clavier MIDI %1 n&apos;a pas pu être connecté (%2)&#xa0;; nouvel essai en cours.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Pas d&apos;entrée MIDI&#xa0;: le module MIDI n&apos;a pas pu être chargé (%1). Réinstallez Solvario avec son module MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Pas d&apos;entrée MIDI&#xa0;: ni le séquenceur ALSA ni JACK ne sont lancés (%1). Chargez le module noyau snd-seq ou démarrez JACK pour jouer depuis un clavier MIDI.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Octave %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Note&#xa0;: %1 (Octave %2)</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>Note MIDI&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erreur d&apos;exécution &apos;%1&apos;&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Argument ou appel de procédure incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété incorrecte</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Cet objet ne gère pas cette propriété ou cette méthode</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index hors limites</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Son coupé&#xa0;: le module de son n&apos;a pas pu être chargé (%1). Réinstallez Solvario avec son module de son.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Son coupé&#xa0;: aucune banque de sons (soundfont) à l&apos;emplacement %1. Installez le paquet timgm6mb-soundfont ou donnez à SOLVARIO_SOUNDFONT le chemin d&apos;un fichier .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Son coupé&#xa0;: %1 n&apos;est pas une banque de sons utilisable (%2). Installez le paquet timgm6mb-soundfont ou donnez à SOLVARIO_SOUNDFONT le chemin d&apos;un fichier .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device, and restart Solvario.</source>
        <translation>Son coupé&#xa0;: aucune sortie audio (%1). Démarrez PulseAudio ou PipeWire, ou branchez un périphérique audio, puis relancez Solvario.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Son coupé&#xa0;: la sortie audio a disparu (%1).</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Portée en clé de sol</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Portée en clé de fa</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>hors de portée</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>sur la %1 ligne</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>dans le %1 interligne</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>juste au-dessus de la portée</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>juste au-dessous de la portée</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>sur la %1 ligne supplémentaire au-dessus de la portée</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>sur la %1 ligne supplémentaire au-dessous de la portée</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>au-dessus de la %1 ligne supplémentaire au-dessus de la portée</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>au-dessous de la %1 ligne supplémentaire au-dessous de la portée</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, sonne une octave plus haut</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, sonne une octave plus bas</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, sonne deux octaves plus haut</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, sonne deux octaves plus bas</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, sonne trois octaves plus haut</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, sonne trois octaves plus bas</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, hors de portée (trop aiguë)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, hors de portée (trop grave)</translation>
    </message>
</context>
<context>
    <name>StaffSpelling</name>
    <message>
        <source>Write black keys as &amp;sharps</source>
        <translation>Écrire les touches noires en &amp;dièses</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Écrire les touches noires en &amp;bémols</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>Help cannot be shown: the help viewer %1 is missing. Reinstall Solvario to bring it back.</source>
        <translation>Impossible d&apos;afficher l&apos;aide&#xa0;: le visualiseur d&apos;aide %1 est absent. Réinstallez Solvario pour le rétablir.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>Impossible d&apos;afficher l&apos;aide&#xa0;: le visualiseur d&apos;aide %1 n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Jouez du piano avec la souris.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Icône de l&apos;application</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Exercice</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Note et octave</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>Note MIDI</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>Numéro de note MIDI</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nom de la note</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Piano à queue</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Anglais&#xa0;: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Allemand&#xa0;: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Français&#xa0;: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Italien&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Espagnol&#xa0;: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Portugais&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Noms des notes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>Numérotation des &amp;octaves&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>Marquer le «&#xa0;%1 central&#xa0;» sur le clavier.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Comme enseigné&#xa0;: le do central est %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Scientifique&#xa0;: le do central est %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Jouez du piano avec la souris&#xa0;: Solvario nomme chaque note jouée et l&apos;écrit sur les portées en clé de sol et en clé de fa.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Affiche une collection d&apos;aide de Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Ouvrir l&apos;index des mots-clés, filtré par &lt;mot-clé&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>mot-clé</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>La collection d&apos;aide.</translation>
    </message>
</context>
</TS>
