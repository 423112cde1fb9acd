// SPDX-License-Identifier: GPL-3.0-or-later
// The sources the MIDI worker joins by the learner's choice, on a MIDI system of the test's
// own: the choice it opens with, a source joined or left at once, and the list of sources it
// tells as they come and go.
#include "tests/music/midi/midiheard.h"
#include "tests/support/fakemidi.h"

#include <QTest>
#include <set>

// Drives a MidiWorker against a fake MIDI system and checks what it connects and what it reports.
// Sources are plugged into the fake, the worker is opened, and the test then reads the calls the
// fake recorded, the lines Heard collected or the lists sent by sourcesChanged. A source plugged
// with a final false counts as a program, which is joined when chosen; one without it is a device,
// joined unless left out.
class tst_MidiJoining : public QObject
{
    Q_OBJECT

private slots:
    void choiceDecidesWhatIsJoined_data();
    void choiceDecidesWhatIsJoined();
    void joiningAndLeavingTakeEffectAtOnce();
    void theListFollowsSourcesComingAndGoing();
};

void tst_MidiJoining::choiceDecidesWhatIsJoined_data()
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
    // The two sets are read separately: a device is looked up among those left out and a program
    // among those chosen, so a name in the wrong set has no effect.
    QTest::newRow("a keyboard's name among the programs changes nothing")
        << QStringList{piano} << QStringList{} << QStringList{"connect " + piano};
    QTest::newRow("a program's name among the keyboards changes nothing")
        << QStringList{} << QStringList{other} << QStringList{"connect " + piano};
}

void tst_MidiJoining::choiceDecidesWhatIsJoined()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, calls);
    // Splits at the first colon: "Digital Piano:Digital Piano MIDI 1" becomes the client "Digital
    // Piano" and the port "Digital Piano MIDI 1".
    const auto ids = [](const QStringList &names) {
        std::set<MidiSourceId> set;
        for (const QString &name : names)
            set.insert({name.section(u':', 0, 0).toUtf8(), name.section(u':', 1).toUtf8()});
        return set;
    };
    OwnMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "Player:out", false);
    system.plug(129, 0, "Sequencer:out", false);
    // Set before open(), which makes the connections, so a keyboard left out is not connected even
    // for a moment.
    worker.setChoice(MidiChoice(ids(chosen), ids(leftOut)));
    worker.open();
    QCOMPARE(system.calls, calls);
}

void tst_MidiJoining::joiningAndLeavingTakeEffectAtOnce()
{
    HeardMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    auto &heard = midi.heard;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "Player:out", false);
    worker.open();
    // Drops the piano's connect made by open(), so the comparisons below see what join() causes.
    system.calls.clear();

    const MidiSourceId player{"Player", "out"}, piano{"Digital Piano", "Digital Piano MIDI 1"};
    worker.join(player, false, true);
    QCOMPARE(system.calls, QStringList({"connect Player:out"}));
    system.send(128, 0, NoteOn60);
    system.send(20, 0, QByteArray("\x90\x40\x50"));
    // The player is source 1 although the piano was connected earlier: here the numbers follow who
    // sent first.
    QCOMPARE(heard.take(), QStringList({"1 on 60 100 ch0", "2 on 64 80 ch0"}));

    // Left: the connection goes, and what the source held is let go.
    worker.join(player, false, false);
    worker.join(piano, true, false);
    QCOMPARE(system.calls, QStringList({"connect Player:out", "disconnect Player:out",
                                        "disconnect Digital Piano:Digital Piano MIDI 1"}));
    QCOMPARE(heard.take(), QStringList({"1 gone", "2 gone"}));
    // Both sources are still plugged in, and a device is joined by default, so this look would
    // bring the piano back if leaving it were not remembered.
    worker.look();
    QCOMPARE(system.calls.size(), 3); // and stays left

    worker.join(piano, true, true);
    QCOMPARE(system.calls.last(), "connect Digital Piano:Digital Piano MIDI 1");
}

void tst_MidiJoining::theListFollowsSourcesComingAndGoing()
{
    OwnMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    // Keeps each list told, so the size shows how often the worker spoke and last() what it said.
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
    // Has to be set before the worker looks, so that its attempt to connect this device is
    // refused.
    system.refusing << "Busy Keys:in";
    system.plug(24, 0, "Busy Keys:in");
    // Plays the MIDI system's part of announcing a change. The worker answers through the event
    // loop, hence the QTRY_COMPARE, and both new sources arrive in one list.
    system.announcer(system.context);
    QTRY_COMPARE(told.size(), 2);
    // A refused device still counts as joined, because it is wanted; the trouble text tells that
    // the connection failed.
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined, "
                                "Player:out, Busy Keys:in device joined (device busy)");
    worker.look();
    QCOMPARE(told.size(), 2); // nothing changed: nothing told

    system.unplug(128, 0);
    // Called directly, look() has told the list by the time it returns, so no waiting is needed.
    worker.look();
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined, "
                                "Busy Keys:in device joined (device busy)");
    system.plug(128, 0, "Player:out", false);
    // No look comes between the plug and this join, yet the list told includes the player. It now
    // stands last, having been plugged in again after Busy Keys.
    worker.join({"Player", "out"}, false, true);
    QCOMPARE(line(told.last()), "Digital Piano:Digital Piano MIDI 1 device joined, "
                                "Busy Keys:in device joined (device busy), Player:out joined");
}

// The guiless main creates a QCoreApplication, which the waiting QTRY_COMPARE above relies on to
// process events.
QTEST_GUILESS_MAIN(tst_MidiJoining)
#include "tst_midijoining.moc"
