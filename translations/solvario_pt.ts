<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>O Solvario fecha assim que elas forem gravadas. Se você sair agora, elas serão perdidas.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Sair e perdê-las</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation>P&amp;edir para:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Achar a tecla</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Dizer o nome da nota</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Ouvir a nota</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Ouvir notas</translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Praticar:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>Pa&amp;utas:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clave de fá</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>As duas</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Pautas</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>&amp;Linhas suplementares:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Até 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Até 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Até 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Até 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Linhas suplementares</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>Ac&amp;identes:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Sustenidos</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bemóis</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Sustenidos e bemóis</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Acidentes</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Armadura de &amp;clave:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Armadura de clave</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>Escolher &amp;notas...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Escolha as notas para praticar em uma pauta dupla ou nas teclas</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>Dura&amp;ção da rodada:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Duração da rodada</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Uma nota</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>&amp;Grupo de notas:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Notas de uma vez</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Meta:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>&amp;Voltar um nível</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>Pular &amp;adiante</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>O próximo nível, antes de dominar este</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 de</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 até</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Clave de &amp;sol de:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>Clave de &amp;fá de:</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Ouvir a nota não está disponível. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n sustenido</numerusform>
            <numerusform>%n sustenidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n bemol</numerusform>
            <numerusform>%n bemóis</numerusform>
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
            <numerusform>%n nota em sequência</numerusform>
            <numerusform>%n notas em sequência</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>Notas escolhidas: %n</numerusform>
            <numerusform>Notas escolhidas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>Notas ou in&amp;tervalos:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Intervalos harmônicos</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Intervalos melódicos ascendentes</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Intervalos melódicos descendentes</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Intervalos, todos</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Notas ou intervalos</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Tríades</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Acordes de sétima</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuto</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Sétima da dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Sétima maior</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Menor com sétima</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Meio-diminuto</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Sétima diminuta</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Primeira inversão</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Segunda inversão</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Terceira inversão</translation>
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
        <translation>%1 não consegue abrir sua janela: nenhuma tela foi encontrada (DISPLAY e WAYLAND_DISPLAY não estão definidas).
