// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/modules/loadstate.h"
#include "music/pitch/note.h"
#include "music/sound/soundworker.h"

#include <QObject>
#include <QThread>

/// The piano's sound: plays notes, the pedal and the wheels through a synthesizer (that of the
/// sound module, unless another factory is given) that loads on a thread of its own after
/// start(), so that nothing waits for it. Until it is ready, and while it cannot be (no module,
/// soundfont or audio output), everything is silent; the reason is logged once, and the sound
/// comes back by itself when what was missing comes.
class PianoSound : public QObject
{
    Q_OBJECT

public:
    explicit PianoSound(SoundSetup setup = SoundSetup::standard(), QObject *parent = nullptr);
    PianoSound(SoundSetup setup, SynthFactory factory, QObject *parent = nullptr);
    /// Silences every note and closes the output before returning.
    ~PianoSound() override;

    /// Begins loading in the background; returns at once. Later calls do nothing.
    void start();

    LoadState::State state() const { return m_load.state(); }
    /// What is playing the sound (driver, period), or why there is none.
    QString status() const { return m_load.status(); }
    Missing missing() const { return m_load.missing(); }

    /// Has the synthesizer's thread run one of SoundWorker's slots with these arguments, such
    /// as send(&SoundWorker::play, note); what comes while it is not ready is silent rather
    /// than late.
    template <typename... Params, typename... Args>
    void send(void (SoundWorker::*slot)(Params...), Args &&...args)
    {
        if (!m_load.isReady())
            return;
        QMetaObject::invokeMethod(
            m_worker,
            [worker = m_worker, slot, ... args = std::forward<Args>(args)] {
                (worker->*slot)(args...);
            },
            Qt::QueuedConnection);
    }

signals:
    void stateChanged();

private:
    void finish(bool ready, const QString &status, Missing missing);

    SoundSetup m_setup;
    SynthFactory m_factory;
    QThread m_thread;
    SoundWorker *m_worker = nullptr; // lives on m_thread once started
    LoadState m_load;
};
