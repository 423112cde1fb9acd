// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/notenames.h"
#include "music/pitch/pitch.h"

#include <QFile>
#include <QTest>

using NoteNames::Accidental;
using NoteNames::Naming;
using NoteNames::Octaves;
using NoteNames::System;

// Note names as each naming system writes and says them, over every key of the piano.
class TestNoteNames : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyInEverySystem();
    void writtenAndSpoken_data();
    void writtenAndSpoken();
    void aKeyAsAListenerHearsIt_data();
    void aKeyAsAListenerHearsIt();
    void theWhiteKeysLetters();
    void eachLetterWithEachSign_data();
    void eachLetterWithEachSign();
    void systemFromTheLanguages_data();
    void systemFromTheLanguages();
};

// Reads the table of keys line by line and compares each key's name and octave in every system.
// The rows must start at the piano's lowest key and go up one key at a time.
void TestNoteNames::everyKeyInEverySystem()
{
    // QStringLiteral takes only a literal, so the macro has to expand to a quoted path.
    QFile table(QStringLiteral(SOLVARIO_NOTE_NAMES_TABLE));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int keys = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        // One cell for the note and one for each system, in the order of NoteNames::Systems. This
        // also keeps cells.at() below within range.
        QCOMPARE(cells.size(), 1 + int(NoteNames::Systems.size()));
        const int note = cells.first().toInt();
        // The first row is Pitch::Lowest + 21 and each row after it one higher, so a key left out,
        // repeated or out of order fails here.
        QCOMPARE(note, Pitch::Lowest + 21 + keys);
        for (size_t i = 0; i < NoteNames::Systems.size(); ++i) {
            const System system = NoteNames::Systems[i];
            // A cell holds the name, one space and the octave as that system's learners count it.
            const QString shown =
                NoteNames::keyName(Pitch::pitchClass(note), system) + u' ' +
                QString::number(NoteNames::octave(note, {system, Octaves::AsTaught}));
            QCOMPARE(shown, cells.at(int(i) + 1));
            // The scientific octave is the same in every system, whatever the taught one is.
            QCOMPARE(NoteNames::octave(note, {system, Octaves::Scientific}), Pitch::octave(note));
        }
        ++keys;
    }
    // Catches a table that ends early: with 88 rows the last is Pitch::Lowest + 21 + 87, the top
    // key of the piano.
    QCOMPARE(keys, 88);
}

