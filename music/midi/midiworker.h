// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/midibackend.h"
#include "music/midi/midichoice.h"
#include "music/midi/midiinbox.h"
#include "music/modules/loadstate.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class MidiMessages;
class QSocketNotifier;
class QTimer;
class RetryWatch;

/// Makes the MIDI back end, or says why it cannot.
using MidiBackendFactory = std::function<std::unique_ptr<MidiBackend>(QString &error)>;

/// The MIDI input on its own thread: opens the port, joins the sources the user's choice wants
/// (every keyboard unless left out, and the programs chosen) as they come (when the system
/// announces a change, and at a look every two seconds), and reads each source's bytes into
/// `messages`. The MIDI system's threads only hand the bytes over (receive()); they are read
/// here. Sources are known by their client, port and name, and by whether their connection
/// still stands; a source that goes away, or loses its connection, lets go of everything it
/// held. Without a MIDI system it says why, and opens as soon as one starts.
class MidiWorker : public QObject
{
    Q_OBJECT

public:
    /// The back end of the MIDI module, from the first of the folders that has it.
    static MidiBackendFactory moduleBackend(const QStringList &moduleDirs);

    /// The port others connect to is called portName; what sources send is read into messages,
    /// which outlives the worker.
    MidiWorker(QString portName, MidiBackendFactory factory, MidiMessages &messages);
    ~MidiWorker() override;

    /// The sources to join; before open(), or at any time after.
    void setChoice(const MidiChoice &choice);
    void open();
    /// Looks at the sources: forgets those gone or cut off, joins those wanted that came (or
    /// could not be joined before), leaves those no longer wanted, and tells the list if it
    /// changed.
    void look();
    /// The user joins or leaves a source: done at once.
    void join(const MidiSourceId &id, bool device, bool joined);
    /// Reads what the MIDI system's threads handed over.
    void drain();
    void shutDown();

    /// The back end's Receiver: hands one source's bytes to the worker's thread. Never locks,
    /// allocates or emits: it may run on a real-time thread.
    static void receive(void *context, int source, const std::uint8_t *bytes, std::size_t size);
    /// The back end's Announcer: a look soon, on the worker's thread.
    static void announce(void *context);

signals:
    /// Open: how, in a line, and the port others connect to, by its full name.
    void ready(const QString &description, const QString &inputPort);
    /// No MIDI input, for the reason given, lacking `missing` (a module, or a MIDI system).
    void unavailable(const QString &reason, Missing missing);
    /// Something worth saying once, such as a keyboard that could not be joined.
    void notice(const QString &text);
    /// The sources there are now, in the MIDI system's order.
    void sourcesChanged(const MidiSourceStates &sources);

private:
    void woken();
    void readInbox();
    void fail(const QString &reason, Missing missing);
    void leave(std::vector<MidiSource>::iterator joined);
    bool wanted(const MidiSource &source) const;
    void tell(const std::vector<MidiSource> &now);

    QString m_portName;
    MidiBackendFactory m_factory;
    MidiMessages &m_messages;
    std::unique_ptr<MidiBackend> m_backend;
    MidiChoice m_choice;
    std::vector<MidiSource> m_joined;    // sources this worker connected
    std::vector<MidiSource> m_refused;   // sources that could not be joined, each said once
    std::vector<std::string> m_refusals; // why, beside each of m_refused
    MidiSourceStates m_told;             // the list as last signalled
    bool m_toldOnce = false;
    MidiInbox m_inbox;
    std::atomic<bool> m_lookPending = false;
    QSocketNotifier *m_woken = nullptr;
    QTimer *m_poll;
    RetryWatch *m_retry;
};