Inicie o %1 em uma sessão gráfica, ou escolha uma plataforma do Qt com QT_QPA_PLATFORM.</translation>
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
        <translation>Nota a achar</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Ouvir outra ve&amp;z</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Ouvir a nota outra vez (Enter)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Teclas do computador</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Fim da rodada</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Notas erradas</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;De novo</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>As mesmas notas outra vez, em outra ordem</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>Nova &amp;rodada</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Notas novas, com as que você acha difíceis aparecendo mais</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Uma nota para ouvir</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Diga o nome desta nota.</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Ache no piano a nota que você ouve.</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Ache esta nota no piano.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Certo: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Achou: %1.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Não é essa: você disse %1. A tecla dela está marcada no piano.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Não é essa: você disse %1. Tente de novo.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Não é essa: você tocou %1. A tecla certa está marcada no piano.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Não é essa: você tocou %1. Tente de novo.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Você não errou nenhuma. Muito bem!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Erradas: %1.</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Essas escolhas não dão notas para praticar: escolha algumas notas ou mude as escolhas.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Lendo seu histórico de prática...</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Nenhuma nota</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>As teclas do computador tocam de %1 a %2; Page Up e Page Down as deslocam.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n de %1 certas, mediana de %2 s por nota</numerusform>
            <numerusform>%n de %1 certas, mediana de %2 s por nota</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n de %1 certas</numerusform>
            <numerusform>%n de %1 certas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Fim da rodada: %n de %1 certas, mediana de %2 s por nota.</numerusform>
            <numerusform>Fim da rodada: %n de %1 certas, mediana de %2 s por nota.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Entregar as teclas clicadas como resposta (Enter)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Um intervalo para ouvir</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Diga o nome do intervalo que você ouve.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Diga o nome deste intervalo.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Toque estas notas no piano, uma depois da outra. Com o mouse, clique nelas em ordem e depois em Entregar (Enter).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Toque estas notas juntas no piano. Com o mouse, clique em cada uma e depois em Entregar (Enter).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Clicadas: %1. Entregar (Enter) quando for tudo.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Toque no piano o acorde que você ouve. Com o mouse, clique em cada nota e depois em Entregar (Enter).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Diga o nome deste acorde.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Não é esse acorde. Tente de novo.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Uníssono</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Segunda menor</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Segunda maior</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Terça menor</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Terça maior</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Quarta justa</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Trítono</translation>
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
        <translation>Sexta maior</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Sétima menor</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Sétima maior</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oitava</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 maior</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 menor</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 diminuto</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 aumentado</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, primeira inversão</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, segunda inversão</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, terceira inversão</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n oitava</numerusform>
            <numerusform>%n oitavas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 mais uma oitava</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 mais %n oitava</numerusform>
            <numerusform>%1 mais %n oitavas</numerusform>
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
        <translation>Tópico</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>O arquivo de ajuda %1 não pode ser exibido: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>não é uma coleção de ajuda.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>não foi possível fazer uma cópia em %1.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>a parte %1 está faltando ou danificada.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>esse arquivo não existe.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>não é possível lê-lo.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Não é possível exibir o conteúdo da Ajuda. Não há Ajuda associada a este projeto.</translation>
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
        <translation>clave de fá</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Clave de sol: o dó central na primeira linha suplementar abaixo</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Clave de fá: o dó central na primeira linha suplementar acima</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>soa uma oitava acima</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>soa uma oitava abaixo</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>soa duas oitavas acima</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>soa duas oitavas abaixo</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>soa três oitavas acima</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>soa três oitavas abaixo</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Acima da pauta: a nota soa mais aguda do que está escrita</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Abaixo da pauta: a nota soa mais grave do que está escrita</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Nível 1: o dó central, o sol da clave de sol e o fá da clave de fá</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Nível 2: os dós uma oitava acima e abaixo</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Ajuda do Solvario</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Digite uma palavra-chave</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Procurar palavra-chave</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Ín&amp;dice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>O arquivo de ajuda %1 não pode ser exibido: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Seu histórico de prática (%1) está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>O disco que guarda seu histórico de prática (%1) está cheio.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Seu histórico de prática (%1) não pôde ser lido: está danificado ou não é um histórico de prática, e também não foi possível colocá-lo de lado.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Seu histórico de prática (%1) foi escrito por uma versão mais nova do Solvario; ele fica como está.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Seu histórico de prática (%1) não pode ser gravado%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Seu histórico de prática (%1) não pode ser aberto%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Onde deveria estar seu histórico de prática (%1) há uma pasta.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Seu histórico de prática (%1) é um link para %2, que não é um arquivo.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Onde deveria estar seu histórico de prática (%1) há um dispositivo ou outro arquivo especial, não um arquivo comum.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Falta o driver SQLite do Qt (pacote Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Seu histórico de prática (%1) não pôde ser usado%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>As respostas desta sessão não serão guardadas.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Seu histórico de prática estava danificado e foi colocado de lado como %1. Um novo começa com esta sessão.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Seu histórico de prática está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>O disco que guarda seu histórico de prática está cheio.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Seu histórico de prática não pode ser gravado%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Seu histórico de prática não pôde ser gravado%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Seu histórico de prática (%1) se revelou danificado enquanto era gravado.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n resposta de prática está esperando para ser gravada: outro programa está usando o histórico.</numerusform>
            <numerusform>%n respostas de prática estão esperando para ser gravadas: outro programa está usando o histórico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n resposta de prática está esperando para ser gravada: o disco está cheio.</numerusform>
            <numerusform>%n respostas de prática estão esperando para ser gravadas: o disco está cheio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n resposta de prática está esperando para ser gravada: o histórico não pode ser gravado.</numerusform>
            <numerusform>%n respostas de prática estão esperando para ser gravadas: o histórico não pode ser gravado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n resposta de prática está esperando para ser gravada: o histórico não pode ser usado.</numerusform>
            <numerusform>%n respostas de prática estão esperando para ser gravadas: o histórico não pode ser usado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n resposta ainda não foi guardada; o Solvario continua tentando enquanto estiver aberto.</numerusform>
            <numerusform>%n respostas ainda não foram guardadas; o Solvario continua tentando enquanto estiver aberto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n resposta desta sessão não foi guardada, e as próximas também não serão.</numerusform>
            <numerusform>%n respostas desta sessão não foram guardadas, e as próximas também não serão.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>ele contém tabelas de outro programa</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Sem som: nenhum soundfont utilizável. Instale o timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Sem som: o módulo de som está faltando. Reinstale o Solvario.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Sem som: nenhum servidor de áudio. Inicie o PulseAudio ou o PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Sem entrada MIDI: o módulo MIDI está faltando. Reinstale o Solvario.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Sem entrada MIDI: nenhum sistema MIDI. Carregue o snd-seq ou inicie o JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>O som ainda está carregando.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Soundfont %1 não encontrado; escolha outro nas Configurações.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 não é um soundfont utilizável; escolha outro nas Configurações.</translation>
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
        <translation>pedal de sustentação abaixado; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Dó central marcado; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Teclado do piano</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Sem entrada MIDI: o módulo MIDI não pôde ser carregado (%1). Reinstale o Solvario com o módulo MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Sem entrada MIDI: nem o sequenciador ALSA nem o JACK estão rodando (%1). Carregue o módulo do kernel snd-seq ou inicie o JACK para tocar com um teclado MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Sem entrada MIDI: o servidor JACK parou. Inicie-o de novo para tocar com um teclado MIDI.</translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>O teclado MIDI %1 não pôde ser conectado (%2); tentando de novo.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>A fonte MIDI %1 não pôde ser conectada (%2); tentando de novo.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n mensagem MIDI chegou mais rápido do que podia ser lida e se perdeu.</numerusform>
            <numerusform>%n mensagens MIDI chegaram mais rápido do que podiam ser lidas e se perderam.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Sustenido</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Sustenido: depois a letra (tecla # ou +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bemol</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Bemol: depois a letra (tecla -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (tecla %2 ou %3)</translation>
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
        <translation>Escolher notas</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Clique em um lugar das pautas, ou em uma tecla, para escolher sua nota; clique de novo para tirá-la.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Notas escolhidas nas pautas</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Notas escolhidas nas teclas</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Notas escolhidas</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Nenhuma nota escolhida ainda.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Escolhidas: %1.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Oitava %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Nota: %1 (oitava %2)</translation>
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
        <translation>Meta alcançada: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Meta não alcançada desta vez: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Nível %1 dominado! A próxima rodada traz o nível %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Praticando: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Praticando intervalos: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Praticando acordes: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>a pasta dele não pode ser criada</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Onde você está</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Respostas não guardadas</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Escolhas esperando</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Suas novas escolhas valem a partir da próxima rodada.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>Começar &amp;já</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Encerrar esta rodada aqui, com as respostas guardadas, e começar uma com as novas escolhas</translation>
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
        <translation>Clave de fá</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Clave de sol e clave de fá</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, sustenidos</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, bemóis</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, sustenidos e bemóis</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, clave de sol de %1 a %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, clave de fá de %1 a %2</translation>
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
        <translation>o dó central, %1 na clave de sol e %2 na clave de fá</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>os dós uma oitava acima e abaixo, %1 e %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>as notas vizinhas do dó central, %1 e %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>as notas vizinhas de %1 e %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>todas as linhas e espaços das duas pautas</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>uma linha suplementar acima e abaixo</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>duas linhas suplementares</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>sustenidos</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bemóis</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>três linhas suplementares</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>quatro linhas suplementares: toda a pauta dupla</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Nível %1 de %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>A seguir: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>Este é o último nível.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Nível %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, sem linhas suplementares</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Notas de referência</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>O dó central e suas vizinhas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Percurso, nível por nível</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Uma extensão em cada pauta</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Notas escolhidas</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Referências: dós, sol da clave de sol, fá da clave de fá</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Linhas suplementares</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1% certas</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 notas por minuto</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1% certas</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (meta: %1)</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, na tonalidade e fora dela, com bequadros e sustenidos</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, na tonalidade e fora dela, com bequadros e bemóis</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, na tonalidade e fora dela, com bequadros, sustenidos e bemóis</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, na tonalidade</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (clave de sol)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (clave de fá)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%n de %1 notas dominadas.</numerusform>
            <numerusform>%n de %1 notas dominadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, até %n linha suplementar</numerusform>
            <numerusform>, até %n linhas suplementares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>Notas escolhidas: %n</numerusform>
            <numerusform>Notas escolhidas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Até %n linha suplementar</numerusform>
            <numerusform>Até %n linhas suplementares</numerusform>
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
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (de %2 a %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>intervalos harmônicos da segunda à quinta</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>intervalos melódicos, ascendentes e descendentes, da segunda à quinta</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>intervalos harmônicos da sexta à oitava</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>intervalos melódicos, ascendentes e descendentes, da sexta à oitava</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>tríades maiores e menores no estado fundamental</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>tríades diminutas e aumentadas</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>inversões das tríades</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>acordes de sétima no estado fundamental</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>inversões dos acordes de sétima</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%n de %1 intervalos dominados.</numerusform>
            <numerusform>%n de %1 intervalos dominados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%n de %1 acordes dominados.</numerusform>
            <numerusform>%n de %1 acordes dominados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>E&amp;xercício</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>Pr&amp;ogresso</translation>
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
        <translation>hoje</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Nenhuma nota achada no último %n dia</numerusform>
            <numerusform>Nenhuma nota achada nos últimos %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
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
        <translation>Respostas mostradas</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>Exi&amp;bir respostas:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>Ce&amp;rta na primeira tecla</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>Tempo para ac&amp;har</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Progresso por tecla</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Progresso por lugar na pauta</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Notas achadas por minuto, dia a dia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Todas as respostas</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Respostas dizendo o nome da nota.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Respostas achando a tecla de uma nota ouvida.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Respostas achando a tecla.</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Verde: achada em um segundo; amarelo: em três; vermelho: em cinco ou mais. Teclas e notas sem cor não têm respostas aqui.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Verde: sempre certa na primeira tecla; amarelo: na metade das vezes; vermelho: nunca. Teclas e notas sem cor não têm respostas aqui.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Ainda não há respostas aqui.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Mais fracas: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Mais frequentes: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>O percurso, por nível: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>As notas escolhidas, último %n dia</numerusform>
            <numerusform>As notas escolhidas, últimos %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Certas na primeira tecla: %1 de %n nota pedida (%2).</numerusform>
            <numerusform>Certas na primeira tecla: %1 de %n notas pedidas (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>disse %1 em vez de %2, %n vez</numerusform>
            <numerusform>disse %1 em vez de %2, %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>tocou %1 em vez de %2, %n vez</numerusform>
            <numerusform>tocou %1 em vez de %2, %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n resposta desta sessão não foi guardada e não é contada aqui.</numerusform>
            <numerusform>%n respostas desta sessão não foram guardadas e não são contadas aqui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>nível %1 – %n de %2 notas dominadas</numerusform>
            <numerusform>nível %1 – %n de %2 notas dominadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundas</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Terças</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Quartas</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Trítonos</translation>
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
        <translation>Sétimas</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oitavas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 de primeira (%n pergunta)</numerusform>
            <numerusform>%1: %2 de primeira (%n perguntas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Intervalos: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Tríades maiores</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Tríades menores</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Tríades diminutas</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Tríades aumentadas</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Acordes de sétima da dominante</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Acordes de sétima maior</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Acordes menores com sétima</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Acordes meio-diminutos</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Acordes de sétima diminuta</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Acordes: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>nível %1 – %n de %2 intervalos dominados</numerusform>
            <numerusform>nível %1 – %n de %2 intervalos dominados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>nível %1 – %n de %2 acordes dominados</numerusform>
            <numerusform>nível %1 – %n de %2 acordes dominados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>com prioridade normal (o kernel recusou a prioridade de tempo real: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation>ele não concede prioridade de tempo real</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>o limite de tempo que ele exige (%1 µs) não pôde ser definido</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>com prioridade de tempo real %1 do RealtimeKit</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erro em tempo de execução &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>O objeto não oferece suporte a esta propriedade ou método</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fora dos limites</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Configurações não salvas: o arquivo de configurações é somente leitura. Permita a gravação.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Configurações não salvas: há outra coisa no lugar do arquivo de configurações. Mova-a.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Configurações não salvas: não é possível gravar na pasta de configurações. Permita a gravação.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Configurações não salvas: não é possível gravar o arquivo de configurações. Verifique o disco.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. O que você muda continua valendo e é salvo assim que o arquivo puder ser gravado: na próxima mudança ou quando o %3 fechar.</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>O som está desligado: o módulo de som não pôde ser carregado (%1). Reinstale o Solvario com o módulo de som.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>O som está desligado: nenhum soundfont em %1. Instale o pacote timgm6mb-soundfont, ou defina SOLVARIO_SOUNDFONT como um arquivo .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>O som está desligado: %1 não é um soundfont utilizável (%2). Instale o pacote timgm6mb-soundfont, ou defina SOLVARIO_SOUNDFONT como um arquivo .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>O som está desligado: nenhuma saída de áudio (%1). Inicie o PulseAudio ou o PipeWire, ou conecte um dispositivo de som; o som volta sozinho.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>O som agora sai por %1.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>O som está desligado: a saída de áudio sumiu (%1).</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Pauta na clave de sol</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Pauta na clave de fá</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Nenhuma nota</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>fora do alcance</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>primeira</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>terceira</translation>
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
        <translation>primeiro</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>terceiro</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>quarto</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>primeira</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>terceira</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>quarta</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>na %1 linha</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>no %1 espaço</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>logo acima da pauta</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>logo abaixo da pauta</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>na %1 linha suplementar acima da pauta</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>na %1 linha suplementar abaixo da pauta</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>acima da %1 linha suplementar acima da pauta</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>abaixo da %1 linha suplementar abaixo da pauta</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, soando uma oitava acima</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, soando uma oitava abaixo</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, soando duas oitavas acima</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, soando duas oitavas abaixo</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, soando três oitavas acima</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, soando três oitavas abaixo</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, fora do alcance (aguda demais)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, fora do alcance (grave demais)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Nenhuma nota mostrada</translation>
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
        <translation>Escrever as teclas pretas com &amp;sustenidos</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Escrever as teclas pretas com &amp;bemóis</translation>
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
        <translation>A Ajuda não pode ser exibida: o visualizador de ajuda %1 está faltando. Reinstale o Solvario para recuperá-lo.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>A Ajuda não pode ser exibida: o visualizador de ajuda %1 não pôde ser iniciado.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Toque o teclado do piano com o mouse.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licença: GNU GPL, versão 3 ou posterior</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Procurar ajuda sobre...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Sobre </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Nota e oitava</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>Nota MIDI</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>Número da nota MIDI</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome da nota</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oitava</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Piano de cauda</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>Intervalo ou acorde mantido</translation>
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
        <translation>&amp;Tocar o piano a partir destas fontes MIDI:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>Fontes MIDI</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Um teclado MIDI: conectado, a menos que você o desmarque.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>A saída MIDI de outro programa, ou outra fonte.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Não conectado agora (%1); nova tentativa quando aparecer.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Este piano não tem entrada MIDI.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>Procurando fontes MIDI…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Não há nenhuma fonte MIDI. Conecte um teclado MIDI ou inicie um programa que envie MIDI: ele aparece aqui assim que estiver disponível.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Uma fonte marcada aqui entra por uma porta própria; uma conectada em outro lugar, num patchbay, entra por %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Entra por %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>Praticar não está disponível: a parte do Solvario que cuida disso (solvario-practice) não pôde ser carregada.

%1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Inglês: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Alemão: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Francês: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Italiano: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Espanhol: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Português: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Nomes das notas:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>Números das &amp;oitavas:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>&amp;Entrada MIDI…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Escolhe os teclados MIDI e os programas que tocam o piano</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>Mostrar “%1 central” no teclado do piano.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Como se ensina: o dó central é %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Científico: o dó central é %1</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Nomes em &amp;todas as teclas</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Escreve o nome em cada tecla do piano, não só nas teclas dó</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>&amp;Soundfont:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Es&amp;colher…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Escolhe um arquivo de soundfont para o piano</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Padrão: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT escolhe o soundfont: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 não existe; o soundfont continua o mesmo.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 não é um soundfont (.sf2 ou .sf3); o soundfont continua o mesmo.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Escolher um soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Científico: igual, o dó central é %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Holandês: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Russo: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Japonês: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Toque o teclado do piano com o mouse: o Solvario diz o nome de cada nota que você toca e a escreve na clave de sol e na clave de fá.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Mostra uma coleção de ajuda do Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Abrir o índice de palavras-chave, filtrado por &lt;palavra-chave&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>palavra-chave</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>A coleção de ajuda.</translation>
    </message>
</context>
</TS>
