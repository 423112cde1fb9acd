// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/keysignature.h"
#include "practice/drill/practicechoices.h"

#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;

namespace {

// Checks key signatures from the letters they alter to the notes a drill asks and the keys that
// named notes stand for. A signature is a signed number here: above zero it counts sharps, below
// zero flats, and letters run from 0 for C to 6 for B. Each test reads its rows from the data slot
// that shares its name. This helper joins question names with spaces, so one string comparison
// covers the spelling, octave, number and order of the questions at once.
QString names(const QList<Question> &questions)
{
    QStringList list;
    for (const Question &question : questions)
        list << question.name();
    return list.join(u' ');
}

// The treble staff's white keys from C4 to C5, picked.
PracticeChoices octaveFromMiddleC(int signature, PracticeChoices::Accidentals accidentals = {})
{
    PracticeChoices c;
    c.notes = PracticeChoices::Notes::Picked;
    // The picks stay white keys whatever the signature, which then alters them: key 65 in G major
    // comes out as F sharp 4.
    c.trebleKeys = {60, 62, 64, 65, 67, 69, 71, 72};
    c.accidentals = accidentals;
    c.keySignature = signature;
    return c;
}

} // namespace

// Key signatures: the letters they alter, where printed music writes their signs, the notes a
// drill asks in a key, and the names learners give notes.
class TestKeySignature : public QObject
{
    Q_OBJECT

private slots:
    void lettersInTheirOrder_data();
    void lettersInTheirOrder();
    void signsWhereMusicPrintsThem_data();
    void signsWhereMusicPrintsThem();
    void notesAskedFollowTheKey_data();
    void notesAskedFollowTheKey();
    void aSignatureCoversOnlyItsOwnSigns_data();
    void aSignatureCoversOnlyItsOwnSigns();
    void aNameGivesItsKeyNearTheNote_data();
    void aNameGivesItsKeyNearTheNote();
};

void TestKeySignature::lettersInTheirOrder_data()
{
    QTest::addColumn<int>("signature");
    QTest::addColumn<QList<int>>("letters");
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("G major: F sharp") << 1 << QList<int>{3};
    QTest::newRow("E major: F C G D") << 4 << QList<int>{3, 0, 4, 1};
    QTest::newRow("B major: F C G D A") << 5 << QList<int>{3, 0, 4, 1, 5};
    QTest::newRow("F major: B flat") << -1 << QList<int>{6};
    // Order matters as well as content: the signs come in the order they are written, so B (6)
    // leads, and a smaller flat signature is a beginning of this list.
    QTest::newRow("D flat major: B E A D G") << -5 << QList<int>{6, 2, 5, 1, 4};
    // Seven is held at five, so E and B, the sixth and seventh letters to be sharpened, are
    // expected to stay natural.
    QTest::newRow("beyond five: five") << 7 << QList<int>{3, 0, 4, 1, 5};
}

void TestKeySignature::lettersInTheirOrder()
{
    QFETCH(int, signature);
    QFETCH(QList<int>, letters);
    QCOMPARE(KeySignature::letters(signature), letters);
    for (int letter = 0; letter < 7; ++letter) {
        // All seven letters are tried, so a sign on a letter outside the row's list fails too.
        // With no signature the list is empty and the first branch already gives natural.
        const Accidental expected = !letters.contains(letter) ? Accidental::Natural
                                    : signature > 0           ? Accidental::Sharp
                                                              : Accidental::Flat;
        QCOMPARE(KeySignature::signOf(letter, signature), expected);
    }
}

void TestKeySignature::signsWhereMusicPrintsThem_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("signature");
    QTest::addColumn<QList<int>>("positions");
    // Positions in half spaces above the bottom line: treble E4 = 0, bass G2 = 0.
    // Treble sharps F5 C5 G5 D5 A4; flats B4 E5 A4 D5 G4.
    QTest::newRow("treble sharps") << Clef::Treble << 5 << QList<int>{8, 5, 9, 6, 3};
    QTest::newRow("treble flats") << Clef::Treble << -5 << QList<int>{4, 7, 3, 6, 2};
    // Bass sharps F3 C3 G3 D3 A2; flats B2 E3 A2 D3 G2.
    QTest::newRow("bass sharps") << Clef::Bass << 5 << QList<int>{6, 3, 7, 4, 1};
    QTest::newRow("bass flats") << Clef::Bass << -5 << QList<int>{2, 5, 1, 4, 0};
    QTest::newRow("two sharps on the bass") << Clef::Bass << 2 << QList<int>{6, 3};
    QTest::newRow("none") << Clef::Treble << 0 << QList<int>{};
}

void TestKeySignature::signsWhereMusicPrintsThem()
{
    QFETCH(Clef, clef);
    QFETCH(int, signature);
    QFETCH(QList<int>, positions);
    QCOMPARE(KeySignature::positions(clef, signature), positions);
}

