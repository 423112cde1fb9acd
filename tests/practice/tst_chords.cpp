// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "practice/drill/chords.h"
#include "practice/drill/drillsession.h"
#include "practice/drill/item.h"
#include "tests/support/fakeanswerlog.h"

#include <QTest>

using A = WrittenNote::Accidental;
using Harmony::Quality;
using StaffLayout::Clef;

Q_DECLARE_METATYPE(PracticeChoices)
Q_DECLARE_METATYPE(WrittenNote::Accidental)

namespace {

PracticeChoices chords(PracticeChoices::Subject subject, PracticeChoices::Accidentals accidentals)
{
    PracticeChoices c;
    c.notes = PracticeChoices::Notes::Range;
    c.ledgerLines = 4;
    c.accidentals = accidentals;
    c.subject = subject;
    c.roundLength = 10;
    return c;
}

QString namesOf(const Question &question)
{
    QStringList names;
    for (const WrittenNote &note : question.notes())
        names << note.name();
    return names.join(u' ');
}

} // namespace

// Chords as the drill asks them: stacked in thirds from their root, spelt as a teacher spells
// them, each an item by its quality and inversion, found by all its keys.
class TestChords : public QObject
{
    Q_OBJECT

private slots:
    void everyChordIsStackedAndSpelt_data();
    void everyChordIsStackedAndSpelt();
    void chordsOnANote_data();
    void chordsOnANote();
    void aChordIsFoundByAllItsKeys();
    void aChordIsNamedByQualityAndPosition();
};

void TestChords::everyChordIsStackedAndSpelt_data()
{
    using S = PracticeChoices::Subject;
    using Acc = PracticeChoices::Accidentals;
    QTest::addColumn<PracticeChoices>("choices");
    QTest::addColumn<int>("notes");
    QTest::newRow("triads on white keys") << chords(S::Triads, Acc::None) << 3;
    QTest::newRow("triads on every key") << chords(S::Triads, Acc::Both) << 3;
    QTest::newRow("seventh chords on every key") << chords(S::Sevenths, Acc::Both) << 4;
}

// Every chord asked: its notes a third apart in letters, low to high, on one staff within the
// ledger lines, the quality and inversion it is kept under those its keys make, its root spelt
// by Harmony::spelling().
void TestChords::everyChordIsStackedAndSpelt()
{
    QFETCH(PracticeChoices, choices);
    QFETCH(int, notes);
    const QList<Question> questions = choices.questions();
    QSet<std::pair<int, int>> kinds;
    for (const Question &question : questions) {
        const QString name = namesOf(question);
        const QList<WrittenNote> written = question.notes();
        QCOMPARE(written.size(), notes);
        for (qsizetype i = 1; i < written.size(); ++i) {
            QVERIFY2(written.at(i).midi > written.at(i - 1).midi, qPrintable(name));
            QCOMPARE(written.at(i).clef, question.clef);
            QCOMPARE(written.at(i).place, 0);
            QVERIFY2(written.at(i).fitsWithin(4), qPrintable(name));
        }
        const std::optional<Chords::Kind> kind = Chords::kindOf(question);
        QVERIFY2(kind, qPrintable(name));
        kinds.insert({int(kind->quality), kind->inversion});
        // Each note on the letter a third above another, and the root as the chord spells it.
        const int bassLetter = int(Pitch::diatonicStep(question.writtenKey()));
        QSet<int> letters;
        for (const WrittenNote &note : written)
            letters << int(Pitch::diatonicStep(note.writtenKey()) - bassLetter) % 7;
        const int rootOffset = kind->inversion == 0 ? 0 : (7 - 2 * kind->inversion % 7) % 7;
        for (int tone = 0; tone < notes; ++tone)
            QVERIFY2(letters.contains((rootOffset + 2 * tone) % 7), qPrintable(name));
        const Item item = Item::of(question);
        QCOMPARE(item.kind, Item::Kind::Chord);
        QCOMPARE(item.parts[0], int(kind->quality));
        QCOMPARE(item.parts[1], kind->inversion);
        for (const WrittenNote &note : written) {
            if (int(Pitch::diatonicStep(note.writtenKey()) - bassLetter) % 7 != rootOffset)
                continue;
            const int root = note.midi % 12;
            const NoteNames::Accidental spelt = Harmony::spelling(kind->quality, root);
            QCOMPARE(int(note.accidental), Pitch::isBlack(root) ? int(spelt) : 0);
        }
    }
    // Each quality asked in each inversion it has; the augmented triad and the diminished
    // seventh in root position.
    const int expected = notes == 3 ? 3 + 3 + 3 + 1 : 4 + 4 + 4 + 4 + 1;
    QCOMPARE(int(kinds.size()), expected);
    QCOMPARE(questions.size(), QSet<Question>(questions.begin(), questions.end()).size());
}

