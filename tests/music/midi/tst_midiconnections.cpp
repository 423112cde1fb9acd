// SPDX-License-Identifier: GPL-3.0-or-later
// Which connection a source's bytes came by: the book that gives each connection its address,
// and the worker letting go of what a source held when its connection ends, whoever made it
// (the user's patchbay, the source itself) and however it ends: disconnected, closed, killed,
// or gone and back between two looks. And the ports named: ours, and the one each source
// joined comes in by.
#include "music/midi/connectionbook.h"
#include "music/midi/midimessages.h"
#include "music/midi/midiworker.h"
#include "tests/music/midi/midiheard.h"
#include "tests/support/fakemidi.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The notes, pedals and departures the worker reads, as lines, in order.
QStringList heard(MidiWorker &worker, MidiMessages &messages, const std::function<void()> &act)
{
    QStringList lines;
    QObject scope;
    QObject::connect(&messages, &MidiMessages::notePlayed, &scope, [&](quint32 s, int, Note n) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(s)
                     .arg(n.kind == Note::On ? "on" : "off")
                     .arg(n.number);
    });
    QObject::connect(&messages, &MidiMessages::sustainChanged, &scope,
                     [&](quint32 s, int, bool down) {
                         lines << QStringLiteral("%1 pedal %2").arg(s).arg(down ? "down" : "up");
                     });
    QObject::connect(&messages, &MidiMessages::sourceGone, &scope,
                     [&](quint32 s) { lines << QStringLiteral("%1 gone").arg(s); });
    act();
    worker.drain();
    return lines;
}

const QByteArray PedalDown("\xB0\x40\x7F", 3), NoteOn64("\x90\x40\x64", 3);

} // namespace

class tst_MidiConnections : public QObject
{
    Q_OBJECT

private slots:
    void aConnectionThatEndsUsesItsAddressUp_data();
    void aConnectionThatEndsUsesItsAddressUp();
    void aProgramConnectedByOthersLetsGoWhenItGoes_data();
    void aProgramConnectedByOthersLetsGoWhenItGoes();
    void aProgramConnectedByOthersStaysWhileItsConnectionDoes();
    void thePortsAreNamed();
};

void tst_MidiConnections::aConnectionThatEndsUsesItsAddressUp_data()
{
    QTest::addColumn<QList<int>>("ended"); // keys whose connection ends, in turn
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("address"); // the key's address afterwards
    constexpr int Next = ConnectionBook::KeyCount;
    QTest::newRow("none ended: the key itself") << QList<int>{} << 0x1400 << 0x1400;
    QTest::newRow("our JACK port, never ended") << QList<int>{} << 0 << 0;
    QTest::newRow("ended once") << QList<int>{0x1400} << 0x1400 << Next + 0x1400;
    QTest::newRow("ended twice") << QList<int>{0x1400, 0x1400} << 0x1400 << 2 * Next + 0x1400;
    QTest::newRow("our JACK port, ended") << QList<int>{0} << 0 << Next;
    QTest::newRow("another port ended") << QList<int>{0x1401, 0x1500} << 0x1400 << 0x1400;
    QTest::newRow("ended so often that the count goes round")
        << QList<int>(1 << 15, 0x1400) << 0x1400 << 0x1400;
}

void tst_MidiConnections::aConnectionThatEndsUsesItsAddressUp()
{
    QFETCH(QList<int>, ended);
    QFETCH(int, key);
    QFETCH(int, address);
    ConnectionBook book;
    const int first = book.address(key);
    for (const int each : ended)
        book.ended(each);
    QCOMPARE(book.address(key), address);
    QVERIFY(address >= 0);
    QCOMPARE(ConnectionBook::keyOf(address), key);
    QVERIFY(book.current(address));
    QCOMPARE(book.current(first), first == address);
}

void tst_MidiConnections::aProgramConnectedByOthersLetsGoWhenItGoes_data()
{
    QTest::addColumn<bool>("portStays"); // disconnected, rather than closed or killed
    QTest::addColumn<bool>("back");      // and back before the worker looks again
    QTest::newRow("disconnected") << true << false;
    QTest::newRow("closed or killed") << false << false;
    QTest::newRow("disconnected and connected again at once") << true << true;
    QTest::newRow("killed and started again at once") << false << true;
}

