/*
 * Checks the label for a note number: its name with the octave, both spellings for a black key,
 * then the MIDI number, and an empty text outside 0 to 127.
 */
#include "notelabel.h"

#include <QTest>

class TestNoteLabel : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
};

void TestNoteLabel::labels_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("label");
    QTest::newRow("middle C") << 60 << "C4, MIDI 60";
    QTest::newRow("black key") << 61 << "C#4/Db4, MIDI 61";
    QTest::newRow("B below middle C") << 59 << "B3, MIDI 59";
    QTest::newRow("A#4") << 70 << "A#4/Bb4, MIDI 70";
    QTest::newRow("lowest key") << 21 << "A0, MIDI 21";
    QTest::newRow("lowest black key") << 22 << "A#0/Bb0, MIDI 22";
    QTest::newRow("highest key") << 108 << "C8, MIDI 108";
    // C4 is 60, and five octaves of twelve below it give octave -1.
    QTest::newRow("MIDI 0") << 0 << "C-1, MIDI 0";
    QTest::newRow("MIDI 127") << 127 << "G9, MIDI 127";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("beyond MIDI") << 128 << "";
}

void TestNoteLabel::labels()
{
    QFETCH(int, note);
    QFETCH(QString, label);
    QCOMPARE(::noteLabel(note), label);
}

QTEST_APPLESS_MAIN(TestNoteLabel)
#include "tst_notelabel.moc"
