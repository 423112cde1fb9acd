// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/midichoice.h"

#include <QString>
#include <set>

/// MIDI sources kept in one stored text. Each source is "client:port", both names
/// percent-encoded byte for byte (all but letters, digits and -._~), and the sources are
/// separated by blanks: any name survives, colons, blanks, quotes, line breaks and bytes that
/// are not UTF-8 included, and the text is plain ASCII that the settings file keeps as it is.
namespace MidiSourcesText {

QString write(const std::set<MidiSourceId> &sources);
/// The sources a text names; a piece that is not one "client:port" is skipped.
std::set<MidiSourceId> read(const QString &text);

} // namespace MidiSourcesText
