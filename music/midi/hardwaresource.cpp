#include "music/midi/hardwaresource.h"

#include <charconv>

namespace {

constexpr int System = 0, MidiThrough = 14, FirstUserClient = 128;

// RtMidi names an ALSA port "client:port client-number:port-number".
int alsaClient(std::string_view name)
{
    const auto space = name.rfind(' ');
    if (space == std::string_view::npos)
        return -1;
    const std::string_view address = name.substr(space + 1);
    int client = -1;
    const auto [end, error] =
        std::from_chars(address.data(), address.data() + address.size(), client);
    if (error != std::errc() || end == address.data() + address.size() || *end != ':')
        return -1;
    return client;
}

} // namespace

bool isHardwareSource(MidiSystem system, std::string_view name)
{
    if (system == MidiSystem::Jack)
        return name.starts_with("system:");
    const int client = alsaClient(name);
    return client > System && client < FirstUserClient && client != MidiThrough;
}
