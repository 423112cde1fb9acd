// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/hardwaresource.h"

namespace {

constexpr int System = 0, MidiThrough = 14;

} // namespace

bool isDevice(const AlsaPort &port)
{
    if (port.client < 0)
        return false;
    // A kernel client is judged by its number alone: client 20 passes whatever its port's flags
    // say, 0 and 14 never do.
    if (port.kernel)
        return port.client != System && port.client != MidiThrough;
    return port.hardware && !port.application;
}

bool isJackDevice(std::string_view name)
{
    return name.starts_with("system:");
}
