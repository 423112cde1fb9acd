#include "music/midi/rtmidi/rtmidibackend.h"

#include "music/midi/hardwaresource.h"

#include <jack/jack.h>

namespace {

// What the port others connect to calls its bytes.
constexpr int OwnPort = 0;

void ignoreJack(const char *) {}

// RtMidi prints before it throws, and JACK prints on its own; ask first, quietly, so that a
// missing server is one line of ours.
bool serverRunning(const std::string &name, std::string &error)
{
    jack_set_error_function(ignoreJack);
    jack_set_info_function(ignoreJack);
    jack_status_t status;
    jack_client_t *client = jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (!client) {
        error = "no server";
        return false;
    }
    jack_client_close(client);
    return true;
}

// RtMidi reports trouble through this instead of throwing or printing.
thread_local std::string lastError;

void keepError(RtMidiError::Type type, const std::string &message, void *)
{
    if (type != RtMidiError::DEBUG_WARNING)
        lastError = message;
}

} // namespace

RtMidiBackend::~RtMidiBackend() = default;

std::unique_ptr<RtMidiBackend::Input> RtMidiBackend::makeInput(int source, std::string &error)
{
    lastError.clear();
    auto input = std::make_unique<Input>(Input{this, source, nullptr});
    try {
        input->in = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, m_name);
        input->in->setErrorCallback(keepError, nullptr);
        input->in->ignoreTypes(true, true, true); // sysex, clock, active sensing
        input->in->setCallback(deliver, input.get());
    } catch (const RtMidiError &e) {
        error = e.getMessage();
        return nullptr;
    }
    if (!lastError.empty()) {
        error = lastError;
        return nullptr;
    }
    return input;
}

bool RtMidiBackend::open(const std::string &portName, Receiver receiver, Announcer, void *context,
                         std::string &description, std::string &error)
{
    m_name = portName;
    m_receiver = receiver;
    m_context = context;
    if (!serverRunning(portName, error))
        return false;
    m_port = makeInput(OwnPort, error);
    if (!m_port)
        return false;
    lastError.clear();
    m_port->in->openVirtualPort(m_name);
    if (!lastError.empty()) {
        error = lastError;
        m_port.reset();
        return false;
    }
    description =
        "MIDI input port \"" + portName + "\" on " + RtMidi::getApiDisplayName(RtMidi::UNIX_JACK);
    return true;
}

std::vector<MidiSource> RtMidiBackend::sources()
{
    std::vector<MidiSource> found;
    if (!m_port)
        return found;
    const unsigned count = m_port->in->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        MidiSource source;
        source.name = m_port->in->getPortName(i);
        if (source.name.empty())
            continue; // gone while we looked
        auto [at, added] = m_addresses.try_emplace(source.name, 0);
        if (added)
            at->second = int(m_addresses.size()); // 1, 2, …: never OwnPort
        source.address = at->second;
        source.device = isJackDevice(source.name);
        found.push_back(std::move(source));
    }
    return found;
}

bool RtMidiBackend::connect(const MidiSource &source, std::string &error)
{
    auto input = makeInput(source.address, error);
    if (!input)
        return false;
    // Ports are opened by their place in the list, which may have moved since it was read.
    const unsigned count = m_port->in->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        if (m_port->in->getPortName(i) != source.name)
            continue;
        lastError.clear();
        input->in->openPort(i, m_name);
        if (!lastError.empty()) {
            error = lastError;
            return false;
        }
        m_joined[source.address] = std::move(input);
        return true;
    }
    error = "it went away";
    return false;
}

void RtMidiBackend::disconnect(const MidiSource &source)
{
    m_joined.erase(source.address);
}

bool RtMidiBackend::connected(int address)
{
    // RtMidi cannot tell whether a connection still stands: while its input is open, it does.
    return address == OwnPort || m_joined.count(address);
}

void RtMidiBackend::deliver(double, std::vector<unsigned char> *message, void *data)
{
    const auto *input = static_cast<Input *>(data);
    if (message && !message->empty())
        input->owner->m_receiver(input->owner->m_context, input->source, message->data(),
                                 message->size());
}