void TestKeySignature::notesAskedFollowTheKey_data()
{
    QTest::addColumn<PracticeChoices>("choices");
    QTest::addColumn<QString>("names");
    QTest::newRow("C major") << octaveFromMiddleC(0) << "C4 D4 E4 F4 G4 A4 B4 C5";
    QTest::newRow("G major: an F is F sharp") << octaveFromMiddleC(1) << "C4 D4 E4 F#4 G4 A4 B4 C5";
    QTest::newRow("D major") << octaveFromMiddleC(2) << "C#4 D4 E4 F#4 G4 A4 B4 C#5";
    QTest::newRow("F major: a B is B flat") << octaveFromMiddleC(-1) << "C4 D4 E4 F4 G4 A4 Bb4 C5";
    QTest::newRow("D flat major") << octaveFromMiddleC(-5) << "C4 Db4 Eb4 F4 Gb4 Ab4 Bb4 C5";
    // With accidentals chosen, the notes against the signature are asked too, with their own
    // signs: C sharp and A sharp in F major, beside C and A.
    PracticeChoices sharps = octaveFromMiddleC(-1, PracticeChoices::Accidentals::Sharps);
    sharps.trebleKeys = {60, 61, 69, 70};
    QTest::newRow("picked notes against the key keep their signs") << sharps << "C4 C#4 A4 A#4";
    // F natural in G major is the white key F; F sharp is the key's own.
    PracticeChoices againstG = octaveFromMiddleC(1, PracticeChoices::Accidentals::Sharps);
    // One picked key, 65, gives two questions, the key's own F sharp first and then the natural,
    // so the list is not in rising order of pitch.
    QTest::newRow("G major with sharps: F natural asked beside F sharp")
        << againstG << "C4 D4 E4 F#4 F4 G4 A4 B4 C5";
    PracticeChoices againstF = octaveFromMiddleC(-1, PracticeChoices::Accidentals::Flats);
    QTest::newRow("F major with flats: B natural asked beside B flat")
        << againstF << "C4 D4 E4 F4 G4 A4 Bb4 B4 C5";
}

void TestKeySignature::notesAskedFollowTheKey()
{
    QFETCH(PracticeChoices, choices);
    QFETCH(QString, names);
    // The fetched variable hides the helper of the same name, hence the leading ::.
    QCOMPARE(::names(choices.questions()), names);
    // Letters are capitals, so a lower-case b can only be a flat sign: Bb4 counts, B4 does not. A
    // signature alone is enough to make this true, as in the G major row.
    QCOMPARE(choices.namesAccidentals(), names.contains(u'#') || names.contains(u'b'));
}

void TestKeySignature::aSignatureCoversOnlyItsOwnSigns_data()
{
    QTest::addColumn<Question>("note");
    QTest::addColumn<int>("signature");
    QTest::addColumn<bool>("covered");
    QTest::newRow("F sharp in G major") << Question{66, Accidental::Sharp} << 1 << true;
    // A natural against the signature has to be written with a sign of its own, so it is not
    // covered.
    QTest::newRow("F natural in G major") << Question{65} << 1 << false;
    QTest::newRow("C sharp in G major") << Question{61, Accidental::Sharp} << 1 << false;
    // Key 66 again, but on the letter G, which this signature leaves alone: the spelling decides,
    // not the sounding key.
    QTest::newRow("G flat in G major") << Question{66, Accidental::Flat} << 1 << false;
    QTest::newRow("B flat in F major") << Question{70, Accidental::Flat} << -1 << true;
    QTest::newRow("A sharp in F major") << Question{70, Accidental::Sharp} << -1 << false;
    QTest::newRow("F sharp with no signature") << Question{66, Accidental::Sharp} << 0 << false;
}

void TestKeySignature::aSignatureCoversOnlyItsOwnSigns()
{
    QFETCH(Question, note);
    QFETCH(int, signature);
    QFETCH(bool, covered);
    QCOMPARE(KeySignature::covers(note, signature), covered);
}

void TestKeySignature::aNameGivesItsKeyNearTheNote_data()
{
    QTest::addColumn<Question>("near");
    QTest::addColumn<NoteName>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("written");
    // In the octave of the note's letter, whatever its sign.
    QTest::newRow("E near E4") << Question{64} << NoteName{2} << 64 << "E4";
    QTest::newRow("C sharp near C sharp 4")
        << Question{61, Accidental::Sharp} << NoteName{0, Accidental::Sharp} << 61 << "C#4";
    QTest::newRow("D flat near C sharp 4")
        << Question{61, Accidental::Sharp} << NoteName{1, Accidental::Flat} << 61 << "Db4";
    // Near means the same octave number, not the shortest distance: B3 at 59 is one key from C4,
    // yet the answer is B4 at 71.
    QTest::newRow("B near C4 is B4") << Question{60} << NoteName{6} << 71 << "B4";
    // The note is in octave 3, where C is 48; the flat takes it to 47, which sounds as B2 but
    // keeps the name C flat 3.
    QTest::newRow("C flat near B flat 3")
        << Question{58, Accidental::Flat} << NoteName{0, Accidental::Flat} << 47 << "Cb3";
    QTest::newRow("E sharp near F4")
        << Question{65} << NoteName{2, Accidental::Sharp} << 65 << "E#4";
    QTest::newRow("B sharp near C5 is above it")
        << Question{72} << NoteName{6, Accidental::Sharp} << 84 << "B#5";
}

void TestKeySignature::aNameGivesItsKeyNearTheNote()
{
    QFETCH(Question, near);
    QFETCH(NoteName, name);
    QFETCH(int, key);
    QFETCH(QString, written);
    QCOMPARE(name.keyNear(near), key);
    // The way back needs the sign beside the key: 61 alone could be C sharp or D flat.
    QCOMPARE(NoteName::ofKey(key, name.accidental), name);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE((Question{key, name.accidental}.name()), written);
}

QTEST_GUILESS_MAIN(TestKeySignature)
#include "tst_keysignature.moc"
