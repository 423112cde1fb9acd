<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>Solvario zakończy działanie, gdy tylko zostaną zapisane. Jeśli zakończysz teraz, przepadną.</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>&amp;Zakończ bez zapisywania</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation>&amp;Tryb:</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>Znajdź klawisz</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>Nazwij nutę</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>Usłysz nutę</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>Nuty ze słuchu</translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation>&amp;Materiał:</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>&amp;Pięciolinie:</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Klucz wiolinowy</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Klucz basowy</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Pięciolinie</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>&amp;Linie dodane:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>Do 1</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>Do 2</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>Do 3</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>Do 4</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Linie dodane</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>&amp;Znaki chromatyczne:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>Krzyżyki</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>Bemole</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>Krzyżyki i bemole</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>Znaki chromatyczne</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>Znaki przy&amp;kluczowe:</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>Znaki przykluczowe</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>Wybierz n&amp;uty...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>Wybierz nuty do ćwiczenia na systemie fortepianowym albo na klawiaturze</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>Długość &amp;rundy:</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Długość rundy</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>Jedna nuta</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>&amp;Grupa nut:</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>Nuty naraz</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Cel:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>Poziom ni&amp;żej</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>Następny poziom, zanim ten zostanie opanowany</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 od</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 do</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>Wiolinowy &amp;od:</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>&amp;Basowy od:</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>Tryb „Usłysz nutę” jest niedostępny. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n krzyżyk</numerusform>
            <numerusform>%n krzyżyki</numerusform>
            <numerusform>%n krzyżyków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n bemol</numerusform>
            <numerusform>%n bemole</numerusform>
            <numerusform>%n bemoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n nuta</numerusform>
            <numerusform>%n nuty</numerusform>
            <numerusform>%n nut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n nuta po kolei</numerusform>
            <numerusform>%n nuty po kolei</numerusform>
            <numerusform>%n nut po kolei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n wybrana nuta</numerusform>
            <numerusform>%n wybrane nuty</numerusform>
            <numerusform>%n wybranych nut</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>Nuty lub &amp;interwały:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nuty</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>Interwały harmoniczne</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>Interwały melodyczne w górę</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>Interwały melodyczne w dół</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>Interwały, wszystkie</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>Nuty lub interwały</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Trójdźwięki</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Akordy septymowe</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>Durowy</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Molowy</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Zmniejszony</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Zwiększony</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Dominantowy septymowy</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Wielki septymowy</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Molowy septymowy</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Półzmniejszony septymowy</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Zmniejszony septymowy</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Postać zasadnicza</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Pierwszy przewrót</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Drugi przewrót</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Trzeci przewrót</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (klawisz %2)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 nie może otworzyć okna: nie znaleziono ekranu (DISPLAY i WAYLAND_DISPLAY nie są ustawione).
