<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario закроется, как только они будут сохранены. Если выйти сейчас, они будут потеряны.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Выйти без сохранения</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation>Ре&amp;жим:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Найти клавишу</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Назвать ноту</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Услышать ноту</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Ноты на слух</translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Что учить:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Что учить</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>&amp;Нотные станы:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Скрипичный ключ</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Басовый ключ</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Нотные станы</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>&amp;Добавочные линейки:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Не более 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Не более 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Не более 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Не более 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Добавочные линейки</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>&amp;Знаки альтерации:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Диезы</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Бемоли</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Диезы и бемоли</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Знаки альтерации</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>&amp;Ключевые знаки:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Ключевые знаки</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>&amp;Выбрать ноты...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Выбрать ноты для упражнения на большом нотном стане или на клавиатуре</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>Длина &amp;раунда:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Длина раунда</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Одна нота</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>&amp;Группа нот:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Нот за раз</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Цель:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Уровнем н&amp;иже</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>&amp;Перейти дальше</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>Следующий уровень, не освоив этот</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 — от</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 — до</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Скрипичный ключ &amp;от:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>Басовый ключ о&amp;т:</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Задание «Услышать ноту» недоступно. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n диез</numerusform>
            <numerusform>%n диеза</numerusform>
            <numerusform>%n диезов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n бемоль</numerusform>
            <numerusform>%n бемоля</numerusform>
            <numerusform>%n бемолей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n нота</numerusform>
            <numerusform>%n ноты</numerusform>
            <numerusform>%n нот</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n нота подряд</numerusform>
            <numerusform>%n ноты подряд</numerusform>
            <numerusform>%n нот подряд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>Выбрана %n нота</numerusform>
            <numerusform>Выбраны %n ноты</numerusform>
            <numerusform>Выбрано %n нот</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>Ноты или интерва&amp;лы:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ноты</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Интервалы гармонические</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Интервалы мелодические вверх</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Интервалы мелодические вниз</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Интервалы, все</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Ноты или интервалы</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Трезвучия</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Септаккорды</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Мажорное</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минорное</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Уменьшённое</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Увеличенное</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Доминантсептаккорд</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Большой мажорный септаккорд</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Малый минорный септаккорд</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Малый вводный септаккорд</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Уменьшённый септаккорд</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Основной вид</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Первое обращение</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Второе обращение</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Третье обращение</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (клавиша %2)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 не может открыть окно: дисплей не найден (DISPLAY и WAYLAND_DISPLAY не заданы).
