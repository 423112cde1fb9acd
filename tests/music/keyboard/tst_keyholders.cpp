// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/keyholders.h"

#include <QTest>

// Replays takes and releases on a KeyHolders with no window or application object, and checks what
// each call reports. The table-driven test turns each script into a log: a take that returns true
// adds an "on", a release whose last is true adds an "off", and the log must match the row. The
// other tests call the class directly, for holder identity and for the range of notes.
Q_DECLARE_METATYPE(KeyHolder)

// One note, many holders: a note starts with its first holder and ends with its last.
class TestKeyHolders : public QObject
{
    Q_OBJECT

private slots:
    void noteSoundsWhileAnyHolderHoldsIt_data();
    void noteSoundsWhileAnyHolderHoldsIt();
    void holdersAreToldApartByKindAndId();
    void notesOutsideMidiAreNotTaken();
};

namespace {
constexpr KeyHolder Mouse{KeyHolder::Mouse, 0};
constexpr KeyHolder KeyQ{KeyHolder::ComputerKey, 24};
constexpr KeyHolder Finger1{KeyHolder::Touch, 1};
constexpr KeyHolder Midi60{KeyHolder::Midi, 60};
} // namespace

void TestKeyHolders::noteSoundsWhileAnyHolderHoldsIt_data()
{
    // Steps: "+holder note" takes, "-holder" lets go. Events: "on 60" / "off 60".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("one holder") << QStringList{"+mouse 60", "-mouse"}
                                << QStringList{"on 60", "off 60"};
    QTest::newRow("mouse and key, mouse lets go first")
        << QStringList{"+mouse 60", "+key 60", "-mouse", "-key"} << QStringList{"on 60", "off 60"};
    // The order of letting go differs from the order of taking. Three releases leave the note
    // sounding, and only the fourth, the finger's, gives "off 60".
    QTest::newRow("four holders of one note")
        << QStringList{"+midi 60", "+finger 60", "+key 60", "+mouse 60",
                       "-key",     "-midi",      "-mouse",  "-finger"}
        << QStringList{"on 60", "off 60"};
    QTest::newRow("a chord") << QStringList{"+finger 60", "+key 64", "-finger", "-key"}
                             << QStringList{"on 60", "on 64", "off 60", "off 64"};
    // The second "-key" finds nothing held and must report last as false, so the one "off 60"
    // comes from the mouse.
    QTest::newRow("letting go twice ends nothing more")
        << QStringList{"+mouse 60", "+key 60", "-key", "-key", "-mouse"}
        << QStringList{"on 60", "off 60"};
    QTest::newRow("letting go of nothing") << QStringList{"-mouse"} << QStringList{};
}

void TestKeyHolders::noteSoundsWhileAnyHolderHoldsIt()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    const QHash<QString, KeyHolder> holders{
        {"mouse", Mouse}, {"key", KeyQ}, {"finger", Finger1}, {"midi", Midi60}};

    KeyHolders held;
    QStringList seen;
    for (const QString &step : steps) {
        // "+mouse 60" gives "mouse" and "60", while "-mouse" gives one word, so words[1] may be
        // read only for a take.
        const QStringList words = step.mid(1).split(u' ');
        // An unknown word yields a default-made KeyHolder, not a failure, so a new row must use
        // the four names above.
        const KeyHolder holder = holders.value(words[0]);
        if (step.startsWith(u'+')) {
            const int note = words[1].toInt();
            if (held.take(holder, note))
                seen << QStringLiteral("on %1").arg(note);
            QVERIFY(held.isHeld(note));
        } else {
            const KeyHolders::Released released = held.release(holder);
            if (released.last)
                seen << QStringLiteral("off %1").arg(released.note);
        }
    }
    QCOMPARE(seen, events);
    // Each row must let go of all it takes, or it fails here.
    QVERIFY(held.isEmpty());
    QVERIFY(held.heldNotes().none());
}

void TestKeyHolders::holdersAreToldApartByKindAndId()
{
    // A touch point and a computer key with the same number are different holders.
    KeyHolders held;
    QVERIFY(held.take({KeyHolder::Touch, 24}, 60));
    // False means that the note was already sounding, not that the holder was refused: its release
    // below is the last.
    QVERIFY(!held.take({KeyHolder::ComputerKey, 24}, 60));
    QCOMPARE(held.noteOf({KeyHolder::Touch, 24}), 60);
    QCOMPARE(held.release({KeyHolder::Touch, 24}).last, false);
    QCOMPARE(held.release({KeyHolder::ComputerKey, 24}).last, true);
    QCOMPARE(held.noteOf({KeyHolder::Touch, 24}), std::nullopt);
}

void TestKeyHolders::notesOutsideMidiAreNotTaken()
{
    KeyHolders held;
    for (int note : {-1, 128, 1000}) {
        QVERIFY(!held.take(Mouse, note));
        QVERIFY(!held.isHeld(note));
        QVERIFY(held.isEmpty());
    }
    // Note 0 is a real note, so it cannot stand for "none".
    QVERIFY(held.take(Mouse, 0));
    QCOMPARE(held.release(Mouse).note, 0);
    QVERIFY(held.take(Mouse, 127));
    QVERIFY(held.heldNotes().test(127));
}

QTEST_APPLESS_MAIN(TestKeyHolders)
#include "tst_keyholders.moc"