// Each row asks for one note with one accidental in one system. The written form joins name, sign
// and octave; the spoken form says the sign as a word and sets the octave apart; the key form
// ignores the accidental asked for.
void TestNoteNames::writtenAndSpoken_data()
{
    QTest::addColumn<System>("system");
    QTest::addColumn<int>("note");
    QTest::addColumn<Accidental>("accidental");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("key"); // the key, both spellings said

    const auto E = System::English, G = System::German, F = System::French, I = System::Italian,
               S = System::Spanish, P = System::Portuguese, D = System::Dutch, R = System::Russian,
               J = System::Japanese;
    const auto N = Accidental::Natural, Sh = Accidental::Sharp, Fl = Accidental::Flat;
    // Note 60 is the point to compare octaves by: 4 here, 3 in French and 1 in Russian.
    QTest::newRow("English middle C") << E << 60 << N << "C4"
                                      << "C 4"
                                      << "C 4";
    // Asked as a sharp, the note is written and spoken as C sharp alone, but the key still gives D
    // flat as well.
    QTest::newRow("English sharp") << E << 61 << Sh << "C#4"
                                   << "C sharp 4"
                                   << "C sharp 4 or D flat 4";
    QTest::newRow("English flat") << E << 70 << Fl << "Bb4"
                                  << "B flat 4"
                                  << "A sharp 4 or B flat 4";
    QTest::newRow("German H") << G << 71 << N << "H4"
                              << "H 4"
                              << "H 4";
    // In German the letter B alone is note 70, and the white key 71 above it is H. The same key as
    // a sharp is Ais, so the key form has both.
    QTest::newRow("German B is B flat") << G << 70 << Fl << "B4"
                                        << "B 4"
                                        << "Ais 4 oder B 4";
    // E and A take only an s for the flat, Es and As, where G takes es: Ges.
    QTest::newRow("German Es") << G << 63 << Fl << "Es4"
                               << "Es 4"
                               << "Dis 4 oder Es 4";
    QTest::newRow("German As") << G << 56 << Fl << "As3"
                               << "As 3"
                               << "Gis 3 oder As 3";
    QTest::newRow("German Ges") << G << 66 << Fl << "Ges4"
                                << "Ges 4"
                                << "Fis 4 oder Ges 4";
    // French counts octaves one lower than the scientific 4 for this note.
    QTest::newRow("French middle C") << F << 60 << N << "Do3"
                                     << "Do 3"
                                     << "Do 3";
    // The flat is a plain letter b when written and the word bémol when spoken, and the joining
    // "ou" is French too.
    QTest::newRow("French flat") << F << 61 << Fl << "Réb3"
                                 << "Ré bémol 3"
                                 << "Do dièse 3 ou Ré bémol 3";
    // The scientific octave of note 21 is 0, one less is -1. The minus belongs to the number, so
    // the written form runs straight on as La-1.
    QTest::newRow("French lowest key") << F << 21 << N << "La-1"
                                       << "La -1"
                                       << "La -1";
    // Italian also counts one lower: note 82 is in scientific octave 5 and comes out as 4.
    QTest::newRow("Italian sharp") << I << 82 << Sh << "La#4"
                                   << "La diesis 4"
                                   << "La diesis 4 o Si bemolle 4";
    QTest::newRow("Spanish sharp") << S << 66 << Sh << "Fa#3"
                                   << "Fa sostenido 3"
                                   << "Fa sostenido 3 o Sol bemol 3";
    QTest::newRow("Portuguese accents") << P << 65 << N << "Fá3"
                                        << "Fá 3"
                                        << "Fá 3";
    QTest::newRow("Portuguese flat") << P << 68 << Fl << "Láb3"
                                     << "Lá bemol 3"
                                     << "Sol sustenido 3 ou Lá bemol 3";
    // Dutch uses letters as German does, but B is the white key 71 here, and the octaves are the
    // scientific ones.
    QTest::newRow("Dutch B is B natural") << D << 71 << N << "B4"
                                          << "B 4"
                                          << "B 4";
    // The flat of B is Bes in Dutch, where German has plain B.
    QTest::newRow("Dutch Bes") << D << 70 << Fl << "Bes4"
                               << "Bes 4"
                               << "Ais 4 of Bes 4";
    QTest::newRow("Dutch Es") << D << 51 << Fl << "Es3"
                              << "Es 3"
                              << "Dis 3 of Es 3";
    QTest::newRow("Dutch sharp") << D << 61 << Sh << "Cis4"
                                 << "Cis 4"
                                 << "Cis 4 of Des 4";
    // Russian counts three lower than scientific, so the octave from middle C is 1.
    QTest::newRow("Russian first octave") << R << 60 << N << QStringLiteral("До1")
                                          << QStringLiteral("До 1") << QStringLiteral("До 1");
    // Spoken, the sign is joined to the name by a hyphen, unlike the space in the other European
    // systems.
    QTest::newRow("Russian sharp")
        << R << 61 << Sh << QStringLiteral("До#1") << QStringLiteral("До-диез 1")
        << QStringLiteral("До-диез 1 или Ре-бемоль 1");
    // Note 58 is in scientific octave 3, so it shows that octave 0 is written as a number like the
    // rest.
    QTest::newRow("Russian small octave flat")
        << R << 58 << Fl << QStringLiteral("Сиb0") << QStringLiteral("Си-бемоль 0")
        << QStringLiteral("Ля-диез 0 или Си-бемоль 0");
    // Scientific octave 0 less three gives -3.
    QTest::newRow("Russian lowest key") << R << 21 << N << QStringLiteral("Ля-3")
                                        << QStringLiteral("Ля -3") << QStringLiteral("Ля -3");
    // Japanese keeps the scientific octave numbers.
    QTest::newRow("Japanese middle C") << J << 60 << N << QStringLiteral("ド4")
                                       << QStringLiteral("ド 4") << QStringLiteral("ド 4");
    // The word for the sign follows the name with no space between; only the octave is set apart.
    QTest::newRow("Japanese flat")
        << J << 68 << Fl << QStringLiteral("ラb4") << QStringLiteral("ラフラット 4")
        << QStringLiteral("ソシャープ 4 または ラフラット 4");
    // The name itself takes two characters here, so nothing may count on one character for a name.
    QTest::newRow("Japanese fa sharp")
        << J << 66 << Sh << QStringLiteral("ファ#4") << QStringLiteral("ファシャープ 4")
        << QStringLiteral("ファシャープ 4 または ソフラット 4");
    // A white key has no accidental to write; a black key asked for plainly is its sharp.
    QTest::newRow("a white key asked as a flat") << E << 64 << Fl << "E4"
                                                 << "E 4"
                                                 << "E 4";
    QTest::newRow("a black key asked plainly") << G << 61 << N << "Cis4"
                                               << "Cis 4"
                                               << "Cis 4 oder Des 4";
}

