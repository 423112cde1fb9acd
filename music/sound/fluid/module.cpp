// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the sound module, opened by the program at run time.
#include "music/sound/fluid/fluidsynthbackend.h"

extern "C" __attribute__((visibility("default"))) SynthBackend *solvario_create_synth()
{
    return new FluidSynthBackend;
}