Uruchom %1 w sesji graficznej albo wybierz platformę Qt zmienną QT_QPA_PLATFORM.</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>Czas i tempo</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>Nuta do znalezienia</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Odsłuc&amp;haj</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>Posłuchaj nuty jeszcze raz (Enter)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Informacja zwrotna</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Klawisze komputera</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Koniec rundy</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>Nuty nietrafione</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Jeszcze raz</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>Te same nuty jeszcze raz, w innej kolejności</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>&amp;Nowa runda</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>Nowe nuty, a te, które sprawiają ci trudność, częściej</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>Nuta do usłyszenia</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1, MIDI %2</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>Nazwij tę nutę.</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>Znajdź na klawiaturze nutę, którą słyszysz.</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>Znajdź tę nutę na klawiaturze.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Dobrze: %1.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Znaleziono: %1.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>Nie ta: podano %1. Jej klawisz jest zaznaczony na klawiaturze.</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>Nie ta: podano %1. Spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>Nie ta: zagrano %1. Właściwy klawisz jest zaznaczony na klawiaturze.</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>Nie ta: zagrano %1. Spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>Bez ani jednego błędu. Brawo!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Nietrafione: %1.</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>Przy tym wyborze nie ma nut do ćwiczenia: wybierz nuty albo zmień ustawienia.</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>Wczytywanie historii ćwiczeń...</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Brak nuty</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>Klawisze komputera grają od %1 do %2; Page Up i Page Down je przesuwają.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%n z %1 dobrze, mediana czasu na nutę %2 s</numerusform>
            <numerusform>%n z %1 dobrze, mediana czasu na nutę %2 s</numerusform>
            <numerusform>%n z %1 dobrze, mediana czasu na nutę %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%n z %1 dobrze</numerusform>
            <numerusform>%n z %1 dobrze</numerusform>
            <numerusform>%n z %1 dobrze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>Koniec rundy: %n z %1 dobrze, mediana czasu na nutę %2 s.</numerusform>
            <numerusform>Koniec rundy: %n z %1 dobrze, mediana czasu na nutę %2 s.</numerusform>
            <numerusform>Koniec rundy: %n z %1 dobrze, mediana czasu na nutę %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>Zatwierdź kliknięte klawisze jako odpowiedź (Enter)</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>Interwał do usłyszenia</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>Nazwij interwał, który słyszysz.</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>Nazwij ten interwał.</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>Zagraj te nuty na klawiaturze, jedną po drugiej. Myszą kliknij je po kolei, potem Zatwierdź (Enter).</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>Zagraj te nuty razem na klawiaturze. Myszą kliknij każdą, potem Zatwierdź (Enter).</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>Kliknięte: %1. Zatwierdź (Enter), gdy to już wszystko.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>Zagraj na klawiaturze akord, który słyszysz. Myszą kliknij każdą nutę, potem Zatwierdź (Enter).</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>Nazwij ten akord.</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>To nie ten akord. Spróbuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>Pryma czysta</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Sekunda mała</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Sekunda wielka</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Tercja mała</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Tercja wielka</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Kwarta czysta</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tryton</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Kwinta czysta</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Seksta mała</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Seksta wielka</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Septyma mała</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Septyma wielka</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktawa czysta</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1-dur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1-moll</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>Trójdźwięk zmniejszony od %1</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>Trójdźwięk zwiększony od %1</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1, pierwszy przewrót</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1, drugi przewrót</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1, trzeci przewrót</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n oktawa</numerusform>
            <numerusform>%n oktawy</numerusform>
            <numerusform>%n oktaw</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 plus oktawa</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 plus %n oktawa</numerusform>
            <numerusform>%1 plus %n oktawy</numerusform>
            <numerusform>%1 plus %n oktaw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n nuta</numerusform>
            <numerusform>%n nuty</numerusform>
            <numerusform>%n nut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Nie można wyświetlić pliku pomocy %1: %2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>to nie jest zbiór pomocy.</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>nie udało się utworzyć kopii w %1.</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>brakuje jego części %1 albo jest ona uszkodzona.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>nie można go odczytać.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Nie można wyświetlić spisu treści pomocy. Z tym projektem nie jest związana żadna pomoc.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>klucz wiolinowy</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>klucz basowy</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>Klucz wiolinowy: środkowe C na pierwszej linii dodanej dolnej</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>Klucz basowy: środkowe C na pierwszej linii dodanej górnej</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>brzmi oktawę wyżej</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>brzmi oktawę niżej</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>brzmi dwie oktawy wyżej</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>brzmi dwie oktawy niżej</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>brzmi trzy oktawy wyżej</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>brzmi trzy oktawy niżej</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>Nad pięciolinią: nuta brzmi wyżej, niż jest zapisana</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>Pod pięciolinią: nuta brzmi niżej, niż jest zapisana</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>Poziom 1: środkowe C oraz G w kluczu wiolinowym i F w basowym</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>Poziom 2: C oktawę wyżej i niżej</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Pomoc programu Solvario</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Szukaj słowa kluczowego</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Sz&amp;ukaj</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Nie można wyświetlić pliku pomocy %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>Twoja historia ćwiczeń (%1) jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>Dysk, na którym jest twoja historia ćwiczeń (%1), jest pełny.</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>Nie udało się odczytać twojej historii ćwiczeń (%1): jest uszkodzona albo nie jest historią ćwiczeń, a nie dało się jej też odłożyć na bok.</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>Twoja historia ćwiczeń (%1) została zapisana przez nowszą wersję Solvario; pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>Nie można zapisać twojej historii ćwiczeń (%1)%2.</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>Nie można otworzyć twojej historii ćwiczeń (%1)%2.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>Tam, gdzie powinna być twoja historia ćwiczeń (%1), jest folder.</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>Twoja historia ćwiczeń (%1) jest dowiązaniem do %2, a to nie jest plik.</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>Tam, gdzie powinna być twoja historia ćwiczeń (%1), jest urządzenie lub inny plik specjalny, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Brakuje sterownika SQLite dla Qt (pakiet Debiana libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>Nie udało się użyć twojej historii ćwiczeń (%1)%2.</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>Odpowiedzi z tej sesji nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>Twoja historia ćwiczeń była uszkodzona i została odłożona jako %1. Od tej sesji zaczyna się nowa.</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>Twoja historia ćwiczeń jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>Dysk, na którym jest twoja historia ćwiczeń, jest pełny.</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>Nie można zapisać twojej historii ćwiczeń%1.</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>Nie udało się zapisać twojej historii ćwiczeń%1.</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>Twoja historia ćwiczeń (%1) okazała się uszkodzona podczas zapisu.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>%n odpowiedź czeka na zapisanie: inny program używa historii ćwiczeń.</numerusform>
            <numerusform>%n odpowiedzi czekają na zapisanie: inny program używa historii ćwiczeń.</numerusform>
            <numerusform>%n odpowiedzi czeka na zapisanie: inny program używa historii ćwiczeń.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>%n odpowiedź czeka na zapisanie: dysk jest pełny.</numerusform>
            <numerusform>%n odpowiedzi czekają na zapisanie: dysk jest pełny.</numerusform>
            <numerusform>%n odpowiedzi czeka na zapisanie: dysk jest pełny.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>%n odpowiedź czeka na zapisanie: nie można zapisać historii ćwiczeń.</numerusform>
            <numerusform>%n odpowiedzi czekają na zapisanie: nie można zapisać historii ćwiczeń.</numerusform>
            <numerusform>%n odpowiedzi czeka na zapisanie: nie można zapisać historii ćwiczeń.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>%n odpowiedź czeka na zapisanie: nie można użyć historii ćwiczeń.</numerusform>
            <numerusform>%n odpowiedzi czekają na zapisanie: nie można użyć historii ćwiczeń.</numerusform>
            <numerusform>%n odpowiedzi czeka na zapisanie: nie można użyć historii ćwiczeń.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n odpowiedź nie jest jeszcze zachowana; Solvario próbuje dalej, dopóki jest otwarty.</numerusform>
            <numerusform>%n odpowiedzi nie są jeszcze zachowane; Solvario próbuje dalej, dopóki jest otwarty.</numerusform>
            <numerusform>%n odpowiedzi nie jest jeszcze zachowanych; Solvario próbuje dalej, dopóki jest otwarty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>%n odpowiedź z tej sesji nie jest zachowana, a kolejne też nie będą.</numerusform>
            <numerusform>%n odpowiedzi z tej sesji nie są zachowane, a kolejne też nie będą.</numerusform>
            <numerusform>%n odpowiedzi z tej sesji nie jest zachowanych, a kolejne też nie będą.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>zawiera tabele innego programu</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>Brak dźwięku: brak użytecznego soundfontu. Zainstaluj timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>Brak dźwięku: brakuje modułu dźwięku. Zainstaluj Solvario ponownie.</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>Brak dźwięku: brak serwera dźwięku. Uruchom PulseAudio lub PipeWire.</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>Brak wejścia MIDI: brakuje modułu MIDI. Zainstaluj Solvario ponownie.</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>Brak wejścia MIDI: brak systemu MIDI. Załaduj snd-seq lub uruchom JACK.</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>Dźwięk jeszcze się wczytuje.</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>Nie znaleziono soundfontu %1; wybierz inny w Ustawieniach.</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 nie jest użytecznym soundfontem; wybierz inny w Ustawieniach.</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (klawisz %2)</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>pedał wciśnięty; %1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>Środkowe C zaznaczone; %1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Klawiatura fortepianu</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>Brak wejścia MIDI: nie udało się wczytać modułu MIDI (%1). Zainstaluj ponownie Solvario z jego modułem MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>Brak wejścia MIDI: nie działa ani sekwencer ALSA, ani JACK (%1). Załaduj moduł jądra snd-seq lub uruchom JACK, aby grać z klawiatury MIDI.</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>Brak wejścia MIDI: serwer JACK się zatrzymał. Uruchom go ponownie, aby grać z klawiatury MIDI.</translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>Nie udało się podłączyć klawiatury MIDI %1 (%2); kolejna próba wkrótce.</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>Nie udało się podłączyć źródła MIDI %1 (%2); kolejna próba wkrótce.</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>%n komunikat MIDI nadszedł szybciej, niż dało się go odczytać, i przepadł.</numerusform>
            <numerusform>%n komunikaty MIDI nadeszły szybciej, niż dało się je odczytać, i przepadły.</numerusform>
            <numerusform>%n komunikatów MIDI nadeszło szybciej, niż dało się je odczytać, i przepadło.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>Krzyżyk</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>Krzyżyk: potem litera (klawisz # lub +)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bemol</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>Bemol: potem litera (klawisz -)</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1 (klawisz %2 lub %3)</translation>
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
        <translation>Wybierz nuty</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>Kliknij miejsce na pięciolinii albo klawisz, aby wybrać jego nutę; kliknij ponownie, aby ją odznaczyć.</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>Nuty wybrane na pięcioliniach</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>Nuty wybrane na klawiszach</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Wybrane nuty</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>Nie wybrano jeszcze nut.</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>Wybrane: %1.</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(Oktawa %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>Nuta: %1 (oktawa %2)</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>Nuta MIDI: %1</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>Cel osiągnięty: %1.</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>Tym razem cel nieosiągnięty: %1.</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>Poziom %1 opanowany! Następna runda przynosi poziom %2: %3.</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>Ćwiczysz: %1.</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>Ćwiczysz interwały: %1.</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>Ćwiczysz akordy: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>nie można utworzyć jej folderu</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>Gdzie jesteś</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>Odpowiedzi niezachowane</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>Wybór czeka</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>Nowe ustawienia zaczną obowiązywać od następnej rundy.</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>Z&amp;acznij teraz</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>Zakończ tę rundę tutaj (jej odpowiedzi zostaną zachowane) i zacznij nową według nowych ustawień</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>Klucz wiolinowy</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Klucz basowy</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Klucz wiolinowy i basowy</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>, krzyżyki</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>, bemole</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>, krzyżyki i bemole</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>, klucz wiolinowy od %1 do %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>, klucz basowy od %1 do %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>środkowe C oraz %1 w kluczu wiolinowym i %2 w basowym</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>C oktawę wyżej i niżej, %1 i %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>nuty obok środkowego C, %1 i %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>nuty obok %1 i %2</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>każda linia i pole obu pięciolinii</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>jedna linia dodana u góry i u dołu</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>dwie linie dodane</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>nuty z krzyżykami</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>nuty z bemolami</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>trzy linie dodane</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>cztery linie dodane: cały system fortepianowy</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>Poziom %1 z %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Dalej: %1.</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>To ostatni poziom.</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Poziom %1: %2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>, bez linii dodanych</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Nuty orientacyjne</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>Środkowe C i jego sąsiedzi</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>Ścieżka poziomów</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>Zakres na każdej pięciolinii</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>Wybrane nuty</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>Nuty orientacyjne: C, G wiolinowe, F basowe</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>Linie dodane</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1% dobrze</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Czas %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>, %1 nut/min</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>, %1% dobrze</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation> (cel: %1)</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>, w tonacji i poza nią, z kasownikami i krzyżykami</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>, w tonacji i poza nią, z kasownikami i bemolami</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>, w tonacji i poza nią, z kasownikami, krzyżykami i bemolami</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>, w tonacji</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1 (klucz wiolinowy)</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1 (klucz basowy)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>Opanowane nuty: %n z %1.</numerusform>
            <numerusform>Opanowane nuty: %n z %1.</numerusform>
            <numerusform>Opanowane nuty: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>, do %n linii dodanej</numerusform>
            <numerusform>, do %n linii dodanych</numerusform>
            <numerusform>, do %n linii dodanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>%n wybrana nuta</numerusform>
            <numerusform>%n wybrane nuty</numerusform>
            <numerusform>%n wybranych nut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>Do %n linii dodanej</numerusform>
            <numerusform>Do %n linii dodanych</numerusform>
            <numerusform>Do %n linii dodanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>%n nuta na minutę</numerusform>
            <numerusform>%n nuty na minutę</numerusform>
            <numerusform>%n nut na minutę</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1 (od %2 do %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>interwały harmoniczne od sekundy do kwinty</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>interwały melodyczne w górę i w dół, od sekundy do kwinty</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>interwały harmoniczne od seksty do oktawy</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>interwały melodyczne w górę i w dół, od seksty do oktawy</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>trójdźwięki durowe i mollowe w postaci zasadniczej</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>trójdźwięki zmniejszone i zwiększone</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>przewroty trójdźwięków</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>akordy septymowe w postaci zasadniczej</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>przewroty akordów septymowych</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>Opanowane interwały: %n z %1.</numerusform>
            <numerusform>Opanowane interwały: %n z %1.</numerusform>
            <numerusform>Opanowane interwały: %n z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>Opanowane akordy: %n z %1.</numerusform>
            <numerusform>Opanowane akordy: %n z %1.</numerusform>
            <numerusform>Opanowane akordy: %n z %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>Ćwiczeni&amp;e</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>Postęp&amp;y</translation>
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
        <translation>dzisiaj</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>Brak znalezionych nut w ciągu ostatniego %n dnia</numerusform>
            <numerusform>Brak znalezionych nut w ciągu ostatnich %n dni</numerusform>
            <numerusform>Brak znalezionych nut w ciągu ostatnich %n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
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
        <translation>Pokazane odpowiedzi</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>Pokaż odpo&amp;wiedzi:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>Dobrze za pierw&amp;szym razem</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>Czas z&amp;nalezienia</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>Postępy według klawiszy</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>Postępy według miejsca na pięciolinii</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>Znalezione nuty na minutę, dzień po dniu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Wszystkie odpowiedzi</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>Odpowiedzi przy nazywaniu nuty.</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>Odpowiedzi przy szukaniu klawisza usłyszanej nuty.</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>Odpowiedzi przy szukaniu klawisza.</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>Zielony: znalezione w sekundę; żółty: w trzy; czerwony: w pięć lub więcej. Klawisze i nuty bez koloru nie mają tu odpowiedzi.</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>Zielony: zawsze dobrze za pierwszym razem; żółty: w połowie przypadków; czerwony: nigdy. Klawisze i nuty bez koloru nie mają tu odpowiedzi.</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>Nie ma tu jeszcze odpowiedzi.</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>Najsłabiej: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Najczęściej: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>Ścieżka według poziomów: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>Wybrane nuty, ostatni %n dzień</numerusform>
            <numerusform>Wybrane nuty, ostatnie %n dni</numerusform>
            <numerusform>Wybrane nuty, ostatnie %n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>Dobrze za pierwszym razem: %1 z %n zadanej nuty (%2).</numerusform>
            <numerusform>Dobrze za pierwszym razem: %1 z %n zadanych nut (%2).</numerusform>
            <numerusform>Dobrze za pierwszym razem: %1 z %n zadanych nut (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>podano %1 zamiast %2, %n raz</numerusform>
            <numerusform>podano %1 zamiast %2, %n razy</numerusform>
            <numerusform>podano %1 zamiast %2, %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>zagrano %1 zamiast %2, %n raz</numerusform>
            <numerusform>zagrano %1 zamiast %2, %n razy</numerusform>
            <numerusform>zagrano %1 zamiast %2, %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>Nie zachowano %n odpowiedzi z tej sesji i nie uwzględniono jej tutaj.</numerusform>
            <numerusform>Nie zachowano %n odpowiedzi z tej sesji i nie uwzględniono ich tutaj.</numerusform>
            <numerusform>Nie zachowano %n odpowiedzi z tej sesji i nie uwzględniono ich tutaj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>poziom %1 – opanowano %n z %2 nut</numerusform>
            <numerusform>poziom %1 – opanowano %n z %2 nut</numerusform>
            <numerusform>poziom %1 – opanowano %n z %2 nut</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tercje</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>Kwarty</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>Trytony</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>Kwinty</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Seksty</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septymy</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktawy</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1: %2 za pierwszym razem (%n pytanie)</numerusform>
            <numerusform>%1: %2 za pierwszym razem (%n pytania)</numerusform>
            <numerusform>%1: %2 za pierwszym razem (%n pytań)</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>Interwały: %1.</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>Trójdźwięki durowe</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>Trójdźwięki molowe</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>Trójdźwięki zmniejszone</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>Trójdźwięki zwiększone</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>Akordy dominantowe septymowe</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>Akordy wielkie septymowe</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>Akordy molowe septymowe</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>Akordy półzmniejszone septymowe</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>Akordy zmniejszone septymowe</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>Akordy: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>poziom %1 – opanowano %n z %2 interwałów</numerusform>
            <numerusform>poziom %1 – opanowano %n z %2 interwałów</numerusform>
            <numerusform>poziom %1 – opanowano %n z %2 interwałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>poziom %1 – opanowano %n z %2 akordów</numerusform>
            <numerusform>poziom %1 – opanowano %n z %2 akordów</numerusform>
            <numerusform>poziom %1 – opanowano %n z %2 akordów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>z normalnym priorytetem (jądro odmówiło priorytetu czasu rzeczywistego: %1; RealtimeKit: %2)</translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation>nie przyznaje priorytetu czasu rzeczywistego</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>nie udało się ustawić wymaganego limitu czasu (%1 µs)</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>z priorytetem czasu rzeczywistego %1 od RealtimeKit</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Błąd wykonania „%1”:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Obiekt nie obsługuje tej właściwości lub metody</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indeks poza granicami</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Błąd zdefiniowany przez aplikację lub obiekt</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>Ustawienia nie zostały zapisane: plik ustawień jest tylko do odczytu. Zezwól na zapis.</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>Ustawienia nie zostały zapisane: w miejscu pliku ustawień jest coś innego. Przenieś to.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>Ustawienia nie zostały zapisane: nie można zapisywać w folderze ustawień. Zezwól na zapis.</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>Ustawienia nie zostały zapisane: nie można zapisać pliku ustawień. Sprawdź dysk.</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1: %2. Zmiany obowiązują i zostaną zapisane, gdy tylko plik będzie można zapisać: przy następnej zmianie lub przy zamknięciu %3.</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>Dźwięk wyłączony: nie udało się wczytać modułu dźwięku (%1). Zainstaluj ponownie Solvario z jego modułem dźwięku.</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Dźwięk wyłączony: brak soundfontu w %1. Zainstaluj pakiet timgm6mb-soundfont albo ustaw SOLVARIO_SOUNDFONT na plik .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>Dźwięk wyłączony: %1 nie jest użytecznym soundfontem (%2). Zainstaluj pakiet timgm6mb-soundfont albo ustaw SOLVARIO_SOUNDFONT na plik .sf2.</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>Dźwięk wyłączony: brak wyjścia audio (%1). Uruchom PulseAudio lub PipeWire albo podłącz urządzenie dźwiękowe; dźwięk wróci sam.</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>Dźwięk gra teraz przez %1.</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>Dźwięk wyłączony: wyjście audio zniknęło (%1).</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>Pięciolinia w kluczu wiolinowym</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>Pięciolinia w kluczu basowym</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Brak nuty</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>poza zakresem</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>pierwszej</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>drugiej</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>trzeciej</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>czwartej</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>piątej</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>pierwszym</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>drugim</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>trzecim</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>czwartym</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>pierwszej</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>drugiej</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>trzeciej</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>czwartej</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>na %1 linii</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>w %1 polu</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>tuż nad pięciolinią</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>tuż pod pięciolinią</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>na %1 linii dodanej nad pięciolinią</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>na %1 linii dodanej pod pięciolinią</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>nad %1 linią dodaną nad pięciolinią</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>pod %1 linią dodaną pod pięciolinią</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>, brzmi oktawę wyżej</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>, brzmi oktawę niżej</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>, brzmi dwie oktawy wyżej</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>, brzmi dwie oktawy niżej</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>, brzmi trzy oktawy wyżej</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>, brzmi trzy oktawy niżej</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1, poza zakresem (za wysoko)</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1, poza zakresem (za nisko)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>Nie pokazano żadnej nuty</translation>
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
        <translation>Zapisuj czarne klawisze z &amp;krzyżykami</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>Zapisuj czarne klawisze z &amp;bemolami</translation>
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
        <translation>Nie można wyświetlić pomocy: brakuje przeglądarki pomocy %1. Zainstaluj Solvario ponownie, aby ją przywrócić.</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>Nie można wyświetlić pomocy: nie udało się uruchomić przeglądarki pomocy %1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>Graj na klawiaturze fortepianu myszą.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licencja: GNU GPL, wersja 3 lub późniejsza</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ć&amp;wiczenia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>Sz&amp;ukaj w pomocy...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nuta</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>Nuta i oktawa</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>Nuta MIDI</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>Numer nuty MIDI</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nazwa nuty</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktawa</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>Fortepian</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>Trzymany interwał lub akord</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>Wejście MIDI</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>&amp;Graj na fortepianie z tych źródeł MIDI:</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>Źródła MIDI</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>Klawiatura MIDI: podłączona, dopóki jej nie odznaczysz.</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>Wyjście MIDI innego programu albo inne źródło.</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>Teraz niepodłączone (%1); kolejna próba, gdy się pojawi.</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>Ten fortepian nie ma wejścia MIDI.</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>Szukanie źródeł MIDI…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>Nie ma żadnego źródła MIDI. Podłącz klawiaturę MIDI albo uruchom program, który wysyła MIDI: pojawi się tutaj, gdy tylko będzie dostępny.</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>Źródło zaznaczone tutaj wchodzi własnym portem; połączone gdzie indziej, np. w krosownicy, wchodzi przez %1.</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>Wchodzi przez %1.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>Ćwiczenia są niedostępne: nie udało się wczytać tej części Solvario (solvario-practice).

%1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>Angielskie: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Niemieckie: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Francuskie: %1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>Włoskie: %1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>Hiszpańskie: %1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>Portugalskie: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>&amp;Nazwy nut:</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>Numeracja &amp;oktaw:</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatycznie (%1)</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>&amp;Wejście MIDI…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>Wybiera klawiatury MIDI i programy, które grają na fortepianie</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>Pokazuj na klawiaturze „środkowe %1”.</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>Jak w szkole: środkowe C to %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>Naukowo: środkowe C to %1</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>Nazwy na &amp;każdym klawiszu</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>Pisze nazwę na każdym klawiszu fortepianu, nie tylko na klawiszach C</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>&amp;Soundfont:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Wy&amp;bierz…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>Wybiera plik soundfontu dla fortepianu</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Domyślny: %1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT wybiera soundfont: %1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 nie istnieje; soundfont pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 nie jest soundfontem (.sf2 ani .sf3); soundfont pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Wybierz soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonty (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>Naukowo: tak samo, środkowe C to %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>Niderlandzkie: %1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>Rosyjskie: %1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>Japońskie: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>Graj na klawiaturze fortepianu myszą: Solvario nazywa każdą zagraną nutę i zapisuje ją w kluczu wiolinowym i basowym.</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Wyświetla zbiór pomocy Solvario.</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>Otwórz indeks słów kluczowych przefiltrowany według &lt;słowo&gt;.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>słowo</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>Zbiór pomocy.</translation>
    </message>
</context>
</TS>