void TestChords::chordsOnANote_data()
{
    QTest::addColumn<int>("bass");
    QTest::addColumn<A>("sign");
    QTest::addColumn<QStringList>("asked"); // some of the chords on it, each from its bass up
    QTest::addColumn<QStringList>("notAsked");
    QTest::newRow("on E") << 64 << A::Natural
                          << QStringList{"E4 G#4 B4", "E4 G4 C5", "E4 G4 B4", "E4 A4 C#5",
                                         "E4 G4 Bb4"}
                          << QStringList{"E4 Ab4 B4", "E4 G#4 C5"};
    // G sharp major is written as A flat major, A flat minor as G sharp minor.
    QTest::newRow("on G sharp") << 68 << A::Sharp << QStringList{"G#4 B4 E5", "G#4 B4 D#5"}
                                << QStringList{"G#4 B#4 D#5"};
    QTest::newRow("on A flat") << 68 << A::Flat << QStringList{"Ab4 C5 Eb5", "Ab4 Cb5 F5"}
                               << QStringList{"Ab4 Cb5 Eb5", "Ab4 Cb5 Fb5"};
}

void TestChords::chordsOnANote()
{
    QFETCH(int, bass);
    QFETCH(A, sign);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, notAsked);
    Question note;
    note.midi = bass;
    note.accidental = sign;
    note.clef = Clef::Treble;
    QStringList names;
    for (const Question &chord : Chords::on({note}, false, 4))
        names << namesOf(chord);
    for (const QString &name : asked)
        QVERIFY2(names.contains(name), qPrintable(name + " among " + names.join(", ")));
    for (const QString &name : notAsked)
        QVERIFY2(!names.contains(name), qPrintable(name));
}

// A chord is found once every one of its keys is down, in any order; one wrong key is wrong.
void TestChords::aChordIsFoundByAllItsKeys()
{
    FakeAnswerLog log;
    PracticeChoices choices =
        chords(PracticeChoices::Subject::Sevenths, PracticeChoices::Accidentals::None);
    DrillSession session(log, choices, 3, 60'000);
    session.newRound();
    const Question asked = *session.round().waiting();
    QList<int> keys;
    for (const WrittenNote &note : asked.notes())
        keys << note.midi;
    QCOMPARE(keys.size(), 4);
    // Three right keys and one wrong.
    for (int i = 0; i < 3; ++i)
        session.notePlayed(keys.at(3 - i), Answer::Input::Midi);
    QVERIFY(log.given.isEmpty());
    session.notePlayed(keys.at(0) + 1, Answer::Input::Midi);
    QCOMPARE(log.given.size(), 1);
    QVERIFY(!log.given.last().right);
    QCOMPARE(log.given.last().otherKeys.size(), 3);
    // Then all four, the highest first.
    std::reverse(keys.begin(), keys.end());
    for (const int key : keys)
        session.notePlayed(key, Answer::Input::Midi);
    QCOMPARE(log.given.size(), 2);
    QVERIFY(log.given.last().right);
    QCOMPARE(log.given.last().attempt, 2);
    QCOMPARE(log.given.last().item().kind, Item::Kind::Chord);
    // The boxes keep it by its quality and inversion.
    QCOMPARE(session.leitner().box(asked), 0);
}

// Named, a chord is right by its quality and position both; what was named is kept as its keys
// on the lowest note asked, so that the history reads it back.
void TestChords::aChordIsNamedByQualityAndPosition()
{
    FakeAnswerLog log;
    PracticeChoices choices =
        chords(PracticeChoices::Subject::Triads, PracticeChoices::Accidentals::None);
    choices.mode = PracticeChoices::Mode::NameTheNote;
    DrillSession session(log, choices, 5, 60'000);
    session.newRound();
    QVERIFY(!session.choices().answersByKey());
    const Question asked = *session.round().waiting();
    const Chords::Kind kind = *Chords::kindOf(asked);
    // Keys are no answer to a chord to name.
    session.notePlayed(asked.midi, Answer::Input::Midi);
    QVERIFY(log.given.isEmpty());
    // The right quality in another position, then another quality in this one, then right.
    const int otherPosition = kind.inversion == 0 ? 1 : 0;
    const Quality otherQuality = kind.quality == Quality::Major ? Quality::Minor : Quality::Major;
    session.chordNamed(kind.quality, otherPosition, Answer::Input::Mouse);
    session.chordNamed(otherQuality, kind.inversion, Answer::Input::Mouse);
    session.chordNamed(kind.quality, kind.inversion, Answer::Input::ComputerKeys);
    QCOMPARE(log.given.size(), 3);
    QCOMPARE((QList<bool>{log.given[0].right, log.given[1].right, log.given[2].right}),
             (QList<bool>{false, false, true}));
    const QList<Chords::Kind> named{{kind.quality, otherPosition},
                                    {otherQuality, kind.inversion},
                                    {kind.quality, kind.inversion}};
    for (qsizetype i = 0; i < log.given.size(); ++i) {
        const Answer &answer = log.given.at(i);
        QCOMPARE(answer.played, asked.midi);
        QList<int> keys = QList<int>{answer.played} + answer.otherKeys.list();
        const Harmony::Held held = Harmony::recognise(keys);
        QCOMPARE(held.kind, Harmony::Held::Kind::Chord);
        QCOMPARE(held.chord.quality, named.at(i).quality);
        QCOMPARE(held.chord.inversion, named.at(i).inversion);
    }
    QCOMPARE(log.given.last().attempt, 3);
}

QTEST_GUILESS_MAIN(TestChords)
#include "tst_chords.moc"
