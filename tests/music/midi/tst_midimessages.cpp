// SPDX-License-Identifier: GPL-3.0-or-later
// What each message a keyboard sends becomes, read by the MIDI worker on a MIDI system of the
// test's own: each source with its own running status, read on the worker's thread.
#include "tests/music/midi/midiheard.h"
#include "tests/support/fakemidi.h"

#include <QTest>
#include <thread>

// Plugs made-up keyboards into a test MIDI system, sends raw bytes from them and compares what the
// worker signals, written as lines such as "1 on 60 127 ch5", where the leading number tells the
// sources apart. Keyboards are plugged in before open(), so that opening joins them and their
// bytes are heard. The last test listens to the note signal itself, so that it can look before the
// event loop has run and again after.
class tst_MidiMessages : public QObject
{
    Q_OBJECT

private slots:
    void messagesBecomeSignals_data();
    void messagesBecomeSignals();
    void eachSourceHasItsOwnRunningStatus();
    void messagesAreReadOnceTheWorkerIsWoken();
};

void tst_MidiMessages::messagesBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // The low half of the status byte is the channel, counted from 0: 0x95 is a note on for
    // channel 5, with 0x3C = 60 and 0x7F = 127. The release velocity 0x40 leaves no trace in the
    // expected line.
    QTest::newRow("note on and off, any channel")
        << QByteArray("\x95\x3C\x7F\x85\x3C\x40") << QStringList{"1 on 60 127 ch5", "1 off 60 ch5"};
    // The length is given because a QByteArray made from a literal alone stops at its first zero
    // byte, which here would lose the velocity.
    QTest::newRow("note on with velocity 0")
        << QByteArray("\x90\x3C\x00", 3) << QStringList{"1 off 60 ch0"};
    QTest::newRow("pedal: 64 and more is down")
        << QByteArray("\xB0\x40\x40\xB0\x40\x3F\xB0\x40\x7F\xB0\x40\x00", 12)
        << QStringList{"1 pedal down ch0", "1 pedal up ch0", "1 pedal down ch0", "1 pedal up ch0"};
    QTest::newRow("all sound off")
        << QByteArray("\xB0\x78\x00", 3) << QStringList{"1 notes off", "sound off"};
    QTest::newRow("all notes off") << QByteArray("\xB0\x7B\x00", 3) << QStringList{"1 notes off"};
    QTest::newRow("omni, mono and poly end every note too")
        << QByteArray("\xB0\x7C\x00\xB0\x7D\x00\xB0\x7E\x01\xB0\x7F\x00", 12)
        << QStringList{"1 notes off", "1 notes off", "1 notes off", "1 notes off"};
    // One message gives three signals. 8192 is the middle of the pitch wheel's range of 0 to
    // 16383.
    QTest::newRow("reset all controllers lifts the pedal and centres the wheels")
        << QByteArray("\xB2\x79\x00", 3) << QStringList{"1 pedal up ch2", "bend 8192", "mod 0"};
    // The bend's low seven bits come first: 0x00 + 0x60 * 128 = 96 * 128 = 12288.
    QTest::newRow("the wheels") << QByteArray("\xE0\x00\x60\xB0\x01\x45", 6)
                                << QStringList{"bend 12288", "mod 69"};
    QTest::newRow("other controllers and messages are ignored")
        << QByteArray("\xB0\x07\x64\xB0\x0A\x40\xB0\x42\x7F\xC0\x05\xD0\x40\xF0\x01\xF7")
        << QStringList{};
}

void tst_MidiMessages::messagesBecomeSignals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    worker.open();
    system.send(20, 0, bytes);
    QCOMPARE(heard.take(), expected);
}

void tst_MidiMessages::eachSourceHasItsOwnRunningStatus()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(24, 0, "Second Keyboard:Port 1");
    worker.open();
    system.send(20, 0, QByteArray("\x90\x3C\x40"));
    system.send(24, 0, QByteArray("\xB0\x40\x7F"));
    // Data bytes alone, so each source must fall back on its own last status. With one status for
    // both, the 0xB0 from the second keyboard would turn this note 62 into a controller.
    system.send(20, 0, QByteArray("\x3E\x40"));
    system.send(24, 0, QByteArray("\x40\x00", 2));
    QCOMPARE(heard.take(), QStringList({"1 on 60 64 ch0", "2 pedal down ch0", "1 on 62 64 ch0",
                                        "2 pedal up ch0"}));
}

void tst_MidiMessages::messagesAreReadOnceTheWorkerIsWoken()
{
    OwnMidi midi;
    auto &system = midi.system;
    auto &messages = midi.messages;
    auto &worker = midi.worker;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    QStringList lines;
    connect(&messages, &MidiMessages::notePlayed, this,
            [&lines](quint32, int, Note note) { lines << QString::number(note.number); });
    worker.open();
    // The MIDI system's thread only hands the bytes over; they are read on the worker's.
    std::thread midiThread([&system] {
        for (int note = 60; note < 64; ++note)
            system.send(20, 0, QByteArray("\x90") + char(note) + char(100));
    });
    midiThread.join();
    // The sending thread has ended, so all the bytes are handed over, yet no event loop has run on
    // this thread and nothing may be read. QTRY_COMPARE then runs the loop until the notes arrive,
    // in the order sent.
    QCOMPARE(lines, QStringList());
    QTRY_COMPARE(lines, QStringList({"60", "61", "62", "63"}));
}

QTEST_GUILESS_MAIN(tst_MidiMessages)
#include "tst_midimessages.moc"
