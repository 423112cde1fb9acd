#pragma once

#include "music/midi/midibackend.h"
#include "music/midi/midiparser.h"
#include "music/pitch/note.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTimer;

/// Makes the MIDI back end, or says why it cannot.
using MidiBackendFactory = std::function<std::unique_ptr<MidiBackend>(QString &error)>;

/// The MIDI input on its own thread: opens the port, joins keyboards as they come (when the
/// system announces a change, and at a look every two seconds), and turns each source's bytes
/// into notes, the pedal and the wheels. Sources are known by their client, port and name, and
/// by whether their connection still stands; a source that goes away, or loses its connection,
/// lets go of everything it held. Messages are signalled from the MIDI system's threads.
class MidiWorker : public QObject
{
    Q_OBJECT

public:
    /// The back end of the MIDI module, from the first of the folders that has it.
    static MidiBackendFactory moduleBackend(const QStringList &moduleDirs);

    /// The port others connect to is called portName.
    MidiWorker(QString portName, MidiBackendFactory factory);
    ~MidiWorker() override;

    void open();
    /// Looks at the sources: forgets those gone or cut off, joins keyboards that came, and
    /// tries again those that could not be joined before.
    void look();
    void shutDown();

    /// The back end's Receiver: parses one source's bytes and signals what they ask for, on the
    /// calling (MIDI) thread.
    static void receive(void *context, int source, const std::uint8_t *bytes, std::size_t size);
    /// The back end's Announcer: a look soon, on the worker's thread.
    static void announce(void *context);

signals:
    void ready(const QString &description);
    void unavailable(const QString &reason);
    /// Something worth saying once, such as a keyboard that could not be joined.
    void notice(const QString &text);
    /// A key of a source went down, with its velocity, or up; channel 0 to 15.
    void notePlayed(quint32 source, int channel, Note note);
    /// A source's sustain pedal (controller 64) went down (64 and more) or up.
    void sustainChanged(quint32 source, int channel, bool down);
    /// A source asked for all its notes off (controller 123, and the others that imply it).
    void notesOff(quint32 source);
    /// A source asked for all sound to stop at once (controller 120).
    void soundOff();
    /// The pitch-bend wheel: 0 to 16383, MidiMessage::BendCentre at rest.
    void pitchBendChanged(int value);
    /// The modulation wheel (controller 1): 0 to 127.
    void modulationChanged(int value);
    /// A source went away or lost its connection: nothing it held is held any more.
    void sourceGone(quint32 source);

private:
    struct Sender
    {
        MidiParser parser; // each source has a running status of its own
        quint32 id;        // what the signals call this source; new after a reconnection
    };

    void act(quint32 source, const MidiMessage &message);
    void forget(int address);
    bool joined(const MidiSource &source) const;

    QString m_portName;
    MidiBackendFactory m_factory;
    std::unique_ptr<MidiBackend> m_backend;
    std::vector<MidiSource> m_joined;  // devices this worker connected
    std::vector<MidiSource> m_refused; // devices that could not be joined, said once each
    QMutex m_sendersLock;
    std::map<int, Sender> m_senders; // by address: every source that has sent since it came
    quint32 m_nextId = 1;
    std::atomic<bool> m_lookPending = false;
    QTimer *m_poll;
};
