// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/keyboardextras.h"
#include "music/modules/loadstate.h"
#include "music/sound/soundfontfile.h"
#include "runtime/noticebar/noticebar.h"

#include <QCoreApplication>

/// What the main window says, without a dialog, when the keyboard's sound or MIDI input is
/// missing something: what, and what to do. Nothing while they load or work.
class InstrumentNotices
{
    Q_DECLARE_TR_FUNCTIONS(InstrumentNotices)

public:
    /// What is known of the sound or the MIDI input.
    struct Part
    {
        LoadState::State state = LoadState::NotStarted;
        Missing missing = Missing::Nothing;
        QString status; ///< what the part said, in full: the notice's details
        /// The sound's only: a soundfont asked for that does not play, and why.
        QString refusedSoundfont{};
        SoundfontTrouble refusal = SoundfontTrouble::None;
        QString refusalDetail{};
    };

    /// The notices for the two parts: the sound's first. Pure.
    static QList<Notice> notices(const Part &sound, const Part &midi);

    /// Keeps `bar` saying what the keyboard's sound and MIDI input miss, as that changes. A
    /// keyboard without them (a test's stand-in) leaves the bar empty.
    static void attach(NoticeBar *bar, const Instruments &instruments);
};