Запустите %1 из графического сеанса или выберите платформу Qt через QT_QPA_PLATFORM.</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Время и темп</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Нота, которую нужно найти</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Прослу&amp;шать снова</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Прослушать ноту ещё раз (Enter)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Оценка ответа</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Клавиши компьютера</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Раунд окончен</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Пропущенные ноты</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Ещё р&amp;аз</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Те же ноты ещё раз, в другом порядке</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>Новы&amp;й раунд</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Новые ноты; трудные для вас встречаются чаще</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Нота на слух</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Назовите эту ноту.</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Найдите на фортепиано ноту, которую слышите.</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Найдите эту ноту на фортепиано.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Верно: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Найдено: %1.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Не та: вы назвали %1. Её клавиша отмечена на фортепиано.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Не та: вы назвали %1. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Не та: вы сыграли %1. Нужная клавиша отмечена на фортепиано.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Не та: вы сыграли %1. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Ни одной ошибки. Отлично!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Пропущено: %1.</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>При таком выборе нет нот для упражнения: выберите ноты или измените выбор.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Чтение истории занятий...</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Нет ноты</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>Клавиши компьютера играют от %1 до %2; Page Up и Page Down сдвигают их.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n из %1 верно, медиана времени на ноту %2 с</numerusform>
            <numerusform>%n из %1 верно, медиана времени на ноту %2 с</numerusform>
            <numerusform>%n из %1 верно, медиана времени на ноту %2 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n из %1 верно</numerusform>
            <numerusform>%n из %1 верно</numerusform>
            <numerusform>%n из %1 верно</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Раунд окончен: %n из %1 верно, медиана времени на ноту %2 с.</numerusform>
            <numerusform>Раунд окончен: %n из %1 верно, медиана времени на ноту %2 с.</numerusform>
            <numerusform>Раунд окончен: %n из %1 верно, медиана времени на ноту %2 с.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Дать ответ клавишами, отмеченными мышью (Enter)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Интервал на слух</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Назовите интервал, который слышите.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Назовите этот интервал.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Сыграйте эти ноты на фортепиано одну за другой. Мышью щёлкните их по очереди, затем «Ответить» (Enter).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Сыграйте эти ноты на фортепиано вместе. Мышью щёлкните каждую, затем «Ответить» (Enter).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Отмечено: %1. Когда это всё, нажмите «Ответить» (Enter).</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Сыграйте на фортепиано аккорд, который слышите. Мышью щёлкните каждую ноту, затем «Ответить» (Enter).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Назовите этот аккорд.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>Не тот аккорд. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Чистая прима</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Малая секунда</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Большая секунда</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Малая терция</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Большая терция</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Чистая кварта</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Тритон</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Чистая квинта</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Малая секста</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Большая секста</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Малая септима</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Большая септима</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Чистая октава</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 мажор</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1 минор</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>Уменьшённое трезвучие от %1</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>Увеличенное трезвучие от %1</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, первое обращение</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, второе обращение</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, третье обращение</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n октава</numerusform>
            <numerusform>%n октавы</numerusform>
            <numerusform>%n октав</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 плюс октава</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 плюс %n октава</numerusform>
            <numerusform>%1 плюс %n октавы</numerusform>
            <numerusform>%1 плюс %n октав</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n нота</numerusform>
            <numerusform>%n ноты</numerusform>
            <numerusform>%n нот</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Раздел</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Файл справки %1 не может быть показан: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>это не сборник справки.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>в %1 не удалось сделать копию.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>его часть %1 отсутствует или повреждена.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>такого файла нет.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>его не удаётся прочитать.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Не удаётся показать содержание справки. С этим проектом не связана справка.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>ключ соль</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>ключ фа</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Скрипичный ключ: до первой октавы на первой добавочной линейке снизу</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Басовый ключ: до первой октавы на первой добавочной линейке сверху</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>звучит октавой выше</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>звучит октавой ниже</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>звучит на две октавы выше</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>звучит на две октавы ниже</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>звучит на три октавы выше</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>звучит на три октавы ниже</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Над станом: нота звучит выше, чем записана</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Под станом: нота звучит ниже, чем записана</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Уровень 1: до первой октавы, соль скрипичного ключа и фа басового</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Уровень 2: до на октаву выше и ниже</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Справка Solvario</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Искать ключевое слово</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Указатель</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Файл справки %1 не может быть показан: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Ваша история занятий (%1) используется другой программой.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>Диск, на котором хранится ваша история занятий (%1), заполнен.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Вашу историю занятий (%1) не удалось прочитать: она повреждена или не является историей занятий, и её также не удалось отложить в сторону.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Ваша история занятий (%1) записана более новой версией Solvario; она остаётся без изменений.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Вашу историю занятий (%1) невозможно записать%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Вашу историю занятий (%1) невозможно открыть%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Там, где должна быть ваша история занятий (%1), находится папка.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Ваша история занятий (%1) — это ссылка на %2, а это не файл.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Там, где должна быть ваша история занятий (%1), находится устройство или другой особый файл, а не обычный файл.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Отсутствует драйвер SQLite для Qt (пакет Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Вашу историю занятий (%1) не удалось использовать%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>Ответы этого занятия не будут сохранены.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Ваша история занятий была повреждена и отложена как %1. С этого занятия начинается новая.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Ваша история занятий используется другой программой.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>Диск, на котором хранится ваша история занятий, заполнен.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Вашу историю занятий невозможно записать%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Вашу историю занятий не удалось записать%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Ваша история занятий (%1) оказалась повреждённой во время записи.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n ответ ждёт сохранения: историю занятий использует другая программа.</numerusform>
            <numerusform>%n ответа ждут сохранения: историю занятий использует другая программа.</numerusform>
            <numerusform>%n ответов ждут сохранения: историю занятий использует другая программа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n ответ ждёт сохранения: диск заполнен.</numerusform>
            <numerusform>%n ответа ждут сохранения: диск заполнен.</numerusform>
            <numerusform>%n ответов ждут сохранения: диск заполнен.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n ответ ждёт сохранения: историю занятий невозможно записать.</numerusform>
            <numerusform>%n ответа ждут сохранения: историю занятий невозможно записать.</numerusform>
            <numerusform>%n ответов ждут сохранения: историю занятий невозможно записать.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n ответ ждёт сохранения: историю занятий невозможно использовать.</numerusform>
            <numerusform>%n ответа ждут сохранения: историю занятий невозможно использовать.</numerusform>
            <numerusform>%n ответов ждут сохранения: историю занятий невозможно использовать.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n ответ ещё не сохранён; Solvario пробует снова, пока программа открыта.</numerusform>
            <numerusform>%n ответа ещё не сохранены; Solvario пробует снова, пока программа открыта.</numerusform>
            <numerusform>%n ответов ещё не сохранены; Solvario пробует снова, пока программа открыта.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n ответ этого занятия не сохранён, и следующие тоже не будут сохранены.</numerusform>
            <numerusform>%n ответа этого занятия не сохранены, и следующие тоже не будут сохранены.</numerusform>
            <numerusform>%n ответов этого занятия не сохранены, и следующие тоже не будут сохранены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>в ней таблицы другой программы</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Нет звука: нет подходящего банка звуков. Установите timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Нет звука: отсутствует звуковой модуль. Переустановите Solvario.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Нет звука: нет звукового сервера. Запустите PulseAudio или PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Нет MIDI-входа: отсутствует модуль MIDI. Переустановите Solvario.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Нет MIDI-входа: нет системы MIDI. Загрузите snd-seq или запустите JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>Звук ещё загружается.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Банк звуков %1 не найден; выберите другой в настройках.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 — неподходящий банк звуков; выберите другой в настройках.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (клавиша %2)</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>педаль нажата; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Отмечено до первой октавы; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Клавиатура фортепиано</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Нет MIDI-входа: не удалось загрузить модуль MIDI (%1). Переустановите Solvario вместе с модулем MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Нет MIDI-входа: не запущены ни секвенсор ALSA, ни JACK (%1). Загрузите модуль ядра snd-seq или запустите JACK, чтобы играть с MIDI-клавиатуры.</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Нет MIDI-входа: сервер JACK остановлен. Запустите его снова, чтобы играть с MIDI-клавиатуры.</translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>Не удалось подключить MIDI-клавиатуру %1 (%2); новая попытка.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>Не удалось подключить источник MIDI %1 (%2); новая попытка.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n сообщение MIDI пришло быстрее, чем его можно было прочитать, и потеряно.</numerusform>
            <numerusform>%n сообщения MIDI пришли быстрее, чем их можно было прочитать, и потеряны.</numerusform>
            <numerusform>%n сообщений MIDI пришли быстрее, чем их можно было прочитать, и потеряны.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Диез</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Диез: затем буква (клавиша # или +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Бемоль</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Бемоль: затем буква (клавиша -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (клавиша %2 или %3)</translation>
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
        <translation>Выбор нот</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Щёлкните место на нотном стане или клавишу, чтобы выбрать её ноту; щёлкните ещё раз, чтобы снять выбор.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Ноты, выбранные на станах</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Ноты, выбранные на клавишах</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Выбранные ноты</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Ноты ещё не выбраны.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Выбрано: %1.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Октава %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Нота: %1 (октава %2)</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>Нота MIDI: %1</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>Цель достигнута: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>На этот раз цель не достигнута: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Уровень %1 освоен! В следующем раунде — уровень %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Упражнение: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Упражнение на интервалы: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Упражнение на аккорды: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>не удаётся создать её папку</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Где вы сейчас</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Ответы не сохранены</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Изменения отложены</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Новый выбор вступит в силу со следующего раунда.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>Начать &amp;сейчас</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Закончить этот раунд здесь (его ответы сохранятся) и начать новый по новому выбору</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>Скрипичный ключ</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Басовый ключ</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Скрипичный и басовый ключи</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, диезы</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, бемоли</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, диезы и бемоли</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, скрипичный ключ от %1 до %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, басовый ключ от %1 до %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>до первой октавы, а также %1 скрипичного ключа и %2 басового</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>до на октаву выше и ниже, %1 и %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>ноты рядом с до первой октавы, %1 и %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>ноты рядом с %1 и %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>все линейки и промежутки обоих станов</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>одна добавочная линейка сверху и снизу</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>две добавочные линейки</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>ноты с диезами</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>ноты с бемолями</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>три добавочные линейки</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>четыре добавочные линейки: весь большой нотный стан</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Уровень %1 из %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Дальше: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>Это последний уровень.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Уровень %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, без добавочных линеек</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Опорные ноты</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>До первой октавы и соседние ноты</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линейки</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Промежутки</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Путь по уровням</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Диапазон на каждом стане</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Выбранные ноты</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Опорные ноты: все до, соль и фа ключей</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Добавочные линейки</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1 % верно</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Время %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 нот/мин</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1 % верно</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (цель: %1)</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, в тональности и вне её, с бекарами и диезами</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, в тональности и вне её, с бекарами и бемолями</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, в тональности и вне её, с бекарами, диезами и бемолями</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, в тональности</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (скрипичный ключ)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (басовый ключ)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>Освоено %n из %1 нот.</numerusform>
            <numerusform>Освоено %n из %1 нот.</numerusform>
            <numerusform>Освоено %n из %1 нот.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, до %n добавочной линейки</numerusform>
            <numerusform>, до %n добавочных линеек</numerusform>
            <numerusform>, до %n добавочных линеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>Выбрана %n нота</numerusform>
            <numerusform>Выбраны %n ноты</numerusform>
            <numerusform>Выбрано %n нот</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>До %n добавочной линейки</numerusform>
            <numerusform>До %n добавочных линеек</numerusform>
            <numerusform>До %n добавочных линеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n нота в минуту</numerusform>
            <numerusform>%n ноты в минуту</numerusform>
            <numerusform>%n нот в минуту</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (от %2 до %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>гармонические интервалы от секунды до квинты</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>мелодические интервалы вверх и вниз от секунды до квинты</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>гармонические интервалы от сексты до октавы</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>мелодические интервалы вверх и вниз от сексты до октавы</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>мажорные и минорные трезвучия в основном виде</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>уменьшённые и увеличенные трезвучия</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>обращения трезвучий</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>септаккорды в основном виде</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>обращения септаккордов</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>Освоено %n из %1 интервалов.</numerusform>
            <numerusform>Освоено %n из %1 интервалов.</numerusform>
            <numerusform>Освоено %n из %1 интервалов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>Освоено %n из %1 аккордов.</numerusform>
            <numerusform>Освоено %n из %1 аккордов.</numerusform>
            <numerusform>Освоено %n из %1 аккордов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>&amp;Упражнение</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>Усп&amp;ехи</translation>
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
        <translation>сегодня</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>За последний %n день нот не найдено</numerusform>
            <numerusform>За последние %n дня нот не найдено</numerusform>
            <numerusform>За последние %n дней нот не найдено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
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
        <translation>Показанные ответы</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>Показ&amp;ывать ответы:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>Верно с первой клави&amp;ши</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>Вре&amp;мя поиска</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Успехи по клавишам</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Успехи по местам на нотном стане</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Найдено нот в минуту, день за днём</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Все ответы</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Ответы, где нужно назвать ноту.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Ответы, где нужно найти клавишу услышанной ноты.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Ответы, где нужно найти клавишу.</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Зелёный: найдено за секунду; жёлтый: за три; красный: за пять и больше. У клавиш и нот без цвета здесь нет ответов.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Зелёный: всегда верно с первой клавиши; жёлтый: в половине случаев; красный: никогда. У клавиш и нот без цвета здесь нет ответов.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Здесь ещё нет ответов.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Слабее всего: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Чаще всего: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>Путь по уровням: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>Выбранные ноты, последний %n день</numerusform>
            <numerusform>Выбранные ноты, последние %n дня</numerusform>
            <numerusform>Выбранные ноты, последние %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Верно с первой клавиши: %1 из %n заданной ноты (%2).</numerusform>
            <numerusform>Верно с первой клавиши: %1 из %n заданных нот (%2).</numerusform>
            <numerusform>Верно с первой клавиши: %1 из %n заданных нот (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>назвали %1 вместо %2, %n раз</numerusform>
            <numerusform>назвали %1 вместо %2, %n раза</numerusform>
            <numerusform>назвали %1 вместо %2, %n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>сыграли %1 вместо %2, %n раз</numerusform>
            <numerusform>сыграли %1 вместо %2, %n раза</numerusform>
            <numerusform>сыграли %1 вместо %2, %n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>%n ответ этого занятия не сохранён и здесь не учтён.</numerusform>
            <numerusform>%n ответа этого занятия не сохранены и здесь не учтены.</numerusform>
            <numerusform>%n ответов этого занятия не сохранены и здесь не учтены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>уровень %1 — освоено %n из %2 нот</numerusform>
            <numerusform>уровень %1 — освоено %n из %2 нот</numerusform>
            <numerusform>уровень %1 — освоено %n из %2 нот</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Терции</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Кварты</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Тритоны</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Квинты</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Сексты</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Септимы</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Октавы</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 с первой попытки (%n задание)</numerusform>
            <numerusform>%1: %2 с первой попытки (%n задания)</numerusform>
            <numerusform>%1: %2 с первой попытки (%n заданий)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Интервалы: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Мажорные трезвучия</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Минорные трезвучия</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Уменьшённые трезвучия</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Увеличенные трезвучия</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Доминантсептаккорды</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Большие мажорные септаккорды</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Малые минорные септаккорды</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Малые вводные септаккорды</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Уменьшённые септаккорды</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Аккорды: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>уровень %1 — освоено %n из %2 интервалов</numerusform>
            <numerusform>уровень %1 — освоено %n из %2 интервалов</numerusform>
            <numerusform>уровень %1 — освоено %n из %2 интервалов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>уровень %1 — освоено %n из %2 аккордов</numerusform>
            <numerusform>уровень %1 — освоено %n из %2 аккордов</numerusform>
            <numerusform>уровень %1 — освоено %n из %2 аккордов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>с обычным приоритетом (ядро отказало в приоритете реального времени: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation>он не даёт приоритет реального времени</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>не удалось установить нужный ему предел времени (%1 мкс)</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>с приоритетом реального времени %1 от RealtimeKit</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Ошибка выполнения «%1»:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Объект не поддерживает это свойство или метод</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Индекс за пределами границ</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определённая приложением или объектом</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Настройки не сохранены: файл настроек доступен только для чтения. Разрешите запись в него.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Настройки не сохранены: на месте файла настроек находится что-то другое. Уберите это.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Настройки не сохранены: в папку настроек нельзя записывать. Разрешите запись в неё.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Настройки не сохранены: файл настроек не удаётся записать. Проверьте диск.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. Ваши изменения действуют и будут сохранены, как только файл можно будет записать: при следующем изменении или при закрытии %3.</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Звук выключен: не удалось загрузить звуковой модуль (%1). Переустановите Solvario вместе со звуковым модулем.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Звук выключен: нет банка звуков по пути %1. Установите пакет timgm6mb-soundfont или укажите в SOLVARIO_SOUNDFONT файл .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Звук выключен: %1 — непригодный банк звуков (%2). Установите пакет timgm6mb-soundfont или укажите в SOLVARIO_SOUNDFONT файл .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Звук выключен: нет аудиовыхода (%1). Запустите PulseAudio или PipeWire или подключите звуковое устройство; звук вернётся сам.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>Теперь звук идёт через %1.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Звук выключен: аудиовыход пропал (%1).</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Нотный стан в скрипичном ключе</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Нотный стан в басовом ключе</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Нет ноты</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>вне диапазона</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>первой</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>второй</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>третьей</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>четвёртой</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>пятой</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>первом</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>втором</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>третьем</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>четвёртом</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>первой</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>второй</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>третьей</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>четвёртой</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>на %1 линейке</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>в %1 промежутке</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>сразу над станом</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>сразу под станом</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>на %1 добавочной линейке над станом</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>на %1 добавочной линейке под станом</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>над %1 добавочной линейкой над станом</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>под %1 добавочной линейкой под станом</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, звучит октавой выше</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, звучит октавой ниже</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, звучит на две октавы выше</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, звучит на две октавы ниже</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, звучит на три октавы выше</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, звучит на три октавы ниже</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, вне диапазона (слишком высоко)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, вне диапазона (слишком низко)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Ноты не показаны</translation>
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
        <translation>Писать чёрные клавиши с &amp;диезами</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Писать чёрные клавиши с &amp;бемолями</translation>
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
        <translation>Справку невозможно показать: отсутствует программа просмотра справки %1. Переустановите Solvario, чтобы вернуть её.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>Справку невозможно показать: не удалось запустить программу просмотра справки %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Играйте на клавиатуре фортепиано мышью.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Лицензия: GNU GPL версии 3 или более поздней</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Тренировка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Поиск в справке...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Нота и октава</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>Нота MIDI</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>Номер ноты MIDI</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Название ноты</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Октава</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Рояль</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>Удерживаемый интервал или аккорд</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI-вход</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>&amp;Играть на фортепиано с этих источников MIDI:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>Источники MIDI</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>MIDI-клавиатура: подключена, пока вы не снимете отметку.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>MIDI-выход другой программы или другой источник.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Сейчас не подключён (%1); попытка будет повторена, когда он появится.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>У этого фортепиано нет MIDI-входа.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>Поиск источников MIDI…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Источников MIDI нет. Подключите MIDI-клавиатуру или запустите программу, которая посылает MIDI: она появится здесь, как только будет доступна.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Источник, отмеченный здесь, подключается через собственный порт; подключённый в другом месте, например в коммутаторе, — через %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Подключается через %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>Тренировка недоступна: не удалось загрузить её часть Solvario (solvario-practice).

%1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Английские: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Немецкие: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Французские: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Итальянские: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Испанские: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Португальские: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Названия нот:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>Нумерация &amp;октав:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматически (%1)</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>MIDI-&amp;вход…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Выбор MIDI-клавиатур и программ, которые играют на фортепиано</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>Отмечать на клавиатуре «%1 первой октавы».</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Как в школе: до первой октавы — %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Научная: до первой октавы — %1</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Названия на всех &amp;клавишах</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Подписывает каждую клавишу фортепиано, а не только клавиши до</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>Банк &amp;звуков:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Вы&amp;брать…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Выбор файла банка звуков для фортепиано</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Обычный: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT задаёт банк звуков: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 не существует; банк звуков остаётся прежним.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 — не банк звуков (.sf2 или .sf3); банк звуков остаётся прежним.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Выбор банка звуков</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Банки звуков (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Научная: так же, до первой октавы — %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Нидерландские: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Русские: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Японские: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Играйте на клавиатуре фортепиано мышью: Solvario называет каждую сыгранную ноту и пишет её в скрипичном и басовом ключе.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Показывает сборник справки Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Открыть указатель ключевых слов, отфильтрованный по &lt;ключевое слово&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>ключевое слово</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>Сборник справки.</translation>
    </message>
</context>
</TS>
