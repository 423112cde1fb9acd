<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario se fermera dès qu’elles seront enregistrées. Si vous quittez maintenant, elles seront perdues.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Quitter et les perdre</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Travailler&#xa0;:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Travailler</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>&amp;Portées&#xa0;:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Portées</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>&amp;Lignes supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Jusqu&apos;à 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Jusqu&apos;à 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Jusqu&apos;à 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Jusqu&apos;à 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Lignes supplémentaires</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>&amp;Altérations&#xa0;:</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Dièses</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bémols</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Dièses et bémols</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Altérations</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>&amp;Choisir les notes...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Choisir les notes à travailler sur une grande portée ou sur le clavier</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>Lon&amp;gueur de série&#xa0;:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Longueur de série</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Niveau &amp;précédent</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>Niveau &amp;suivant</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>Le niveau suivant, avant de maîtriser celui-ci</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1, de</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1, à</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Clé de &amp;sol, de&#xa0;:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>Clé de &amp;fa, de&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>As&amp;k to:</source>
        <translation>&amp;Question&#xa0;:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Trouver la touche</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Nommer la note</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Arm&amp;ure&#xa0;:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Une note</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>Nom&amp;bre de notes&#xa0;:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Notes à la suite</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Écouter la note</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Écoute des notes</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Écouter la note n&apos;est pas proposé. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n dièse</numerusform>
            <numerusform>%n dièses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n bémol</numerusform>
            <numerusform>%n bémols</numerusform>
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
            <numerusform>%n note à la suite</numerusform>
            <numerusform>%n notes à la suite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n note choisie</numerusform>
            <numerusform>%n notes choisies</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>T&amp;hème&#xa0;:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Intervalles, harmoniques</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Intervalles, mélodiques ascendants</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Intervalles, mélodiques descendants</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Intervalles, tous</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Notes ou intervalles</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Accords de trois sons</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Accords de septième</translation>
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
        <translation>Quinte diminuée</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Quinte augmentée</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Septième semi-diminuée</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>État fondamental</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Premier renversement</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Deuxième renversement</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Troisième renversement</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (touche %2)</translation>
    </message>