// All three forms are checked from the same row, with octaves as taught; scientific octaves are
// checked in aKeyAsAListenerHearsIt. spokenKey takes no accidental, as it gives both spellings of
// a black key by itself.
void TestNoteNames::writtenAndSpoken()
{
    QFETCH(System, system);
    QFETCH(int, note);
    QFETCH(Accidental, accidental);
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QFETCH(QString, key);
    const Naming naming{system, Octaves::AsTaught};
    QCOMPARE(NoteNames::writtenWithOctave(note, accidental, naming), written);
    QCOMPARE(NoteNames::spoken(note, accidental, naming), spoken);
    QCOMPARE(NoteNames::spokenKey(note, naming), key);
}

// What the piano and the staves tell assistive technology: a white key as written, a black key
// with both spellings said; in English exactly as the program has always said it.
void TestNoteNames::aKeyAsAListenerHearsIt_data()
{
    QTest::addColumn<Naming>("naming");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("heard");
    // The English naming is left at its defaults on purpose: the test compares it with Naming{} to
    // choose the rows to check against Pitch as well.
    const Naming english, german{System::German, Octaves::AsTaught},
        french{System::French, Octaves::AsTaught},
        frenchScientific{System::French, Octaves::Scientific},
        spanish{System::Spanish, Octaves::AsTaught}, dutch{System::Dutch, Octaves::AsTaught},
        russian{System::Russian, Octaves::AsTaught},
        russianScientific{System::Russian, Octaves::Scientific},
        japanese{System::Japanese, Octaves::AsTaught};
    // A white key stays closed up as C4 here, not "C 4" as spoken() gives it.
    QTest::newRow("English middle C") << english << 60 << "C4, MIDI 60";
    QTest::newRow("English black key") << english << 68 << "G sharp 4 or A flat 4, MIDI 68";
    // Below zero the octave has to round down: -1 is the B under note 0, and as note 0 begins
    // octave -1, this B is in -2. Division that rounds toward zero would put it in -1.
    QTest::newRow("English below MIDI") << english << -1 << "B-2, MIDI -1";
    QTest::newRow("German H") << german << 71 << "H4, MIDI 71";
    QTest::newRow("German B flat") << german << 70 << "Ais 4 oder B 4, MIDI 70";
    QTest::newRow("French middle C") << french << 60 << "Do3, MIDI 60";
    QTest::newRow("French black key") << french << 61 << "Do dièse 3 ou Ré bémol 3, MIDI 61";
    // Only the number changes with scientific octaves: Do3 becomes Do4, and the name stays French.
    QTest::newRow("French scientific") << frenchScientific << 60 << "Do4, MIDI 60";
    QTest::newRow("Spanish lowest key") << spanish << 21 << "La-1, MIDI 21";
    QTest::newRow("Dutch B") << dutch << 59 << "B3, MIDI 59";
    QTest::newRow("Dutch Bes") << dutch << 58 << "Ais 3 of Bes 3, MIDI 58";
    QTest::newRow("Russian middle C") << russian << 60 << QStringLiteral("До1, MIDI 60");
    QTest::newRow("Russian scientific")
        << russianScientific << 60 << QStringLiteral("До4, MIDI 60");
    // Scientific octave 8 less three is 5.
    QTest::newRow("Russian highest key") << russian << 108 << QStringLiteral("До5, MIDI 108");
    // Both spellings carry the octave, 5 less three, and the MIDI number is said once at the end.
    QTest::newRow("Russian black key")
        << russian << 75 << QStringLiteral("Ре-диез 2 или Ми-бемоль 2, MIDI 75");
    QTest::newRow("Japanese A") << japanese << 69 << QStringLiteral("ラ4, MIDI 69");
}

