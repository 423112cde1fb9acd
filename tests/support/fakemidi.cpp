// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakemidi.h"

#include <algorithm>

using Lock = std::lock_guard<std::recursive_mutex>;

// Imitates a MIDI system that a test changes from one side and a back end uses from the other,
// with one MidiSystem as the shared state. Ports, connections and the book use the same key,
// client << 8 | port, so client 20 port 1 is 5121. open() stores the receiver, and send() then
// hands bytes straight to it.
void MidiSystem::plug(int client, int port, const std::string &name, bool device)
{
    const Lock locked(lock);
    // Splits at the first colon. Without one, npos + 1 wraps to 0, and both parts become the whole
    // name.
    const std::size_t colon = name.find(':');
    ports.push_back({client << 8 | port, client, port, name, device, name.substr(0, colon),
                     name.substr(colon + 1)});
}

void MidiSystem::unplug(int client, int port)
{
    const Lock locked(lock);
    std::erase_if(ports, [&](const MidiSource &s) { return s.client == client && s.port == port; });
    connections.erase(client << 8 | port);
    book.ended(client << 8 | port);
}

void MidiSystem::connectByOthers(int client, int port)
{
    const Lock locked(lock);
    connections.insert(client << 8 | port);
}

void MidiSystem::disconnectByOthers(int client, int port)
{
    const Lock locked(lock);
    // Only a connection that stood can end, so a repeated call leaves the book alone.
    if (connections.erase(client << 8 | port))
        book.ended(client << 8 | port);
}

// open() must have succeeded first, because the receiver is called without a check. The bytes
// belong to the caller and are lent for the length of the call.
void MidiSystem::send(int client, int port, const QByteArray &bytes)
{
    // The book is written only under the lock, by the test's thread, never while it sends.
    receiver(context, book.address(client << 8 | port),
             reinterpret_cast<const std::uint8_t *>(bytes.data()), std::size_t(bytes.size()));
}

QStringList MidiSystem::callsSoFar() const
{
    const Lock locked(lock);
    return calls;
}

bool FakeMidi::open(const std::string &portName, Receiver receiver, Announcer announcer,
                    void *context, std::string &description, std::string &error)
{
    const Lock locked(m_system.lock);
    // A refused open leaves the receiver, announcer and context as they were.
    if (!m_system.opens) {
        error = "no sequencer";
        return false;
    }
    m_system.receiver = receiver;
    m_system.announcer = announcer;
    m_system.context = context;
    m_portName = portName;
    description = "port " + portName;
    return true;
}

std::vector<MidiSource> FakeMidi::sources()
{
    const Lock locked(m_system.lock);
    std::vector<MidiSource> ports = m_system.ports;
    // The address is looked up afresh for each call, since the one stored at plugging goes out of
    // date once a connection ends.
    for (MidiSource &port : ports)
        port.address = m_system.book.address(port.client << 8 | port.port);
    return ports;
}

bool FakeMidi::alive()
{
    const Lock locked(m_system.lock);
    return m_system.alive;
}

std::vector<std::string> FakeMidi::watchedFolders()
{
    const Lock locked(m_system.lock);
    return m_system.folders;
}

bool FakeMidi::connect(const MidiSource &source, std::string &error)
{
    const Lock locked(m_system.lock);
    const QString name = QString::fromStdString(source.name);
    // Logged before the refusal, so failed attempts show up in the calls too.
    m_system.calls << "connect " + name;
    if (m_system.refusing.contains(name)) {
        error = "device busy";
        return false;
    }
    // The first set says what stands now, the second who made it; connected() needs both to notice
    // that someone else cut our connection.
    m_system.connections.insert(ConnectionBook::keyOf(source.address));
    m_system.joined.insert(ConnectionBook::keyOf(source.address));
    return true;
}

void FakeMidi::disconnect(const MidiSource &source)
{
    const Lock locked(m_system.lock);
    m_system.calls << "disconnect " + QString::fromStdString(source.name);
    const int key = ConnectionBook::keyOf(source.address);
    if (m_system.connections.erase(key))
        m_system.book.ended(key);
    m_system.joined.erase(key);
}

bool FakeMidi::connected(int address)
{
    const Lock locked(m_system.lock);
    if (!m_system.alive || !m_system.book.current(address))
        return false;
    // As on the ALSA sequencer: a connection of ours stands or not; anything else is there
    // while its port is.
    const int key = ConnectionBook::keyOf(address);
    // After disconnectByOthers() the key is still in joined but no longer in connections, so this
    // gives false although the port is still plugged in.
    if (m_system.joined.count(key))
        return m_system.connections.count(key) > 0;
    return std::any_of(m_system.ports.begin(), m_system.ports.end(),
                       [&](const MidiSource &s) { return (s.client << 8 | s.port) == key; });
}

std::string FakeMidi::inputPort()
{
    return m_portName + ":" + m_portName;
}

std::string FakeMidi::portOf(const MidiSource &source)
{
    const Lock locked(m_system.lock);
    if (!m_system.joined.count(ConnectionBook::keyOf(source.address)))
        return {};
    return inputPort() + " for " + source.name;
}

void MidiSystem::answerClosing()
{
    {
        // The flag changes under the lock, so a closing back end cannot miss it between its check
        // and its sleep. The block frees the lock before the notice, so the woken thread can take
        // it at once.
        std::lock_guard<std::recursive_mutex> held(lock);
        closingHangs = false;
    }
    closed.notify_all();
}

FakeMidi::~FakeMidi()
{
    std::unique_lock<std::recursive_mutex> held(m_system.lock);
    // Waiting releases the lock, which lets answerClosing() in. It releases one level only, so the
    // closing thread must not already hold this recursive lock.
    m_system.closed.wait(held, [this] { return !m_system.closingHangs; });
    ++m_system.backendsClosed;
}

MidiBackendFactory fakeMidi(MidiSystem &system)
{
    // Holds the system by reference, so it must outlive the factory and the back ends made from
    // it.
    return [&system](QString &) { return std::make_unique<FakeMidi>(system); };
}
