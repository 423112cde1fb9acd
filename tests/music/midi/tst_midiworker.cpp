// The MIDI worker on a MIDI system of the test's own: which sources it joins, what it does
// when they are unplugged, plugged back within one look or cannot be joined, and what each
// message a keyboard sends becomes.
#include "music/midi/midiworker.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <set>

namespace {

// The MIDI system the fake back end stands for: its ports, the connections to our port, and
// what the program asked of it.
struct MidiSystem
{
    std::vector<MidiSource> ports;
    std::set<int> connections; // addresses that reach our port
    std::set<int> joined;      // addresses the back end connected
    QStringList refusing;      // names of ports that cannot be connected now
    QStringList calls;
    bool opens = true;
    MidiBackend::Receiver receiver = nullptr;
    MidiBackend::Announcer announcer = nullptr;
    void *context = nullptr;

    void plug(int client, int port, const std::string &name, bool device = true)
    {
        ports.push_back({client << 8 | port, client, port, name, device});
    }
    // The port goes, and every connection from it.
    void unplug(int client, int port)
    {
        const int address = client << 8 | port;
        std::erase_if(ports, [&](const MidiSource &s) { return s.address == address; });
        connections.erase(address);
    }
    void send(int client, int port, const QByteArray &bytes)
    {
        receiver(context, client << 8 | port, reinterpret_cast<const std::uint8_t *>(bytes.data()),
                 std::size_t(bytes.size()));
    }
};

class FakeMidi : public MidiBackend
{
public:
    explicit FakeMidi(MidiSystem &system) : m_system(system) {}

    bool open(const std::string &portName, Receiver receiver, Announcer announcer, void *context,
              std::string &description, std::string &error) override
    {
        if (!m_system.opens) {
            error = "no sequencer";
            return false;
        }
        m_system.receiver = receiver;
        m_system.announcer = announcer;
        m_system.context = context;
        description = "port " + portName;
        return true;
    }
    std::vector<MidiSource> sources() override { return m_system.ports; }
    bool connect(const MidiSource &source, std::string &error) override
    {
        const QString name = QString::fromStdString(source.name);
        m_system.calls << "connect " + name;
        if (m_system.refusing.contains(name)) {
            error = "device busy";
            return false;
        }
        m_system.connections.insert(source.address);
        m_system.joined.insert(source.address);
        return true;
    }
    void disconnect(const MidiSource &source) override
    {
        m_system.calls << "disconnect " + QString::fromStdString(source.name);
        m_system.connections.erase(source.address);
        m_system.joined.erase(source.address);
    }
    bool connected(int address) override
    {
        // As on the ALSA sequencer: a connection of ours stands or not; anything else is
        // there while its port is.
        if (m_system.joined.count(address))
            return m_system.connections.count(address) > 0;
        return std::any_of(m_system.ports.begin(), m_system.ports.end(),
                           [&](const MidiSource &s) { return s.address == address; });
    }

private:
    MidiSystem &m_system;
};

// Every signal of the worker as a line of text, in order.
class Heard : public QObject
{
public:
    explicit Heard(MidiWorker &worker)
    {
        connect(&worker, &MidiWorker::notePlayed, this, [this](quint32 s, int c, Note n) {
            lines << (n.kind == Note::On
                          ? QStringLiteral("%1 on %2 %3 ch%4")
                                .arg(s)
                                .arg(n.number)
                                .arg(n.velocity)
                                .arg(c)
                          : QStringLiteral("%1 off %2 ch%3").arg(s).arg(n.number).arg(c));
        });
        connect(&worker, &MidiWorker::sustainChanged, this, [this](quint32 s, int c, bool down) {
            lines << QStringLiteral("%1 pedal %2 ch%3").arg(s).arg(down ? "down" : "up").arg(c);
        });
        connect(&worker, &MidiWorker::notesOff, this,
                [this](quint32 s) { lines << QStringLiteral("%1 notes off").arg(s); });
        connect(&worker, &MidiWorker::soundOff, this, [this] { lines << "sound off"; });
        connect(&worker, &MidiWorker::pitchBendChanged, this,
                [this](int v) { lines << QStringLiteral("bend %1").arg(v); });
        connect(&worker, &MidiWorker::modulationChanged, this,
                [this](int v) { lines << QStringLiteral("mod %1").arg(v); });
        connect(&worker, &MidiWorker::sourceGone, this,
                [this](quint32 s) { lines << QStringLiteral("%1 gone").arg(s); });
        connect(&worker, &MidiWorker::notice, this,
                [this](const QString &text) { lines << QStringLiteral("notice %1").arg(text); });
    }

    QStringList take() { return std::exchange(lines, {}); }

    QStringList lines;
};

MidiBackendFactory fake(MidiSystem &system)
{
    return [&system](QString &) { return std::make_unique<FakeMidi>(system); };
}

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
};

void tst_MidiWorker::devicesAreJoinedProgramsAreNot()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "VMPK Output:out", false);
    system.plug(129, 0, "Bluetooth Piano:Bluetooth Piano", true);
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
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
    MidiWorker worker(QStringLiteral("Solvario"),
                      [&system, module](QString &error) -> std::unique_ptr<MidiBackend> {
                          error = QStringLiteral("not there");
                          return module ? std::make_unique<FakeMidi>(system) : nullptr;
                      });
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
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
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
    worker.open();
    system.send(20, 0, bytes);
    QCOMPARE(heard.take(), expected);
}

void tst_MidiWorker::eachSourceHasItsOwnRunningStatus()
{
    MidiSystem system;
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(24, 0, "Second Keyboard:Port 1");
    MidiWorker worker(QStringLiteral("Solvario"), fake(system));
    Heard heard(worker);
    worker.open();
    system.send(20, 0, QByteArray("\x90\x3C\x40"));
    system.send(24, 0, QByteArray("\xB0\x40\x7F"));
    system.send(20, 0, QByteArray("\x3E\x40"));
    system.send(24, 0, QByteArray("\x40\x00", 2));
    QCOMPARE(heard.take(), QStringList({"1 on 60 64 ch0", "2 pedal down ch0", "1 on 62 64 ch0",
                                        "2 pedal up ch0"}));
}

QTEST_GUILESS_MAIN(tst_MidiWorker)
#include "tst_midiworker.moc"
