// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

/// What a part that is unavailable lacks: what the window tells the user to see to.
enum class Missing {
    Nothing,
    Module,      ///< the program's own module for it (a broken installation)
    Soundfont,   ///< a soundfont, or a usable one
    AudioOutput, ///< an audio server or device
    MidiSystem,  ///< the ALSA sequencer and JACK alike
};
Q_DECLARE_METATYPE(Missing)

/// What is known about a part that loads in the background (the sound, the MIDI input): not
/// started, loading, ready, or unavailable, with what was last said about it. A part that is
/// unavailable may come back (its server started again) and go again. Each change is to be
/// told once: the same news twice is not a change, nor is news before loading began.
class LoadState
{
public:
    enum State { NotStarted, Loading, Ready, Unavailable };

    State state() const { return m_state; }
    QString status() const { return m_status; }
    /// What an unavailable part lacks; Nothing otherwise.
    Missing missing() const { return m_missing; }
    bool isReady() const { return m_state == Ready; }

    /// True the first time only: loading should begin now.
    bool begin();
    /// The outcome of loading, or later news: a ready part went away, an unavailable one came
    /// back or is missing for another reason. True when this changes what is known, so that it
    /// is logged and signalled.
    bool finish(bool ready, const QString &status, Missing missing = Missing::Nothing);

private:
    State m_state = NotStarted;
    QString m_status;
    Missing m_missing = Missing::Nothing;
};
