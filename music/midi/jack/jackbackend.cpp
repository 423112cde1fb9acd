// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/jack/jackbackend.h"

#include "music/midi/hardwaresource.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cerrno>

namespace {

// What the port others connect to calls its bytes.
constexpr int OwnPort = 0;

void ignoreJack(const char *) {}

// Cuts the port's short name and the colon before it off the full name: "system:capture_1" has 16
// characters and "capture_1" 9, so the first 16 - 9 - 1 = 6 remain, "system". A full name no
// longer than the short one gives an empty string, which keeps the unsigned subtraction from
// wrapping.
std::string clientOf(const std::string &fullName, const char *shortName)
{
    const std::size_t portLength = shortName ? std::char_traits<char>::length(shortName) : 0;
    if (fullName.size() <= portLength)
        return {};
    return fullName.substr(0, fullName.size() - portLength - 1);
}

} // namespace

JackBackend::~JackBackend()
{
    close();
}

bool JackBackend::open(const std::string &portName, Receiver receiver, Announcer announcer,
                       void *context, std::string &description, std::string &error)
{
    m_portName = portName;
    m_receiver = receiver;
    m_announcer = announcer;
    m_context = context;
    // JACK prints on its own; its answer is enough to say why, once.
    jack_set_error_function(ignoreJack);
    jack_set_info_function(ignoreJack);
    jack_status_t status;
    // With JackNoStartServer the call fails when no server runs, instead of launching one.
    m_client = jack_client_open(portName.c_str(), JackNoStartServer, &status);
    if (!m_client) {
        error = "no server";
        return false;
    }
    m_slots[0].port =
        jack_port_register(m_client, portName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!m_slots[0].port) {
        error = "no port";
        close();
        return false;
    }
    m_slots[0].address = OwnPort;
    m_slots[0].active = true;
    m_used = 1;
    // JACK wants its callbacks set before the client is activated, and they may run as soon as it
    // is. So the receiver, the context and slot 0 are filled in above, and jack_activate() comes
    // last.
    jack_set_process_callback(m_client, &JackBackend::process, this);
    jack_set_port_registration_callback(
        m_client, [](jack_port_id_t, int, void *self) { changed(self); }, this);
    jack_set_port_connect_callback(m_client, &JackBackend::connection, this);
    jack_on_shutdown(m_client, &JackBackend::gone, this);
    if (jack_activate(m_client) != 0) {
        error = "cannot activate the client";
        close();
        return false;
    }
    description = "MIDI input port \"" + inputPort() +
                  "\" on JACK; each source joined in Settings comes in by a port of its own, \"" +
                  inputPort() + " 1\" and on";
    return true;
}

void JackBackend::close()
{
    // The failure paths of open() and the destructor both come here, so a second call must do
    // nothing.
    if (!m_client)
        return;
    if (!m_gone)
        jack_deactivate(m_client); // the process callback has run for the last time
    jack_client_close(m_client);   // its ports go, and every connection with them
    m_client = nullptr;
    m_used = 0;
}

int JackBackend::process(unsigned frames, void *data)
{
    auto *self = static_cast<JackBackend *>(data);
    // Pairs with the release store in freeSlot(): a slot counted here already has its port.
    const int used = self->m_used.load(std::memory_order_acquire);
    for (int i = 0; i < used; ++i) {
        const Slot &slot = self->m_slots[std::size_t(i)];
        // Pairs with the release store in connect(), which sets the address first, so an active
        // slot is not read with the address of the source that had it before.
        if (!slot.active.load(std::memory_order_acquire))
            continue;
        void *buffer = jack_port_get_buffer(slot.port, frames);
        const int address = slot.address.load(std::memory_order_relaxed);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t n = 0; n < count; ++n) {
            jack_midi_event_t event;
            // The bytes lie in JACK's own buffer for this cycle, so the receiver has to take what
            // it needs before it returns.
            if (jack_midi_event_get(&event, buffer, n) == 0 && event.size > 0)
                self->m_receiver(self->m_context, address, event.buffer, event.size);
        }
    }
    return 0;
}

void JackBackend::changed(void *data)
{
    const auto *self = static_cast<JackBackend *>(data);
    self->m_announcer(self->m_context);
}

void JackBackend::connection(unsigned from, unsigned to, int made, void *data)
{
    auto *self = static_cast<JackBackend *>(data);
    // The end is counted before the announcer is called, so a look that the announcement sets off
    // finds it in readEnds().
    if (!made) {
        // JACK's port ids and its port handles are one and the same to the client; nothing
        // here asks the server.
        const jack_port_t *own = self->m_slots[0].port;
        if (jack_port_by_id(self->m_client, from) == own ||
            jack_port_by_id(self->m_client, to) == own)
            self->m_ends.fetch_add(1, std::memory_order_release);
    }
    self->m_announcer(self->m_context);
}

