#pragma once

#include "soundworker.h"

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
    enum class State { NotStarted, Loading, Ready, Silent };
    Q_ENUM(State)

    explicit PianoSound(SoundSetup setup = SoundSetup::standard(), QObject *parent = nullptr);
    /// Silences every note and closes the output before returning.
    ~PianoSound() override;

    /// Begins loading in the background; returns at once. Later calls do nothing.
    void start();

    State state() const { return m_state; }
    /// What is playing the sound (driver, period), or why there is none.
    QString status() const { return m_status; }

    void noteOn(int note);
    void noteOff(int note);
    void allNotesOff();

signals:
    void stateChanged(PianoSound::State state);

private:
    void finish(State state, const QString &status);

    SoundSetup m_setup;
    QThread m_thread;
    SoundWorker *m_worker = nullptr; // lives on m_thread once started
    State m_state = State::NotStarted;
    QString m_status;
};
