// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/qwertymap.h"

#include <QSet>
#include <QTest>

// Checks how a computer key becomes a note: noteFor takes a scan code, the key's place on the
// keyboard, and a Qt key, the letter on it, and gives a note or -1. The first test passes scan
// code 0, so the letter decides. The second passes real places with letters from several layouts,
// where the place must win. The last walks bindings() and asks noteFor about each entry by letter
// and by place, so the list and the lookup cannot drift apart.
class TestQwertyMap : public QObject
{
    Q_OBJECT

private slots:
    void noteForKey_data();
    void noteForKey();
    void placeDecidesWhereItIsKnown_data();
    void placeDecidesWhereItIsKnown();
    void bindingsAreTheMap();
};

void TestQwertyMap::noteForKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("note");
    const struct
    {
        const char *name;
        Qt::Key key;
        int note;
    } rows[] = {
        // Bottom row, C3 to B3.
        {"Z C3", Qt::Key_Z, 48},
        {"S C#3", Qt::Key_S, 49},
        {"X D3", Qt::Key_X, 50},
        {"D D#3", Qt::Key_D, 51},
        {"C E3", Qt::Key_C, 52},
        {"V F3", Qt::Key_V, 53},
        {"G F#3", Qt::Key_G, 54},
        {"B G3", Qt::Key_B, 55},
        {"H G#3", Qt::Key_H, 56},
        {"N A3", Qt::Key_N, 57},
        {"J A#3", Qt::Key_J, 58},
        {"M B3", Qt::Key_M, 59},
        // Top row, C4 to E5.
        {"Q C4", Qt::Key_Q, 60},
        {"2 C#4", Qt::Key_2, 61},
        {"W D4", Qt::Key_W, 62},
        {"3 D#4", Qt::Key_3, 63},
        {"E E4", Qt::Key_E, 64},
        {"R F4", Qt::Key_R, 65},
        {"5 F#4", Qt::Key_5, 66},
        {"T G4", Qt::Key_T, 67},
        {"6 G#4", Qt::Key_6, 68},
        {"Y A4", Qt::Key_Y, 69},
        {"7 A#4", Qt::Key_7, 70},
        {"U B4", Qt::Key_U, 71},
        {"I C5", Qt::Key_I, 72},
        {"9 C#5", Qt::Key_9, 73},
        {"O D5", Qt::Key_O, 74},
        {"0 D#5", Qt::Key_0, 75},
        {"P E5", Qt::Key_P, 76},
        // Keys between and around the two rows play nothing.
        {"A", Qt::Key_A, -1},
        {"F", Qt::Key_F, -1},
        {"K", Qt::Key_K, -1},
        {"L", Qt::Key_L, -1},
        {"1", Qt::Key_1, -1},
        {"4", Qt::Key_4, -1},
        {"8", Qt::Key_8, -1},
        {"comma", Qt::Key_Comma, -1},
        {"space", Qt::Key_Space, -1},
        {"shift", Qt::Key_Shift, -1},
        {"unknown", Qt::Key_unknown, -1},
    };
    // The cast is needed because the column was declared as int, and Qt Test rejects a row value
    // whose type differs from its column's.
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.key) << row.note;
}

void TestQwertyMap::noteForKey()
{
    // With no scan code (a platform that reports none), the letter decides.
    QFETCH(int, key);
    QFETCH(int, note);
    QCOMPARE(QwertyMap::noteFor(0, key), note);
}

void TestQwertyMap::placeDecidesWhereItIsKnown_data()
{
    // XKB keycodes of the keys' places, and the letter a layout puts there.
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("note");
    QTest::newRow("US Z place") << 52u << int(Qt::Key_Z) << 48;
    QTest::newRow("German Y in the Z place") << 52u << int(Qt::Key_Y) << 48;
    // By its letter Z would play 48, as in the table above; the place has to override it and give
    // 69.
    QTest::newRow("German Z in the Y place") << 29u << int(Qt::Key_Z) << 69;
    QTest::newRow("French A in the Q place") << 24u << int(Qt::Key_A) << 60;
    // A known place without a note ends the search. Falling back to the letter here would play Q's
    // 60 from a key that should be silent.
    QTest::newRow("French Q in the A place plays nothing") << 38u << int(Qt::Key_Q) << -1;
    QTest::newRow("French W in the Z place") << 52u << int(Qt::Key_W) << 48;
    QTest::newRow("French é in the 2 place") << 11u << int(Qt::Key_Eacute) << 61;
    QTest::newRow("P place, highest") << 33u << int(Qt::Key_P) << 76;
    QTest::newRow("space bar") << 65u << int(Qt::Key_Space) << -1;
}

void TestQwertyMap::placeDecidesWhereItIsKnown()
{
    QFETCH(quint32, scanCode);
    QFETCH(int, key);
    QFETCH(int, note);
    QCOMPARE(QwertyMap::noteFor(scanCode, key), note);
}

void TestQwertyMap::bindingsAreTheMap()
{
    // The list the help is written from must be the map itself: each key once, each note of
    // C3..E5 once, in rising order.
    QSet<int> keys;
    QSet<quint32> places;
    // Counts up by one with each binding, which checks order, gaps and repeated notes in a single
    // comparison.
    int expected = QwertyMap::LowestNote;
    for (const QwertyMap::Binding &binding : QwertyMap::bindings()) {
        QVERIFY(!keys.contains(binding.key));
        QVERIFY(!places.contains(binding.scanCode));
        keys.insert(binding.key);
        places.insert(binding.scanCode);
        QCOMPARE(binding.note, expected++);
        QCOMPARE(QwertyMap::noteFor(0, binding.key), binding.note);
        // Key_unknown plays nothing by itself, as noteForKey shows, so the note can come from the
        // scan code alone.
        QCOMPARE(QwertyMap::noteFor(binding.scanCode, Qt::Key_unknown), binding.note);
    }
    // Catches a list that stops early: an empty one would pass the loop untouched and leave
    // expected at LowestNote.
    QCOMPARE(expected, QwertyMap::HighestNote + 1);
}

QTEST_APPLESS_MAIN(TestQwertyMap)
#include "tst_qwertymap.moc"