// Turns the counted ends into a new address for the first port. However many came since the last
// look, the address moves on once: if the count goes from 0 to 3, it goes from 0 to 1 * 65536 + 0
// = 65536, whose key is still OwnPort.
void JackBackend::readEnds()
{
    const unsigned ends = m_ends.load(std::memory_order_acquire);
    if (ends == m_endsRead)
        return;
    m_endsRead = ends;
    m_book.ended(OwnPort);
    m_slots[0].address.store(m_book.address(OwnPort), std::memory_order_relaxed);
}

void JackBackend::gone(void *data)
{
    auto *self = static_cast<JackBackend *>(data);
    // Set before announcing, so that whoever looks next finds alive() false. The client handle
    // stays until close() frees it.
    self->m_gone = true;
    self->m_announcer(self->m_context);
}

std::vector<MidiSource> JackBackend::sources()
{
    std::vector<MidiSource> found;
    if (!alive())
        return found;
    readEnds(); // each look begins here
    const char **names =
        jack_get_ports(m_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    for (const char **name = names; name && *name; ++name) {
        jack_port_t *port = jack_port_by_name(m_client, *name);
        if (!port || jack_port_is_mine(m_client, port))
            continue; // gone while we looked
        MidiSource source;
        source.name = *name;
        source.portName = jack_port_short_name(port);
        source.clientName = clientOf(source.name, jack_port_short_name(port));
        // A name seen before keeps its number, so a port that goes and comes back is listed under
        // the same address.
        auto [at, added] = m_addresses.try_emplace(source.name, 0);
        if (added) // 1, 2, …: never our first port's
            at->second = 1 + int(m_addresses.size() - 1) % (ConnectionBook::KeyCount - 1);
        source.address = at->second;
        source.device = (jack_port_flags(port) & JackPortIsPhysical) || isJackDevice(source.name);
        found.push_back(std::move(source));
    }
    jack_free(names);
    return found;
}

// Gives a slot from 1 up, an idle one first, or -1 with the reason. The slot stays inactive until
// connect() succeeds, so one whose connection was refused is found again by the next call.
int JackBackend::freeSlot(std::string &error)
{
    const int used = m_used.load(std::memory_order_relaxed);
    for (int i = 1; i < used; ++i) {
        if (!m_slots[std::size_t(i)].active.load(std::memory_order_relaxed))
            return i;
    }
    if (used == MaxPorts) {
        error = "too many sources joined";
        return -1;
    }
    // Ports are made once and kept until the client closes: the process callback may be
    // reading any of them.
    const std::string name = m_portName + " " + std::to_string(used);
    jack_port_t *port =
        jack_port_register(m_client, name.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!port) {
        error = "no port";
        return -1;
    }
    m_slots[std::size_t(used)].port = port;
    m_used.store(used + 1, std::memory_order_release);
    return used;
}

bool JackBackend::connect(const MidiSource &source, std::string &error)
{
    if (!alive()) {
        error = "the JACK server stopped";
        return false;
    }
    const auto joined = m_joined.find(source.address);
    const int index = joined != m_joined.end() ? joined->second : freeSlot(error);
    if (index < 0)
        return false;
    Slot &slot = m_slots[std::size_t(index)];
    const int code = jack_connect(m_client, source.name.c_str(), jack_port_name(slot.port));
    // EEXIST means the connection already stands, which is as good as having made it.
    if (code != 0 && code != EEXIST) {
        error = "JACK refused the connection";
        return false;
    }
    slot.address.store(source.address, std::memory_order_relaxed);
    slot.active.store(true, std::memory_order_release);
    m_joined[source.address] = index;
    m_names[source.address] = source.name;
    return true;
}

void JackBackend::disconnect(const MidiSource &source)
{
    const auto joined = m_joined.find(source.address);
    if (joined == m_joined.end())
        return;
    Slot &slot = m_slots[std::size_t(joined->second)];
    // Cleared first, so that later cycles skip the slot even while JACK still holds the
    // connection. The entries below go even when the server has stopped.
    slot.active.store(false, std::memory_order_release);
    if (alive())
        jack_disconnect(m_client, source.name.c_str(), jack_port_name(slot.port));
    m_joined.erase(joined);
    m_names.erase(source.address);
}

bool JackBackend::connected(int address)
{
    if (!alive())
        return false;
    // The first port's address is checked against the book as readEnds() last left it, which
    // happens in sources(); a joined source is looked up in JACK itself.
    if (ConnectionBook::keyOf(address) == OwnPort)
        return m_book.current(address);
    const auto joined = m_joined.find(address);
    if (joined == m_joined.end())
        return false;
    return jack_port_connected_to(m_slots[std::size_t(joined->second)].port,
                                  m_names[address].c_str()) != 0;
}

std::vector<std::string> JackBackend::watchedFolders()
{
    // Where JACK 2 keeps its servers' sockets and shared memory.
    return {"/dev/shm"};
}

std::string JackBackend::inputPort()
{
    return m_client ? jack_port_name(m_slots[0].port) : std::string();
}

std::string JackBackend::portOf(const MidiSource &source)
{
    const auto joined = m_joined.find(source.address);
    if (joined == m_joined.end() || !m_client)
        return {};
    return jack_port_name(m_slots[std::size_t(joined->second)].port);
}
