// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// What the ALSA sequencer tells of a port that can send.
struct AlsaPort
{
    int client = -1;
    bool kernel = false;      ///< the client is the kernel's: a sound card's or a USB device's
    bool hardware = false;    ///< the port says it is hardware (SND_SEQ_PORT_TYPE_HARDWARE)
    bool application = false; ///< the port says it is a program's (SND_SEQ_PORT_TYPE_APPLICATION)
};

/// Whether an ALSA sequencer port is a keyboard to join by itself: a kernel client's port
/// other than System (0) and Midi Through (14), whose echo would play every note twice; or a
/// user-space client's port that says it is hardware and not a program's, as BlueZ's Bluetooth
/// MIDI devices do. Programs are connected by the user.
bool isDevice(const AlsaPort &port);

/// Whether a JACK port, by its full name, is a physical one ("system:"): a device.
bool isJackDevice(std::string_view name);
