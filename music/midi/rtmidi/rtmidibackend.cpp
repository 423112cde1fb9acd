#include "music/midi/rtmidi/rtmidibackend.h"

#include "music/midi/hardwaresource.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>

namespace {

void ignoreAlsa(const char *, int, const char *, int, const char *, ...) {}
void ignoreJack(const char *) {}

// RtMidi prints before it throws, and ALSA and JACK print on their own; ask first, quietly,
// so that a missing system is one line of ours.
void quietenLibraries()
{
    snd_lib_error_set_handler(ignoreAlsa);
    jack_set_error_function(ignoreJack);
    jack_set_info_function(ignoreJack);
}

bool systemRunning(RtMidi::Api api, const std::string &clientName, std::string &error)
{
    if (api == RtMidi::LINUX_ALSA) {
        snd_seq_t *sequencer = nullptr;
        if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            error = "no sequencer";
            return false;
        }
        snd_seq_close(sequencer);
        return true;
    }
    jack_status_t status;
    jack_client_t *client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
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
    auto input = std::make_unique<Input>(Input{this, source, {}, nullptr});
    try {
        input->in = std::make_unique<RtMidiIn>(m_api, m_name);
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

bool RtMidiBackend::openOn(RtMidi::Api api, std::string &error)
{
    if (!systemRunning(api, m_name, error))
        return false;
    m_api = api;
    m_port = makeInput(0, error);
    if (!m_port)
        return false;
    lastError.clear();
    m_port->in->openVirtualPort(m_name);
    if (!lastError.empty()) {
        error = lastError;
        m_port.reset();
        return false;
    }
    return true;
}

bool RtMidiBackend::open(const std::string &portName, Receiver receiver, void *context,
                         std::string &description, std::string &error)
{
    quietenLibraries();
    m_name = portName;
    m_receiver = receiver;
    m_context = context;
    std::string reasons;
    for (RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK}) {
        std::string reason;
        if (openOn(api, reason)) {
            description =
                "MIDI input port \"" + portName + "\" on " + RtMidi::getApiDisplayName(api);
            connectNewSources();
            return true;
        }
        reasons += (reasons.empty() ? "" : "; ") + RtMidi::getApiDisplayName(api) + ": " + reason;
    }
    error = reasons;
    return false;
}

void RtMidiBackend::connectNewSources()
{
    if (!m_port)
        return;
    // Counting ports is a few calls into the MIDI system; names are read only when it moved.
    const unsigned count = m_port->in->getPortCount();
    if (count == m_lastPortCount)
        return;
    m_lastPortCount = count;
    std::vector<std::string> names;
    for (unsigned i = 0; i < count; ++i)
        names.push_back(m_port->in->getPortName(i));

    std::erase_if(m_hardware, [&](const std::unique_ptr<Input> &input) {
        return std::find(names.begin(), names.end(), input->portName) == names.end();
    });
    for (unsigned i = 0; i < names.size(); ++i) {
        const bool known =
            std::any_of(m_hardware.begin(), m_hardware.end(),
                        [&](const auto &input) { return input->portName == names[i]; });
        const MidiSystem system =
            m_api == RtMidi::UNIX_JACK ? MidiSystem::Jack : MidiSystem::AlsaSequencer;
        if (known || !isHardwareSource(system, names[i]))
            continue;
        std::string error;
        auto input = makeInput(m_nextSource++, error);
        if (!input)
            continue;
        input->portName = names[i];
        lastError.clear();
        input->in->openPort(i, m_name);
        if (lastError.empty())
            m_hardware.push_back(std::move(input));
    }
}

void RtMidiBackend::deliver(double, std::vector<unsigned char> *message, void *data)
{
    const auto *input = static_cast<Input *>(data);
    if (message && !message->empty())
        input->owner->m_receiver(input->owner->m_context, input->source, message->data(),
                                 message->size());
}