// spokenName is spokenNote without its MIDI part, so both are checked from one column.
void TestNoteNames::aKeyAsAListenerHearsIt()
{
    QFETCH(Naming, naming);
    QFETCH(int, note);
    QFETCH(QString, heard);
    QCOMPARE(NoteNames::spokenNote(note, naming), heard);
    // Keeps what stands before the first ", MIDI": "B-2, MIDI -1" gives "B-2".
    QCOMPARE(NoteNames::spokenName(note, naming), heard.section(QStringLiteral(", MIDI"), 0, 0));
    // Pitch::spokenNote takes no naming, so it can agree only with the default one. This holds the
    // two functions to the same English text.
    if (naming == Naming{})
        QCOMPARE(Pitch::spokenNote(note), heard);
}

// Joining the list into one text checks the names, their order from C and their number in a single
// comparison.
void TestNoteNames::theWhiteKeysLetters()
{
    QCOMPARE(NoteNames::letters(System::English).join(u' '), QStringLiteral("C D E F G A B"));
    // Of the three systems with letters only German ends in H.
    QCOMPARE(NoteNames::letters(System::German).join(u' '), QStringLiteral("C D E F G A H"));
    QCOMPARE(NoteNames::letters(System::French).join(u' '),
             QStringLiteral("Do Ré Mi Fa Sol La Si"));
    // Portuguese puts accents on Dó, Fá and Lá besides Ré, which French has alone.
    QCOMPARE(NoteNames::letters(System::Portuguese).join(u' '),
             QStringLiteral("Dó Ré Mi Fá Sol Lá Si"));
    QCOMPARE(NoteNames::letters(System::Dutch).join(u' '), QStringLiteral("C D E F G A B"));
    QCOMPARE(NoteNames::letters(System::Russian).join(u' '),
             QStringLiteral("До Ре Ми Фа Соль Ля Си"));
    QCOMPARE(NoteNames::letters(System::Japanese).join(u' '),
             QStringLiteral("ド レ ミ ファ ソ ラ シ"));
}

// Every name a learner can give, a white key's sharp or flat too (E sharp, C flat): the name
// buttons write and read them so.
void TestNoteNames::eachLetterWithEachSign_data()
{
    // Each text holds seven names from C up, divided by single spaces, as the test joins them.
    QTest::addColumn<System>("system");
    QTest::addColumn<QString>("naturals");
    QTest::addColumn<QString>("sharps");
    QTest::addColumn<QString>("flats");
    QTest::newRow("English") << System::English << "C D E F G A B"
                             << "C# D# E# F# G# A# B#"
                             << "Cb Db Eb Fb Gb Ab Bb";
    // The seventh letter is H, so its sharp is His, but its flat is B and not a form of H. E and A
    // shorten to Es and As.
    QTest::newRow("German") << System::German << "C D E F G A H"
                            << "Cis Dis Eis Fis Gis Ais His"
                            << "Ces Des Es Fes Ges As B";
    QTest::newRow("French") << System::French << QStringLiteral("Do Ré Mi Fa Sol La Si")
                            << QStringLiteral("Do# Ré# Mi# Fa# Sol# La# Si#")
                            << QStringLiteral("Dob Réb Mib Fab Solb Lab Sib");
    QTest::newRow("Italian") << System::Italian << "Do Re Mi Fa Sol La Si"
                             << "Do# Re# Mi# Fa# Sol# La# Si#"
                             << "Dob Reb Mib Fab Solb Lab Sib";
    QTest::newRow("Spanish") << System::Spanish << "Do Re Mi Fa Sol La Si"
                             << "Do# Re# Mi# Fa# Sol# La# Si#"
                             << "Dob Reb Mib Fab Solb Lab Sib";
    // The accent of the name stays before the sign: Dó, Dó#, Dób.
    QTest::newRow("Portuguese") << System::Portuguese << QStringLiteral("Dó Ré Mi Fá Sol Lá Si")
                                << QStringLiteral("Dó# Ré# Mi# Fá# Sol# Lá# Si#")
                                << QStringLiteral("Dób Réb Mib Fáb Solb Láb Sib");
    // Dutch, unlike German, spells B's sharp and flat from B: Bis, Bes.
    QTest::newRow("Dutch") << System::Dutch << "C D E F G A B"
                           << "Cis Dis Eis Fis Gis Ais Bis"
                           << "Ces Des Es Fes Ges As Bes";
    // The signs are the same # and b as in the other systems, even after Cyrillic names; the words
    // for them belong to the spoken form.
    QTest::newRow("Russian") << System::Russian << QStringLiteral("До Ре Ми Фа Соль Ля Си")
                             << QStringLiteral("До# Ре# Ми# Фа# Соль# Ля# Си#")
                             << QStringLiteral("Доb Реb Миb Фаb Сольb Ляb Сиb");
    QTest::newRow("Japanese") << System::Japanese << QStringLiteral("ド レ ミ ファ ソ ラ シ")
                              << QStringLiteral("ド# レ# ミ# ファ# ソ# ラ# シ#")
                              << QStringLiteral("ドb レb ミb ファb ソb ラb シb");
}

