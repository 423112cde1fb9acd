// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI worker on a MIDI system of the test's own: which sources it joins, what it does
// when they are unplugged, plugged back within one look or cannot be joined, and what each
// message a keyboard sends becomes.
#include "music/midi/midiinput.h"
#include "music/midi/midimessages.h"
#include "music/midi/midiworker.h"
#include "tests/support/fakemidi.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>
#include <thread>

namespace {

// Every message and notice as a line of text, in order, once the worker has read what the
// MIDI system handed over.
class Heard : public QObject
{
public:
    Heard(MidiWorker &worker, MidiMessages &messages) : m_worker(worker)
    {
        connect(&messages, &MidiMessages::notePlayed, this, [this](quint32 s, int c, Note n) {
            lines << (n.kind == Note::On
                          ? QStringLiteral("%1 on %2 %3 ch%4")
                                .arg(s)
                                .arg(n.number)
                                .arg(n.velocity)
                                .arg(c)
                          : QStringLiteral("%1 off %2 ch%3").arg(s).arg(n.number).arg(c));
        });
        connect(
            &messages, &MidiMessages::sustainChanged, this, [this](quint32 s, int c, bool down) {
                lines << QStringLiteral("%1 pedal %2 ch%3").arg(s).arg(down ? "down" : "up").arg(c);
            });
        connect(&messages, &MidiMessages::notesOff, this,
                [this](quint32 s) { lines << QStringLiteral("%1 notes off").arg(s); });
        connect(&messages, &MidiMessages::soundOff, this, [this] { lines << "sound off"; });
        connect(&messages, &MidiMessages::pitchBendChanged, this,
                [this](int v) { lines << QStringLiteral("bend %1").arg(v); });
        connect(&messages, &MidiMessages::modulationChanged, this,
                [this](int v) { lines << QStringLiteral("mod %1").arg(v); });
        connect(&messages, &MidiMessages::sourceGone, this,
                [this](quint32 s) { lines << QStringLiteral("%1 gone").arg(s); });
        connect(&worker, &MidiWorker::notice, this,
                [this](const QString &text) { lines << QStringLiteral("notice %1").arg(text); });
    }

    QStringList take()
    {
        m_worker.drain();
        return std::exchange(lines, {});
    }

    QStringList lines;

private:
    MidiWorker &m_worker;
};

const QByteArray NoteOn60("\x90\x3C\x64", 3), NoteOff60("\x80\x3C\x00", 3);

} // namespace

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
    void messagesBecomeSignals_data();
    void messagesBecomeSignals();
    void eachSourceHasItsOwnRunningStatus();
    void messagesAreReadOnceTheWorkerIsWoken();
    void choiceDecidesWhatIsJoined_data();
    void choiceDecidesWhatIsJoined();
    void joiningAndLeavingTakeEffectAtOnce();
    void theListFollowsSourcesComingAndGoing();
    void systemThatStopsIsSaidAndOpenedWhenBack();
    void closingDoesNotWaitOnASystemThatDoesNotAnswer();
};

void tst_MidiWorker::devicesAreJoinedProgramsAreNot()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "VMPK Output:out", false);
    system.plug(129, 0, "Bluetooth Piano:Bluetooth Piano", true);
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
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
    QVERIFY2(unavailable.at(0).at(0).toString().contains(reasonMentions),
             qPrintable(unavailable.at(0).at(0).toString()));
    worker.look(); // harmless
}

void tst_MidiWorker::keyboardPluggedInIsJoined()
{
    MidiSystem system;
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(24, 0, "Second Keyboard:Port 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.refusing << "Digital Piano:Digital Piano MIDI 1";
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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
    MidiSystem system;
    system.plug(130, 0, "Sequencer:out", false);
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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
    MidiSystem system;
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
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

void tst_MidiWorker::messagesBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("note on and off, any channel")
        << QByteArray("\x95\x3C\x7F\x85\x3C\x40") << QStringList{"1 on 60 127 ch5", "1 off 60 ch5"};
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
    QTest::newRow("reset all controllers lifts the pedal and centres the wheels")
        << QByteArray("\xB2\x79\x00", 3) << QStringList{"1 pedal up ch2", "bend 8192", "mod 0"};
    QTest::newRow("the wheels") << QByteArray("\xE0\x00\x60\xB0\x01\x45", 6)
                                << QStringList{"bend 12288", "mod 69"};
    QTest::newRow("other controllers and messages are ignored")
        << QByteArray("\xB0\x07\x64\xB0\x0A\x40\xB0\x42\x7F\xC0\x05\xD0\x40\xF0\x01\xF7")
        << QStringList{};
}

void tst_MidiWorker::messagesBecomeSignals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
    worker.open();
    system.send(20, 0, bytes);
    QCOMPARE(heard.take(), expected);
}

void tst_MidiWorker::eachSourceHasItsOwnRunningStatus()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(24, 0, "Second Keyboard:Port 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
    worker.open();
    system.send(20, 0, QByteArray("\x90\x3C\x40"));
    system.send(24, 0, QByteArray("\xB0\x40\x7F"));
    system.send(20, 0, QByteArray("\x3E\x40"));
    system.send(24, 0, QByteArray("\x40\x00", 2));
    QCOMPARE(heard.take(), QStringList({"1 on 60 64 ch0", "2 pedal down ch0", "1 on 62 64 ch0",
                                        "2 pedal up ch0"}));
}

