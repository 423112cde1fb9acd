// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fluidsynth.h>

/// Puts a soundfont loader in front of the synthesizer's own that reads each file through a
/// SoundfontView, so that only the acoustic grand piano's presets are held in memory. The
/// synthesizer owns the loader.
void addPianoOnlyLoader(fluid_settings_t *settings, fluid_synth_t *synth);
