// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

/// Why a soundfont asked for does not play.
enum class SoundfontTrouble {
    None,
    NoFile,        ///< there is no readable file there
    NotASoundfont, ///< the file is not a soundfont the synthesizer can use
};
Q_DECLARE_METATYPE(SoundfontTrouble)

namespace SoundfontFile {

/// What a glance at the file tells: missing, not a soundfont (its first bytes are not those of
/// an SF2 or SF3 file), or None when it may well be one; only loading it tells for sure.
/// Reads twelve bytes, so that a dialog may ask at once.
SoundfontTrouble check(const QString &path);

/// The soundfonts installed where Debian's packages put them (timgm6mb-soundfont,
/// fluid-soundfont-gm, musescore-general-soundfont and the like) under `folders`, by their
/// real paths (a link, such as the alternatives' default-GM.sf2, by the file it leads to), each
/// once, in the order of their names; files that are no soundfont are left out.
QStringList installed(const QStringList &folders = {QStringLiteral("/usr/share/sounds/sf2"),
                                                    QStringLiteral("/usr/share/sounds/sf3")});

} // namespace SoundfontFile
