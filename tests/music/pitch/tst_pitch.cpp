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
    QTest::addColumn<qint64>("note");
    QTest::addColumn<int>("pitchClass");
    QTest::addColumn<qint64>("octave");
    QTest::addColumn<bool>("black");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("middle C") << 60LL << 0 << 4LL << false << 28LL << "C4"
                              << "C4";
    QTest::newRow("C sharp above") << 61LL << 1 << 4LL << true << 28LL << "C#4/Db4"
                                   << "C sharp 4 or D flat 4";
    QTest::newRow("B below") << 59LL << 11 << 3LL << false << 27LL << "B3"
                             << "B3";
    QTest::newRow("G sharp 4") << 68LL << 8 << 4LL << true << 32LL << "G#4/Ab4"
                               << "G sharp 4 or A flat 4";
    QTest::newRow("A sharp, flat on B") << 70LL << 10 << 4LL << true << 33LL << "A#4/Bb4"
                                        << "A sharp 4 or B flat 4";
    QTest::newRow("A0, the piano's lowest") << 21LL << 9 << 0LL << false << 5LL << "A0"
                                            << "A0";
    QTest::newRow("C8, the piano's highest") << 108LL << 0 << 8LL << false << 56LL << "C8"
                                             << "C8";
    QTest::newRow("MIDI 0") << 0LL << 0 << -1LL << false << -7LL << "C-1"
                            << "C-1";
    QTest::newRow("MIDI 127") << 127LL << 7 << 9LL << false << 67LL << "G9"
                              << "G9";
    QTest::newRow("-1 is B, floor") << -1LL << 11 << -2LL << false << -8LL << "B-2"
                                    << "B-2";
    QTest::newRow("-11 is C sharp") << -11LL << 1 << -2LL << true << -14LL << "C#-2/Db-2"
                                    << "C sharp -2 or D flat -2";
    QTest::newRow("-12 is C") << -12LL << 0 << -2LL << false << -14LL << "C-2"
                              << "C-2";
    QTest::newRow("most negative 32-bit") << qint64(std::numeric_limits<qint32>::min()) << 4
                                          << -178956972LL << false << -1252698802LL << ""
                                          << "";
}

void TestPitch::note()
{
    QFETCH(qint64, note);
    QFETCH(int, pitchClass);
    QFETCH(qint64, octave);
    QFETCH(bool, black);
    QFETCH(qint64, step);
    QFETCH(QString, written);
    QFETCH(QString, spoken);

    QCOMPARE(Pitch::pitchClass(note), pitchClass);
    QCOMPARE(Pitch::octave(note), octave);
    QCOMPARE(Pitch::isBlack(note), black);
    QCOMPARE(Pitch::diatonicStep(note), step);
    if (!written.isEmpty()) {
        QCOMPARE(Pitch::writtenName(int(note)), written);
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
    for (int outside : {-11, -1, 12, 1000})
        QCOMPARE(Pitch::name(outside), QString());
}

QTEST_APPLESS_MAIN(TestPitch)
#include "tst_pitch.moc"
