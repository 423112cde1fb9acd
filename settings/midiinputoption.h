// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MidiInput;

/// Which MIDI sources the input joins, as the user chose in the MIDI Input dialog: kept per
/// user (section "MIDI": the sources joined beyond the keyboards, and the keyboards left out,
/// by client and port name).
namespace MidiInputOption {

/// Gives the input the stored choice, and stores each change the user makes. Call before the
/// input starts; a null input (no MIDI on this keyboard) is left alone.
void attach(MidiInput *midi);

} // namespace MidiInputOption
