// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI worker on a MIDI system of the test's own: which sources it joins, what it does
// when they are unplugged, plugged back within one look or cannot be joined, and when the MIDI
// system itself stops or does not answer.
#include "music/midi/midiinput.h"
#include "tests/music/midi/midiheard.h"
#include "tests/support/fakemidi.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_MidiWorker : public QObject
{
    Q_OBJECT

private slots:
    void devicesAreJoinedProgramsAreNot();
    void unavailableSaysWhy_data();
    void unavailableSaysWhy();
    void keyboardPluggedInIsJoined();
    void keyboardUnpluggedWithKeysDownLetsGo();
    void keyboardPluggedBackWithinOneLookIsJoinedAgain();
    void anotherDeviceAtTheSameAddressIsAnotherSource();
    void refusedConnectionIsTriedAgainAtTheNextLook();
    void programThatQuitsLetsGo();
    void announcementBringsALook();
    void systemThatStopsIsSaidAndOpenedWhenBack();
    void closingDoesNotWaitOnASystemThatDoesNotAnswer();
};

void tst_MidiWorker::devicesAreJoinedProgramsAreNot()
{
    OwnMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "VMPK Output:out", false);
    system.plug(129, 0, "Bluetooth Piano:Bluetooth Piano", true);
    QSignalSpy ready(&worker, &MidiWorker::ready);
    worker.open();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), "port Solvario");
    QCOMPARE(system.calls, QStringList({"connect Digital Piano:Digital Piano MIDI 1",
                                        "connect Bluetooth Piano:Bluetooth Piano"}));
    system.calls.clear();
    worker.look();
    QCOMPARE(system.calls, QStringList()); // nothing changed: nothing done
}

void tst_MidiWorker::unavailableSaysWhy_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("reasonMentions");
    QTest::newRow("no MIDI module") << false << "MIDI module could not be loaded (not there)";
    QTest::newRow("no MIDI system") << true << "neither the ALSA sequencer nor JACK";
}

void tst_MidiWorker::unavailableSaysWhy()
{
    QFETCH(bool, module);
    QFETCH(QString, reasonMentions);
    MidiSystem system;
    system.opens = false;
    MidiMessages messages;
    MidiWorker worker(
        QStringLiteral("Solvario"),
        [&system, module](QString &error) -> std::unique_ptr<MidiBackend> {
            error = QStringLiteral("not there");
            return module ? std::make_unique<FakeMidi>(system) : nullptr;
        },
        messages);
    QSignalSpy unavailable(&worker, &MidiWorker::unavailable);
    worker.open();
    QCOMPARE(unavailable.size(), 1);
    // Compares by part of the text, and prints the whole reason on failure, which a plain QVERIFY
    // would not.
    QVERIFY2(unavailable.at(0).at(0).toString().contains(reasonMentions),
             qPrintable(unavailable.at(0).at(0).toString()));
    worker.look(); // harmless
}

void tst_MidiWorker::keyboardPluggedInIsJoined()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    worker.open();
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    worker.look();
    QCOMPARE(system.calls, QStringList({"connect Digital Piano:Digital Piano MIDI 1"}));
    system.send(20, 0, NoteOn60);
    system.send(20, 0, NoteOff60);
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0", "1 off 60 ch0"}));
}

void tst_MidiWorker::keyboardUnpluggedWithKeysDownLetsGo()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(24, 0, "Second Keyboard:Port 1");
    worker.open();
    system.send(20, 0, NoteOn60);
    system.send(20, 0, QByteArray("\xB0\x40\x7F"));
    system.send(24, 0, QByteArray("\x90\x40\x50"));
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0", "1 pedal down ch0", "2 on 64 80 ch0"}));

    system.unplug(20, 0);
    worker.look();
    // The keyboard that went lets go of its key and its pedal; the other plays on.
    QCOMPARE(heard.take(), QStringList({"1 gone"}));
    QCOMPARE(system.calls.last(), "disconnect Digital Piano:Digital Piano MIDI 1");
    worker.look();
    QCOMPARE(heard.take(), QStringList()); // said once
    system.send(24, 0, QByteArray("\x80\x40\x00", 3));
    QCOMPARE(heard.take(), QStringList({"2 off 64 ch0"}));
}

void tst_MidiWorker::keyboardPluggedBackWithinOneLookIsJoinedAgain()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    worker.open();
    system.send(20, 0, NoteOn60);
    heard.take();

    // A hub reset: gone and back, with the same client, port and name, before the next look.
    system.unplug(20, 0);
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.calls.clear();
    worker.look();
    QCOMPARE(heard.take(), QStringList({"1 gone"}));
    QCOMPARE(system.calls, QStringList({"disconnect Digital Piano:Digital Piano MIDI 1",
                                        "connect Digital Piano:Digital Piano MIDI 1"}));
    QVERIFY(system.connections.count(20 << 8));
    // It plays again, as a new source, with a running status of its own.
    system.send(20, 0, QByteArray("\x3E\x40"));
    system.send(20, 0, QByteArray("\x90\x3E\x40"));
    QCOMPARE(heard.take(), QStringList({"2 on 62 64 ch0"}));
}