// Letters are counted 0 to 6 from C, and are not pitch classes. The sign asked for is therefore
// kept on a white key, E# or Cb, where writtenWithOctave drops it and gives E4 for an E asked as a
// flat.
void TestNoteNames::eachLetterWithEachSign()
{
    QFETCH(System, system);
    const auto names = [system](Accidental accidental) {
        QStringList written;
        for (int letter = 0; letter < 7; ++letter)
            written << NoteNames::writtenLetter(letter, accidental, system);
        return written.join(u' ');
    };
    // QTEST compares with the named column of the current row, which is why these three are not
    // fetched above.
    QTEST(names(Accidental::Natural), "naturals");
    QTEST(names(Accidental::Sharp), "sharps");
    QTEST(names(Accidental::Flat), "flats");
}

// The list is in order of preference, and the first language with a system decides. Tags come with
// a hyphen or an underscore, with a region or without.
void TestNoteNames::systemFromTheLanguages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<System>("system");
    QTest::newRow("French") << QStringList{"fr-FR"} << System::French;
    // The underscore form must give the same as fr-FR above, and the region makes no difference.
    QTest::newRow("French of Canada") << QStringList{"fr_CA"} << System::French;
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << System::German;
    // Norwegian has no system of its own name and takes the German one.
    QTest::newRow("Norwegian") << QStringList{"nb-NO"} << System::German;
    QTest::newRow("Italian") << QStringList{"it"} << System::Italian;
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << System::Spanish;
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << System::Portuguese;
    QTest::newRow("Dutch") << QStringList{"nl-NL"} << System::Dutch;
    QTest::newRow("Dutch of Belgium") << QStringList{"nl_BE"} << System::Dutch;
    QTest::newRow("Russian") << QStringList{"ru-RU"} << System::Russian;
    QTest::newRow("Japanese") << QStringList{"ja_JP"} << System::Japanese;
    // Polish learners read the German letters, H and B.
    QTest::newRow("Polish") << QStringList{"pl-PL"} << System::German;
    QTest::newRow("English") << QStringList{"en-US"} << System::English;
    // Chinese lessons write the English letters (and numbers, which are not names of keys).
    QTest::newRow("no system of its own") << QStringList{"zh-CN"} << System::English;
    // Chinese is passed over, German is the first with a system, and French after it no longer
    // counts.
    QTest::newRow("the first that has one")
        << QStringList{"zh-CN", "de-DE", "fr-FR"} << System::German;
    // A passed-over language may be followed by several that have a system; their order in the
    // list decides, not the order of the systems.
    QTest::newRow("Japanese before Dutch") << QStringList{"zh-TW", "ja", "nl"} << System::Japanese;
    // English counts as a system found and ends the search. Were it treated like Chinese, as a
    // mere fallback, the answer would be German.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << System::English;
    // With nothing to go by the answer is English, so callers get a usable system from an empty
    // list too.
    QTest::newRow("nothing") << QStringList{} << System::English;
    QTest::newRow("the C locale") << QStringList{"C"} << System::English;
}

void TestNoteNames::systemFromTheLanguages()
{
    QFETCH(QStringList, languages);
    QFETCH(System, system);
    QCOMPARE(NoteNames::forLanguages(languages), system);
}

// No application object is made here, so these tests must not need an event loop or installed
// translations.
QTEST_APPLESS_MAIN(TestNoteNames)
#include "tst_notenames.moc"
