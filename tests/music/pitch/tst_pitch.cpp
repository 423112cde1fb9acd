// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"

#include <QTest>
#include <limits>

// The note arithmetic every display shares, over one table.
class TestPitch : public QObject
{
    Q_OBJECT

private slots:
    void note_data();
    void note();
    void namesOfThePitchClasses();
};

void TestPitch::note_data()
{
    // Each row must stream its values in this order and with exactly these types, hence the LL
    // suffix on the qint64 ones; note() fetches them by these names.
    QTest::addColumn<qint64>("note");
    QTest::addColumn<int>("pitchClass");
    QTest::addColumn<qint64>("octave");
    QTest::addColumn<bool>("black");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("spoken");

    // The octave is the note divided by 12, less one; the step is seven per octave plus the white
    // key's place in it. So 60 gives 5 - 1 = 4 and 4 * 7 + 0 = 28.
    QTest::newRow("middle C") << 60LL << 0 << 4LL << false << 28LL << "C4";
    QTest::newRow("C sharp above") << 61LL << 1 << 4LL << true << 28LL << "C sharp 4 or D flat 4";
    QTest::newRow("B below") << 59LL << 11 << 3LL << false << 27LL << "B3";
    QTest::newRow("G sharp 4") << 68LL << 8 << 4LL << true << 32LL << "G sharp 4 or A flat 4";
    QTest::newRow("A sharp, flat on B")
        << 70LL << 10 << 4LL << true << 33LL << "A sharp 4 or B flat 4";
    QTest::newRow("A0, the piano's lowest") << 21LL << 9 << 0LL << false << 5LL << "A0";
    QTest::newRow("C8, the piano's highest") << 108LL << 0 << 8LL << false << 56LL << "C8";
    QTest::newRow("MIDI 0") << 0LL << 0 << -1LL << false << -7LL << "C-1";
    QTest::newRow("MIDI 127") << 127LL << 7 << 9LL << false << 67LL << "G9";
    // Below zero the division rounds down: -1 over 12 becomes -1, so the octave is -2, the pitch
    // class 11 and the step -2 * 7 + 6 = -8. Rounding towards zero would give octave -1 instead.
    QTest::newRow("-1 is B, floor") << -1LL << 11 << -2LL << false << -8LL << "B-2";
    QTest::newRow("-11 is C sharp")
        << -11LL << 1 << -2LL << true << -14LL << "C sharp -2 or D flat -2";
    QTest::newRow("-12 is C") << -12LL << 0 << -2LL << false << -14LL << "C-2";
    // 2^31 leaves 8 when divided by 12, so rounding down gives pitch class 12 - 8 = 4. The empty
    // text makes note() pass over the spoken names for this row.
    QTest::newRow("most negative 32-bit") << qint64(std::numeric_limits<qint32>::min()) << 4
                                          << -178956972LL << false << -1252698802LL << "";
}

void TestPitch::note()
{
    QFETCH(qint64, note);
    QFETCH(int, pitchClass);
    QFETCH(qint64, octave);
    QFETCH(bool, black);
    QFETCH(qint64, step);
    QFETCH(QString, spoken);

    QCOMPARE(Pitch::pitchClass(note), pitchClass);
    QCOMPARE(Pitch::octave(note), octave);
    QCOMPARE(Pitch::isBlack(note), black);
    QCOMPARE(Pitch::diatonicStep(note), step);
    // The white key a note is written on, found again from its step.
    QCOMPARE(qint64(Pitch::whiteKey(step)), note - (black ? 1 : 0));
    if (!spoken.isEmpty()) {
        QCOMPARE(Pitch::spokenName(int(note)), spoken);
        QCOMPARE(Pitch::spokenNote(int(note)), spoken + QStringLiteral(", MIDI %1").arg(note));
    }
}

void TestPitch::namesOfThePitchClasses()
{
    const QStringList names{"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                            "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};
    for (int pc = 0; pc < 12; ++pc)
        QCOMPARE(Pitch::name(pc), names[pc]);
    // A pitch class outside 0 to 11 gives an empty name and is not wrapped: -1 is not "B" here,
    // although the note -1 has pitch class 11.
    for (int outside : {-11, -1, 12, 1000})
        QCOMPARE(Pitch::name(outside), QString());
}

QTEST_APPLESS_MAIN(TestPitch)
#include "tst_pitch.moc"