void tst_MidiConnections::aProgramConnectedByOthersLetsGoWhenItGoes()
{
    QFETCH(bool, portStays);
    QFETCH(bool, back);
    OwnMidi midi;
    auto &system = midi.system;
    auto &messages = midi.messages;
    auto &worker = midi.worker;
    system.plug(130, 0, "Sequencer:out", false);
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    worker.open();
    system.connectByOthers(130, 0); // a patchbay connects the program straight to our port
    QCOMPARE(heard(worker, messages,
                   [&] {
                       system.send(130, 0, PedalDown);
                       system.send(130, 0, NoteOn60);
                       system.send(20, 0, NoteOn64);
                       worker.look();
                   }),
             QStringList({"1 pedal down", "1 on 60", "2 on 64"}));

    if (portStays) {
        system.disconnectByOthers(130, 0);
    } else {
        system.unplug(130, 0);
        if (back)
            system.plug(130, 0, "Sequencer:out", false);
    }
    if (back)
        system.connectByOthers(130, 0);
    // What it held, the pedal with its keys, is let go; the keyboard joined plays on.
    QCOMPARE(heard(worker, messages, [&] { worker.look(); }), QStringList({"1 gone"}));
    QCOMPARE(heard(worker, messages, [&] { worker.look(); }), QStringList()); // said once
    QCOMPARE(heard(worker, messages,
                   [&] {
                       if (back) // a new source, holding nothing
                           system.send(130, 0, NoteOn60);
                       system.send(20, 0, QByteArray("\x80\x40\x00", 3));
                   }),
             back ? QStringList({"3 on 60", "2 off 64"}) : QStringList({"2 off 64"}));
}

void tst_MidiConnections::aProgramConnectedByOthersStaysWhileItsConnectionDoes()
{
    OwnMidi midi;
    auto &system = midi.system;
    auto &messages = midi.messages;
    auto &worker = midi.worker;
    system.plug(130, 0, "Sequencer:out", false);
    system.plug(131, 0, "Arpeggiator:out", false);
    worker.open();
    system.connectByOthers(130, 0);
    system.connectByOthers(131, 0);
    QCOMPARE(heard(worker, messages,
                   [&] {
                       system.send(130, 0, PedalDown);
                       system.send(131, 0, NoteOn64);
                   }),
             QStringList({"1 pedal down", "2 on 64"}));
    // Another program's connection ending, a device coming, the regular look: none of them
    // takes the pedal or the key away.
    system.disconnectByOthers(131, 0);
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    QCOMPARE(heard(worker, messages,
                   [&] {
                       worker.look();
                       worker.look();
                   }),
             QStringList({"2 gone"}));
    QCOMPARE(heard(worker, messages, [&] { system.send(130, 0, QByteArray("\xB0\x40\x00", 3)); }),
             QStringList({"1 pedal up"}));
}

void tst_MidiConnections::thePortsAreNamed()
{
    OwnMidi midi;
    auto &system = midi.system;
    auto &worker = midi.worker;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(130, 0, "Sequencer:out", false);
    QSignalSpy ready(&worker, &MidiWorker::ready);
    QList<MidiSourceStates> told;
    connect(&worker, &MidiWorker::sourcesChanged, this,
            [&told](const MidiSourceStates &sources) { told << sources; });
    worker.open();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(1).toString(), "Solvario:Solvario");
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.last().size(), 2);
    // The keyboard joined comes in by a port the back end names; the program, not joined, by
    // none of ours (were it connected by others, by the port the log names).
    QCOMPARE(told.last().at(0).port, "Solvario:Solvario for Digital Piano:Digital Piano MIDI 1");
    QCOMPARE(told.last().at(1).port, QString());
    worker.join({"Digital Piano", "Digital Piano MIDI 1"}, true, false);
    QCOMPARE(told.last().at(0).port, QString());
}

QTEST_GUILESS_MAIN(tst_MidiConnections)
#include "tst_midiconnections.moc"
