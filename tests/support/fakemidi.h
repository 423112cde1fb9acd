// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/connectionbook.h"
#include "music/midi/midibackend.h"
#include "music/midi/midiworker.h"

#include <QByteArray>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

/// The MIDI system the fake back end stands for: its ports, the connections to our port, and
/// what the program asked of it ("connect NAME", "disconnect NAME"). Shared by the worker's
/// tests and the dialog's. Where the worker runs on a thread of its own, the test changes the
/// system only through its functions, which take its lock, as the back end's do; send() takes
/// none, as a real-time thread would not. Bytes come under the address of their connection,
/// as the back ends give it (ConnectionBook): the port's key (client << 8 | port) until its
/// first connection ends.
struct MidiSystem
{
    mutable std::recursive_mutex lock;
    std::vector<MidiSource> ports;
    std::set<int> connections; // ports (keys) that reach our port
    std::set<int> joined;      // ports (keys) the back end connected
    ConnectionBook book;
    QStringList refusing; // names of ports that cannot be connected now
    QStringList calls;
    bool opens = true;
    bool alive = true;                // false: the system stopped (a JACK server)
    std::vector<std::string> folders; // where it would appear
    /// While set, a back end closing waits until the test lets go (a JACK server that does not
    /// answer a client closing).
    bool closingHangs = false;
    std::condition_variable_any closed;
    int backendsClosed = 0;
    MidiBackend::Receiver receiver = nullptr;
    MidiBackend::Announcer announcer = nullptr;
    void *context = nullptr;

    /// A port comes, named "client:port"; a device unless said otherwise.
    void plug(int client, int port, const std::string &name, bool device = true);
    /// The port goes, and every connection from it.
    void unplug(int client, int port);
    /// Someone else (a patchbay, the program itself) connects the port to ours.
    void connectByOthers(int client, int port);
    /// That connection ends; the port stays.
    void disconnectByOthers(int client, int port);
    /// The port sends bytes, as the system's thread would hand them on.
    void send(int client, int port, const QByteArray &bytes);
    /// What the program asked so far.
    QStringList callsSoFar() const;
    /// Closing hangs no more.
    void answerClosing();
};

/// A back end on a MidiSystem.
class FakeMidi : public MidiBackend
{
public:
    explicit FakeMidi(MidiSystem &system) : m_system(system) {}
    ~FakeMidi() override;

    bool open(const std::string &portName, Receiver receiver, Announcer announcer, void *context,
              std::string &description, std::string &error) override;
    std::vector<MidiSource> sources() override;
    bool connect(const MidiSource &source, std::string &error) override;
    void disconnect(const MidiSource &source) override;
    bool alive() override;
    std::vector<std::string> watchedFolders() override;
    bool connected(int address) override;
    std::string inputPort() override;
    std::string portOf(const MidiSource &source) override;

private:
    MidiSystem &m_system;
    std::string m_portName;
};

/// Back ends on `system`, for a MidiWorker or a MidiInput.
MidiBackendFactory fakeMidi(MidiSystem &system);
