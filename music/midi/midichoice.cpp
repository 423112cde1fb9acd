// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/midichoice.h"

bool MidiChoice::wants(const MidiSourceId &id, bool device) const
{
    return device ? !m_leftOut.count(id) : m_chosen.count(id) > 0;
}

bool MidiChoice::choose(const MidiSourceId &id, bool device, bool joined)
{
    if (wants(id, device) == joined)
        return false;
    // A name is one kind of source or the other; a program that took a device's name (or the
    // other way round) starts from its own kind's default.
    m_chosen.erase(id);
    m_leftOut.erase(id);
    if (device && !joined)
        m_leftOut.insert(id);
    else if (!device && joined)
        m_chosen.insert(id);
    return true;
}