void tst_MidiWorker::messagesAreReadOnceTheWorkerIsWoken()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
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
    QCOMPARE(lines, QStringList());
    QTRY_COMPARE(lines, QStringList({"60", "61", "62", "63"}));
}

void tst_MidiWorker::choiceDecidesWhatIsJoined_data()
{
    QTest::addColumn<QStringList>("chosen");  // programs joined
    QTest::addColumn<QStringList>("leftOut"); // devices left out
    QTest::addColumn<QStringList>("calls");
    const QString piano = QStringLiteral("Digital Piano:Digital Piano MIDI 1"),
                  player = QStringLiteral("Player:out"), other = QStringLiteral("Sequencer:out");
    QTest::newRow("nothing chosen: the keyboards")
        << QStringList{} << QStringList{} << QStringList{"connect " + piano};
    QTest::newRow("a program chosen") << QStringList{player} << QStringList{}
                                      << QStringList{"connect " + piano, "connect " + player};
    QTest::newRow("a keyboard left out") << QStringList{} << QStringList{piano} << QStringList{};
    QTest::newRow("a program that is not there")
        << QStringList{"Gone:out"} << QStringList{} << QStringList{"connect " + piano};
    QTest::newRow("a keyboard's name among the programs changes nothing")
        << QStringList{piano} << QStringList{} << QStringList{"connect " + piano};
    QTest::newRow("a program's name among the keyboards changes nothing")
        << QStringList{} << QStringList{other} << QStringList{"connect " + piano};
}

void tst_MidiWorker::choiceDecidesWhatIsJoined()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, calls);
    const auto ids = [](const QStringList &names) {
        std::set<MidiSourceId> set;
        for (const QString &name : names)
            set.insert({name.section(u':', 0, 0).toUtf8(), name.section(u':', 1).toUtf8()});
        return set;
    };
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "Player:out", false);
    system.plug(129, 0, "Sequencer:out", false);
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    worker.setChoice(MidiChoice(ids(chosen), ids(leftOut)));
    worker.open();
    QCOMPARE(system.calls, calls);
}

void tst_MidiWorker::joiningAndLeavingTakeEffectAtOnce()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "Player:out", false);
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
    worker.open();
    system.calls.clear();

    const MidiSourceId player{"Player", "out"}, piano{"Digital Piano", "Digital Piano MIDI 1"};
    worker.join(player, false, true);
    QCOMPARE(system.calls, QStringList({"connect Player:out"}));
    system.send(128, 0, NoteOn60);
    system.send(20, 0, QByteArray("\x90\x40\x50"));
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0", "2 on 64 80 ch0"}));

    // Left: the connection goes, and what the source held is let go.
    worker.join(player, false, false);
    worker.join(piano, true, false);
    QCOMPARE(system.calls, QStringList({"connect Player:out", "disconnect Player:out",
                                        "disconnect Digital Piano:Digital Piano MIDI 1"}));
    QCOMPARE(heard.take(), QStringList({"1 gone", "2 gone"}));
    worker.look();
    QCOMPARE(system.calls.size(), 3); // and stays left

    worker.join(piano, true, true);
    QCOMPARE(system.calls.last(), "connect Digital Piano:Digital Piano MIDI 1");
}

void tst_MidiWorker::theListFollowsSourcesComingAndGoing()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    QList<MidiSourceStates> told;
    connect(&worker, &MidiWorker::sourcesChanged, this,
            [&told](const MidiSourceStates &sources) { told << sources; });
    const auto line = [](const MidiSourceStates &sources) {
        QStringList names;
        for (const MidiSourceState &s : sources)
            names << s.id.name() + (s.device ? " device" : "") + (s.joined ? " joined" : "") +
                         (s.trouble.isEmpty() ? "" : " (" + s.trouble + ")");
        return names.join(u", ");
    };
    worker.open();
    QCOMPARE(told.size(), 1);
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined");

    system.plug(128, 0, "Player:out", false);
    system.refusing << "Busy Keys:in";
    system.plug(24, 0, "Busy Keys:in");
    system.announcer(system.context);
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined, "
                                "Player:out, Busy Keys:in device joined (device busy)");
    worker.look();
    QCOMPARE(told.size(), 2); // nothing changed: nothing told

    system.unplug(128, 0);
    worker.look();
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined, "
                                "Busy Keys:in device joined (device busy)");
    system.plug(128, 0, "Player:out", false);
    worker.join({"Player", "out"}, false, true);
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined, "
                                "Busy Keys:in device joined (device busy), Player:out joined");
}

void tst_MidiWorker::systemThatStopsIsSaidAndOpenedWhenBack()
{
    QTemporaryDir shm; // where the fake server shows itself
    MidiSystem system;
    system.folders = {shm.path().toStdString()};
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    MidiMessages messages;
    MidiWorker worker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    Heard heard(worker, messages);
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

QTEST_GUILESS_MAIN(tst_MidiWorker)
#include "tst_midiworker.moc"
