// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/stafflayout.h"
#include "tests/music/staff/walkedkeyboard.h"

#include <QTest>

using StaffLayout::Clef;
using StaffLayout::Ottava;
using StaffLayout::Placement;
using StaffLayout::Spelling;
using namespace WalkedKeyboard;

// Notes held together on one staff: a note alone written as always, one octave sign shared by
// all (or the notes it cannot reach left out), and what is said of them.
class TestStaffChordLayout : public QObject
{
    Q_OBJECT

private slots:
    void aNoteAloneIsWrittenAsAlways();
    void notesTogetherShareOneSign_data();
    void notesTogetherShareOneSign();
    void descriptionNamesTheNotesTogether_data();
    void descriptionNamesTheNotesTogether();
};

void TestStaffChordLayout::aNoteAloneIsWrittenAsAlways()
{
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        for (const Spelling spelling : {Spelling::Sharp, Spelling::Flat}) {
            for (int midi = -1; midi <= 128; ++midi) {
                const QList<Placement> together =
                    StaffLayout::placeTogether({{midi, spelling}}, clef);
                QCOMPARE(together.size(), 1);
                QCOMPARE(together.first(), StaffLayout::place(midi, clef, spelling));
            }
        }
    }
    QVERIFY(StaffLayout::placeTogether({}, Clef::Treble).isEmpty());
}

void TestStaffChordLayout::notesTogetherShareOneSign_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<Ottava>("ottava");
    QTest::addColumn<QList<int>>("shown");

    // clang-format off
    QTest::newRow("C major, treble") << QList<int>{60, 64, 67} << Clef::Treble << Ottava::None << QList<int>{60, 64, 67};
    QTest::newRow("C major, bass: ledger lines, no sign") << QList<int>{60, 64, 67} << Clef::Bass << Ottava::None << QList<int>{60, 64, 67};
    // C6 alone stands on its second ledger line; C7 alone takes an 8va: both under it.
    QTest::newRow("C6 and C7, treble") << QList<int>{84, 96} << Clef::Treble << Ottava::OttavaAlta << QList<int>{84, 96};
    QTest::newRow("C1 and C2, bass") << QList<int>{24, 36} << Clef::Bass << Ottava::OttavaBassa << QList<int>{24, 36};
    // Alone C7 takes an 8va and E7 a 15ma: the 15ma brings all three within two ledger lines.
    QTest::newRow("C7 E7 G7, treble") << QList<int>{96, 100, 103} << Clef::Treble << Ottava::QuindicesimaAlta << QList<int>{96, 100, 103};
    // Nothing brings them within two; the 22ma within four.
    QTest::newRow("C7 E7 G7, bass") << QList<int>{96, 100, 103} << Clef::Bass << Ottava::VentiduesimaAlta << QList<int>{96, 100, 103};
    QTest::newRow("low A major, bass") << QList<int>{21, 25, 28} << Clef::Bass << Ottava::QuindicesimaBassa << QList<int>{21, 25, 28};
    // Wider than any one sign reaches: the treble keeps the top, the bass the bottom.
    QTest::newRow("A0 and C5, treble") << QList<int>{21, 72} << Clef::Treble << Ottava::None << QList<int>{72};
    QTest::newRow("A0 and C5, bass") << QList<int>{21, 72} << Clef::Bass << Ottava::QuindicesimaBassa << QList<int>{21};
    QTest::newRow("A0, C4 and C8, treble") << QList<int>{21, 60, 108} << Clef::Treble << Ottava::QuindicesimaAlta << QList<int>{108};
    QTest::newRow("not a key stays out") << QList<int>{-1, 96, 100} << Clef::Treble << Ottava::QuindicesimaAlta << QList<int>{96, 100};
    // clang-format on
}

void TestStaffChordLayout::notesTogetherShareOneSign()
{
    QFETCH(QList<int>, notes);
    QFETCH(Clef, clef);
    QFETCH(Ottava, ottava);
    QFETCH(QList<int>, shown);

    QList<StaffLayout::Struck> struck;
    for (const int midi : notes)
        struck << StaffLayout::Struck{midi, Spelling::Sharp};
    const QList<Placement> written = StaffLayout::placeTogether(struck, clef);
    QCOMPARE(written.size(), notes.size());
    const QHash<int, int> steps = stepsByWalkingTheKeyboard();
    const int bottom = clef == Clef::Treble ? steps.value(64) : steps.value(43);
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const int midi = notes.at(i);
        const Placement &placement = written.at(i);
        QCOMPARE(placement.shown(), shown.contains(midi));
        if (!placement.shown())
            continue;
        QCOMPARE(placement.ottava, ottava);
        // Written as many octaves nearer the staff as the sign says, within four ledger lines.
        QCOMPARE(placement.position, steps.value(midi) - bottom - StaffLayout::ottavaShift(ottava));
        QCOMPARE(placement.ledgerLines, countLedgerLines(placement.position));
        QVERIFY(std::abs(placement.ledgerLines) <= StaffLayout::MaxLedgerLines);
    }
}

void TestStaffChordLayout::descriptionNamesTheNotesTogether_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<Spelling>("spelling");
    QTest::addColumn<QString>("description");

    // clang-format off
    QTest::newRow("C major") << QList<int>{60, 64, 67} << Clef::Treble << Spelling::Sharp << "C4, E4, G4";
    QTest::newRow("C sharp minor, sharps") << QList<int>{61, 64, 68} << Clef::Bass << Spelling::Sharp << "C sharp 4, E4, G sharp 4";
    QTest::newRow("D flat major, flats") << QList<int>{61, 65, 68} << Clef::Treble << Spelling::Flat << "D flat 4, F4, A flat 4";
    QTest::newRow("under a sign") << QList<int>{96, 100, 103} << Clef::Treble << Spelling::Sharp << "C7, E7, G7, sounding two octaves higher";
    QTest::newRow("too wide: what the staff writes") << QList<int>{21, 72} << Clef::Bass << Spelling::Sharp << "A0, sounding two octaves lower";
    QTest::newRow("no key at all") << QList<int>{200, 300} << Clef::Treble << Spelling::Sharp << "No note shown";
    // clang-format on
}

void TestStaffChordLayout::descriptionNamesTheNotesTogether()
{
    QFETCH(QList<int>, notes);
    QFETCH(Clef, clef);
    QFETCH(Spelling, spelling);
    QFETCH(QString, description);

    QCOMPARE(StaffLayout::describeTogether(notes, clef, spelling), description);
}

QTEST_APPLESS_MAIN(TestStaffChordLayout)
#include "tst_staffchordlayout.moc"
