// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the MIDI module, opened by the program at run time.
#include "music/midi/alsa/alsasequencerbackend.h"
#include "music/midi/jack/jackbackend.h"

#include <alsa/asoundlib.h>
#include <memory>

namespace {

// Chooses a MIDI system at open() and passes later calls on to it. The factory at the end hands
// out a FirstMidiSystem, whose open() tries the ALSA backend, then the JACK one, and keeps the
// first that opens in m_open. Calls that go through m_open need an open() that returned true
// before them; watchedFolders() does not use it and can be called at any time.
void ignoreAlsa(const char *, int, const char *, int, const char *, ...) {}

// The ALSA sequencer where there is one, else JACK; the first that opens serves.
class FirstMidiSystem : public MidiBackend
{
public:
    bool open(const std::string &portName, Receiver receiver, Announcer announcer, void *context,
              std::string &description, std::string &error) override
    {
        snd_lib_error_set_handler(ignoreAlsa); // the reason comes back to us as an error code
        std::string reasons;
        // A backend that fails is destroyed without reaching m_open, and its reason is kept under
        // its name, so two failures read "ALSA: …; JACK: …".
        const auto tryOne = [&](std::unique_ptr<MidiBackend> backend, const char *name) {
            std::string reason;
            if (backend->open(portName, receiver, announcer, context, description, reason)) {
                m_open = std::move(backend);
                return true;
            }
            reasons += (reasons.empty() ? "" : "; ") + std::string(name) + ": " + reason;
            return false;
        };
        // The JACK backend is not even constructed when ALSA opens.
        if (tryOne(std::make_unique<AlsaSequencerBackend>(), "ALSA") ||
            tryOne(std::make_unique<JackBackend>(), "JACK"))
            return true;
        error = reasons;
        return false;
    }
    std::vector<MidiSource> sources() override { return m_open->sources(); }
    bool connect(const MidiSource &source, std::string &error) override
    {
        return m_open->connect(source, error);
    }
    void disconnect(const MidiSource &source) override { m_open->disconnect(source); }
    bool connected(int address) override { return m_open->connected(address); }
    bool alive() override { return m_open->alive(); }
    std::string inputPort() override { return m_open->inputPort(); }
    std::string portOf(const MidiSource &source) override { return m_open->portOf(source); }
    std::vector<std::string> watchedFolders() override
    {
        // Asked of temporary backends, since m_open is still null after a failed open().
        std::vector<std::string> folders = AlsaSequencerBackend().watchedFolders();
        for (std::string &folder : JackBackend().watchedFolders())
            folders.push_back(std::move(folder));
        return folders;
    }

private:
    std::unique_ptr<MidiBackend> m_open;
};

} // namespace

// C linkage keeps the name unmangled, so that it can be looked up as a plain string. The caller
// owns the object returned.
extern "C" __attribute__((visibility("default"))) MidiBackend *solvario_create_midi()
{
    return new FirstMidiSystem;
}
