#pragma once

#include "music/modules/loadstate.h"
#include "music/sound/soundworker.h"

#include <QObject>
#include <QThread>

/// The piano's sound: plays noteOn/noteOff through the synthesizer of the sound module, which
/// loads on a thread of its own after start(), so that nothing waits for it. Until it is
/// ready, and for good when it cannot be (no module, soundfont or audio output), notes are
/// silent; the reason is logged once.
class PianoSound : public QObject
{
    Q_OBJECT

public:
    explicit PianoSound(SoundSetup setup = SoundSetup::standard(), QObject *parent = nullptr);
    /// Silences every note and closes the output before returning.
    ~PianoSound() override;

    /// Begins loading in the background; returns at once. Later calls do nothing.
    void start();

    LoadState::State state() const { return m_load.state(); }
    /// What is playing the sound (driver, period), or why there is none.
    QString status() const { return m_load.status(); }

    void noteOn(int note);
    void noteOff(int note);
    void allNotesOff();

signals:
    void stateChanged();

private:
    void finish(bool ready, const QString &status);

    SoundSetup m_setup;
    QThread m_thread;
    SoundWorker *m_worker = nullptr; // lives on m_thread once started
    LoadState m_load;
};
