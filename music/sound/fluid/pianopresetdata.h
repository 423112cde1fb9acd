// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

/// The preset data of a soundfont (the body of its "pdta" list) cut down to the acoustic grand
/// piano (bank 0, preset 0): that preset, the instruments it uses, the samples they use and the
/// samples those are linked to, renumbered, each table with its closing record. Sample
/// positions are kept, so the file's sample data serves the cut data unchanged. Nothing, when
/// the data is malformed or has no such preset, or the preset plays no sample.
std::optional<std::vector<unsigned char>> pianoPresetData(const std::vector<unsigned char> &pdta);