</context>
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
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Temps et rythme</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Note à trouver</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Touches d&apos;ordinateur</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Série terminée</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Notes manquées</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Encore</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Les mêmes notes encore une fois, dans un autre ordre</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>&amp;Nouvelle série</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>De nouvelles notes, plus souvent celles qui vous donnent du mal</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Trouvez cette note sur le piano.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Juste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Trouvée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Pas celle-là&#xa0;: vous avez joué %1. La touche à jouer est marquée sur le piano.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Pas celle-là&#xa0;: vous avez joué %1. Réessayez.</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Aucune note manquée. Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Manquées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Ces choix ne donnent aucune note à travailler&#xa0;: choisissez des notes, ou faites d&apos;autres choix.</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>Les touches d&apos;ordinateur jouent de %1 à %2&#xa0;; Page précédente et Page suivante les décalent.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Nommez cette note.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Pas celle-là&#xa0;: vous avez nommé %1. Sa touche est marquée sur le piano.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Pas celle-là&#xa0;: vous avez nommé %1. Réessayez.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Écouter à &amp;nouveau</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Écouter la note encore une fois (Entrée)</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Une note à écouter</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Trouvez sur le piano la note que vous entendez.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Lecture de votre historique d&apos;exercice...</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n bonne réponse sur %1, temps médian par note %2 s</numerusform>
            <numerusform>%n bonnes réponses sur %1, temps médian par note %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n bonne réponse sur %1</numerusform>
            <numerusform>%n bonnes réponses sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Série terminée&#xa0;: %n bonne réponse sur %1, temps médian par note %2 s.</numerusform>
            <numerusform>Série terminée&#xa0;: %n bonnes réponses sur %1, temps médian par note %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Donner les touches cliquées comme réponse (Entrée)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Un intervalle à écouter</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Nommez l’intervalle que vous entendez.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Nommez cet intervalle.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Jouez ces notes sur le piano, l’une après l’autre. À la souris, cliquez-les dans l’ordre, puis Valider (Entrée).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Jouez ces notes ensemble sur le piano. À la souris, cliquez chacune, puis Valider (Entrée).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Cliquées&#xa0;: %1. Valider (Entrée) quand c’est tout.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Jouez sur le piano l’accord que vous entendez. À la souris, cliquez chaque note, puis Valider (Entrée).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Nommez cet accord.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Pas cet accord. Réessayez.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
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
        <translation>%1 diminué</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 augmenté</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, premier renversement</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, deuxième renversement</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, troisième renversement</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n octave</numerusform>
            <numerusform>%n octaves</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 plus une octave</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 plus %n octave</numerusform>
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
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Niveau 2&#xa0;: les do une octave au-dessus et au-dessous</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Niveau 1&#xa0;: le do central, le sol et le fa des clés</translation>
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
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Votre historique d&apos;exercice (%1) est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>Le disque qui contient votre historique d&apos;exercice (%1) est plein.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Votre historique d&apos;exercice (%1) n&apos;a pas pu être lu&#xa0;: il est endommagé ou n&apos;est pas un historique d&apos;exercice, et il n&apos;a pas pu non plus être mis de côté.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Votre historique d&apos;exercice (%1) a été écrit par une version plus récente de Solvario&#xa0;; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Votre historique d&apos;exercice (%1) ne peut pas être écrit%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Votre historique d&apos;exercice (%1) ne peut pas être ouvert%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>À la place de votre historique d&apos;exercice (%1) se trouve un dossier.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Votre historique d&apos;exercice (%1) est un lien vers %2, qui n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>À la place de votre historique d&apos;exercice (%1) se trouve un périphérique ou un autre fichier spécial, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Le pilote SQLite de Qt (paquet Debian libqt6sql6-sqlite) est absent.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Votre historique d&apos;exercice (%1) n&apos;a pas pu être utilisé%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>Les réponses de cette séance ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Votre historique d&apos;exercice était endommagé et a été mis de côté sous le nom %1. Un nouvel historique commence avec cette séance.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Votre historique d&apos;exercice est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>Le disque qui contient votre historique d&apos;exercice est plein.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Votre historique d&apos;exercice ne peut pas être écrit%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Votre historique d&apos;exercice n&apos;a pas pu être écrit%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Votre historique d&apos;exercice (%1) s&apos;est révélé endommagé pendant son écriture.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n réponse d’exercice attend d’être enregistrée : un autre programme utilise l’historique.</numerusform>
            <numerusform>%n réponses d’exercice attendent d’être enregistrées : un autre programme utilise l’historique.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n réponse d’exercice attend d’être enregistrée : le disque est plein.</numerusform>
            <numerusform>%n réponses d’exercice attendent d’être enregistrées : le disque est plein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n réponse d’exercice attend d’être enregistrée : l’historique est en lecture seule.</numerusform>
            <numerusform>%n réponses d’exercice attendent d’être enregistrées : l’historique est en lecture seule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n réponse d’exercice attend d’être enregistrée : l’historique est inutilisable.</numerusform>
            <numerusform>%n réponses d’exercice attendent d’être enregistrées : l’historique est inutilisable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n réponse n&apos;est pas encore conservée&#xa0;; Solvario réessaie tant qu&apos;il est ouvert.</numerusform>
            <numerusform>%n réponses ne sont pas encore conservées&#xa0;; Solvario réessaie tant qu&apos;il est ouvert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n réponse de cette séance n&apos;est pas conservée, et les suivantes ne le seront pas non plus.</numerusform>
            <numerusform>%n réponses de cette séance ne sont pas conservées, et les suivantes ne le seront pas non plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>il contient les tables d&apos;un autre programme</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Son coupé&#xa0;: aucune banque de sons utilisable. Installez timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Son coupé&#xa0;: le module de son manque. Réinstallez Solvario.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Son coupé&#xa0;: aucun serveur audio. Démarrez PulseAudio ou PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Pas d&apos;entrée MIDI&#xa0;: le module MIDI manque. Réinstallez Solvario.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Pas d&apos;entrée MIDI&#xa0;: aucun système MIDI. Chargez snd-seq ou démarrez JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>Le son est encore en cours de chargement.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Banque de sons %1 introuvable&#xa0;; choisissez-en une autre dans les Paramètres.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 n’est pas une banque de sons utilisable&#xa0;; choisissez-en une autre dans les Paramètres.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (touche %2)</translation>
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
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Pas d&apos;entrée MIDI&#xa0;: le serveur JACK s&apos;est arrêté. Relancez-le pour jouer depuis un clavier MIDI.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>La source MIDI %1 n&apos;a pas pu être connectée (%2)&#xa0;; nouvel essai en cours.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n fragment MIDI est arrivé plus vite qu&apos;il ne pouvait être lu et s&apos;est perdu.</numerusform>
            <numerusform>%n fragments MIDI sont arrivés plus vite qu&apos;ils ne pouvaient être lus et se sont perdus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Dièse&#xa0;: puis la lettre (touche # ou +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bémol</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Bémol&#xa0;: puis la lettre (touche -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (touche %2 ou %3)</translation>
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
        <translation>Choisir les notes</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Cliquez sur une place des portées, ou sur une touche, pour choisir sa note&#xa0;; cliquez une seconde fois pour la retirer.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Notes choisies sur les portées</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Notes choisies sur le clavier</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Notes choisies</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Pas encore de note choisie.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Choisies&#xa0;: %1.</translation>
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
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>Objectif atteint&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Objectif non atteint cette fois&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Niveau %1 maîtrisé&#xa0;! La prochaine série passe au niveau %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Vous travaillez&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Vous travaillez les intervalles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Vous travaillez les accords&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Où vous en êtes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Réponses non conservées</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Choix en attente</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Vos nouveaux choix s&apos;appliquent à la prochaine série.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>&amp;Démarrer maintenant</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Terminer cette série ici, en gardant ses réponses, et en commencer une avec les nouveaux choix</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>clé de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>clé de fa</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>clés de sol et de fa</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, dièses</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, bémols</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, dièses et bémols</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, clé de sol de %1 à %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, clé de fa de %1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>le do central, le %1 de la clé de sol et le %2 de la clé de fa</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>les do une octave au-dessus et au-dessous, %1 et %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>les notes voisines du do central, du %1 et du %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>les notes voisines du %1 et du %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>toutes les lignes et tous les interlignes des deux portées</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>une ligne supplémentaire au-dessus et au-dessous</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>deux lignes supplémentaires</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>les dièses</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>les bémols</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>trois lignes supplémentaires</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>quatre lignes supplémentaires&#xa0;: toute la grande portée</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Niveau %1 sur %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Ensuite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>C&apos;est le dernier niveau.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Niveau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, sans lignes supplémentaires</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>Do central et ses voisines</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Interlignes</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Parcours, niveau par niveau</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Une plage par portée</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Notes choisies</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Repères&#xa0;: do, sol et fa des clés</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Lignes supplémentaires</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1&#x202f;% justes</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 notes par minute</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1&#x202f;% justes</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (objectif&#xa0;: %1)</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (clé de sol)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (clé de fa)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n note maîtrisée sur %1.</numerusform>
            <numerusform>%n notes maîtrisées sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, jusqu&apos;à %n ligne supplémentaire</numerusform>
            <numerusform>, jusqu&apos;à %n lignes supplémentaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n note choisie</numerusform>
            <numerusform>%n notes choisies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Jusqu&apos;à %n ligne supplémentaire</numerusform>
            <numerusform>Jusqu&apos;à %n lignes supplémentaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n note par minute</numerusform>
            <numerusform>%n notes par minute</numerusform>
        </translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, dans la tonalité, et contre elle avec bécarres et dièses</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, dans la tonalité, et contre elle avec bécarres et bémols</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, dans la tonalité, et contre elle avec bécarres, dièses et bémols</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, dans la tonalité</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (%2 à %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>les intervalles harmoniques, de la seconde à la quinte</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>les intervalles mélodiques, ascendants et descendants, de la seconde à la quinte</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>les intervalles harmoniques, de la sixte à l&apos;octave</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>les intervalles mélodiques, ascendants et descendants, de la sixte à l&apos;octave</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>les accords parfaits majeurs et mineurs à l&apos;état fondamental</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>les accords de quinte diminuée et de quinte augmentée</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>les renversements des accords de trois sons</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>les accords de septième à l&apos;état fondamental</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>les renversements des accords de septième</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n intervalle maîtrisé sur %1.</numerusform>
            <numerusform>%n intervalles maîtrisés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n accord maîtrisé sur %1.</numerusform>
            <numerusform>%n accords maîtrisés sur %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>E&amp;xercice</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>P&amp;rogrès</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Aucune note trouvée ce dernier jour</numerusform>
            <numerusform>Aucune note trouvée ces %n derniers jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Answers shown</source>
        <translation>Réponses affichées</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>Aff&amp;icher les réponses&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>&amp;Juste du premier coup</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>Te&amp;mps pour trouver</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Progrès par touche</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Progrès par place sur la portée</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Notes trouvées par minute, jour après jour</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Toutes les réponses</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Vert&#xa0;: trouvée en une seconde&#xa0;; orange&#xa0;: en trois&#xa0;; rouge&#xa0;: en cinq ou plus. Les touches et notes sans couleur n&apos;ont pas de réponses ici.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Vert&#xa0;: toujours juste du premier coup&#xa0;; orange&#xa0;: une fois sur deux&#xa0;; rouge&#xa0;: jamais. Les touches et notes sans couleur n&apos;ont pas de réponses ici.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Pas encore de réponses ici.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Les plus faibles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Le plus souvent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>Le parcours, par niveau&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Réponses en nommant la note.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Réponses en trouvant la touche.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Réponses en trouvant la touche d&apos;une note entendue.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Justes du premier coup&#xa0;: %1 sur %n note demandée (%2).</numerusform>
            <numerusform>Justes du premier coup&#xa0;: %1 sur %n notes demandées (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%1 nommé au lieu de %2 (une fois)</numerusform>
            <numerusform>%1 nommé au lieu de %2 (%n fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%1 joué au lieu de %2 (une fois)</numerusform>
            <numerusform>%1 joué au lieu de %2 (%n fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n réponse de cette séance n&apos;est pas conservée, ni comptée ici.</numerusform>
            <numerusform>%n réponses de cette séance ne sont pas conservées, ni comptées ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n note maîtrisée sur %2</numerusform>
            <numerusform>Niveau %1&#xa0;: %n notes maîtrisées sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>Les notes choisies, dernier jour</numerusform>
            <numerusform>Les notes choisies, %n derniers jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tierces</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Quartes</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Tritons</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Quintes</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Sixtes</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octaves</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1&#xa0;: %2 du premier coup (%n demandée)</numerusform>
            <numerusform>%1&#xa0;: %2 du premier coup (%n demandées)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Intervalles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Accords parfaits majeurs</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Accords parfaits mineurs</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Accords de quinte diminuée</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Accords de quinte augmentée</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Accords de septième de dominante</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Accords de septième majeure</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Accords de septième mineure</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Accords de septième semi-diminuée</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Accords de septième diminuée</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Accords&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n intervalle maîtrisé sur %2</numerusform>
            <numerusform>Niveau %1&#xa0;: %n intervalles maîtrisés sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>Niveau %1&#xa0;: %n accord maîtrisé sur %2</numerusform>
            <numerusform>Niveau %1&#xa0;: %n accords maîtrisés sur %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>it grants no real-time priority</source>
        <translation>il n&apos;accorde aucune priorité temps réel</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>la limite de temps qu&apos;il exige (%1 µs) n&apos;a pas pu être fixée</translation>
    </message>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>en priorité normale (le noyau a refusé la priorité temps réel&#xa0;: %1&#xa0;; RealtimeKit&#xa0;: %2)</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>en priorité temps réel %1 accordée par RealtimeKit</translation>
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
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Paramètres non enregistrés&#xa0;: le fichier des paramètres est en lecture seule. Rendez-le modifiable.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Paramètres non enregistrés&#xa0;: autre chose occupe la place du fichier des paramètres. Déplacez-le.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Paramètres non enregistrés&#xa0;: le dossier des paramètres n&apos;est pas modifiable. Rendez-le modifiable.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Paramètres non enregistrés&#xa0;: le fichier des paramètres ne peut pas être écrit. Vérifiez le disque.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1&#xa0;: %2. Ce que vous changez reste en usage et sera enregistré dès que le fichier pourra être écrit&#xa0;: à votre prochain changement, ou à la fermeture de %3.</translation>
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
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Son coupé&#xa0;: la sortie audio a disparu (%1).</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Son coupé&#xa0;: aucune sortie audio (%1). Démarrez PulseAudio ou PipeWire, ou branchez un périphérique audio&#xa0;; le son reviendra de lui-même.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>Le son joue désormais %1.</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Aucune note affichée</translation>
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
        <translation>Écrire les touches noires en &amp;dièses</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Écrire les touches noires en &amp;bémols</translation>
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
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licence&#xa0;: GNU GPL, version 3 ou ultérieure</translation>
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
    <message>
        <source>Interval or chord held</source>
        <translation>Intervalle ou accord tenu</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>&amp;Jouer du piano depuis ces sources MIDI&#xa0;:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>Sources MIDI</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Un clavier MIDI&#xa0;: connecté tant que vous ne le décochez pas.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>La sortie MIDI d&apos;un autre programme, ou une autre source.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Non connectée pour l&apos;instant (%1)&#xa0;; nouvel essai dès qu&apos;elle apparaît.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Ce piano n&apos;a pas d&apos;entrée MIDI.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>Recherche des sources MIDI…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Aucune source MIDI. Branchez un clavier MIDI ou lancez un programme qui envoie du MIDI&#xa0;: il apparaîtra ici dès qu&apos;il sera là.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Une source cochée ici arrive par un port à elle&#xa0;; une source connectée ailleurs, dans une baie de brassage, arrive par %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Arrive par %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>L&apos;exercice n&apos;est pas disponible&#xa0;: sa partie de Solvario (solvario-practice) n&apos;a pas pu être chargée.

%1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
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
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>&amp;Entrée MIDI…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Choisit les claviers MIDI et les programmes qui jouent du piano</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Noms sur &amp;toutes les touches</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Écrit son nom sur chaque touche du piano, pas seulement sur les touches do</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>Banque de &amp;sons&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Choisit un fichier de banque de sons pour le piano</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT choisit la banque de sons&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 n’existe pas&#xa0;; la banque de sons reste la même.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 n’est pas une banque de sons (.sf2 ou .sf3)&#xa0;; la banque de sons reste la même.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Choisir une banque de sons</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Banques de sons (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Scientifique&#xa0;: de même, le do central est %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Néerlandais&#xa0;: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Russe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Japonais&#xa0;: %1</translation>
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