void tst_MidiWorker::anotherDeviceAtTheSameAddressIsAnotherSource()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    worker.open();
    system.send(20, 0, NoteOn60);
    heard.take();
    // Unplugged, and another keyboard plugged in, which the system gives the same number.
    system.unplug(20, 0);
    system.plug(20, 0, "Keystation 49:Keystation 49 MIDI 1");
    system.connections.insert(20 << 8); // even were it connected by someone else
    system.calls.clear();
    worker.look();
    QCOMPARE(heard.take(), QStringList({"1 gone"}));
    QCOMPARE(system.calls, QStringList({"disconnect Digital Piano:Digital Piano MIDI 1",
                                        "connect Keystation 49:Keystation 49 MIDI 1"}));
}

void tst_MidiWorker::refusedConnectionIsTriedAgainAtTheNextLook()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.refusing << "Digital Piano:Digital Piano MIDI 1";
    worker.open();
    QCOMPARE(heard.take(),
             QStringList({"notice The MIDI keyboard Digital Piano:Digital Piano MIDI 1 could not "
                          "be connected (device busy); trying again."}));
    worker.look();
    QCOMPARE(heard.take(), QStringList()); // said once
    QCOMPARE(system.calls.size(), 2);

    system.refusing.clear();
    worker.look();
    QCOMPARE(system.calls.size(), 3);
    QVERIFY(system.connections.count(20 << 8));
    system.send(20, 0, NoteOn60);
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0"}));
    worker.look();
    QCOMPARE(system.calls.size(), 3);
}

void tst_MidiWorker::programThatQuitsLetsGo()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(130, 0, "Sequencer:out", false);
    worker.open();
    QCOMPARE(system.calls, QStringList()); // the user connects programs
    system.connections.insert(130 << 8);
    system.send(130, 0, NoteOn60);
    worker.look();
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0"}));
    system.unplug(130, 0);
    worker.look();
    QCOMPARE(heard.take(), QStringList({"1 gone"}));
}

void tst_MidiWorker::announcementBringsALook()
{
    OwnMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    worker.open();
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    // A device comes with several announcements at once: one look for them all.
    system.announcer(system.context);
    system.announcer(system.context);
    system.announcer(system.context);
    QTRY_COMPARE(system.calls, QStringList({"connect Digital Piano:Digital Piano MIDI 1"}));
    QCoreApplication::processEvents();
    QCOMPARE(system.calls.size(), 1);
}

void tst_MidiWorker::systemThatStopsIsSaidAndOpenedWhenBack()
{
    QTemporaryDir shm; // where the fake server shows itself
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.folders = {shm.path().toStdString()};
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    QSignalSpy ready(&worker, &MidiWorker::ready), unavailable(&worker, &MidiWorker::unavailable);
    worker.open();
    system.send(20, 0, NoteOn60);
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0"}));

    system.alive = false;
    system.opens = false;
    system.announcer(system.context);
    QTRY_COMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.at(0).at(1).value<Missing>(), Missing::MidiSystem);
    QCOMPARE(heard.take(), QStringList({"1 gone"}));

    // The server starts again: its files appear, and the port opens by itself.
    system.alive = true;
    system.opens = true;
    system.calls.clear();
    QFile file(shm.filePath(QStringLiteral("jack-server")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 15000);
    QCOMPARE(system.calls, QStringList({"connect Digital Piano:Digital Piano MIDI 1"}));
}

// A JACK server waiting on a client killed under it answers nobody for many seconds: the
// input, closing, waits a little, then goes without it, and the MIDI thread ends on its own.
void tst_MidiWorker::closingDoesNotWaitOnASystemThatDoesNotAnswer()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    {
        MidiInput input(QStringLiteral("Solvario"), fakeMidi(system));
        input.setLetGoMs(100);
        input.start();
        QTRY_COMPARE(input.state(), LoadState::Ready);
        std::lock_guard<std::recursive_mutex> held(system.lock);
        system.closingHangs = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not let go"));
    }
    {
        std::lock_guard<std::recursive_mutex> held(system.lock);
        QCOMPARE(system.backendsClosed, 0); // still closing on the MIDI thread
    }
    system.answerClosing();
    QTRY_VERIFY([&] {
        std::lock_guard<std::recursive_mutex> held(system.lock);
        return system.backendsClosed == 1;
    }());
    QTest::qWait(100); // what was left goes once its thread has ended
}

// Gives the tests a QCoreApplication without a GUI: the waits above need its event loop to deliver
// queued calls.
QTEST_GUILESS_MAIN(tst_MidiWorker)
#include "tst_midiworker.moc"
