#pragma once

#include "music/modules/loadstate.h"
#include "music/pitch/note.h"
#include "music/sound/soundworker.h"

#include <QObject>
#include <QThread>

/// The piano's sound: plays notes, the pedal and the wheels through a synthesizer (that of the
/// sound module, unless another factory is given) that loads on a thread of its own after
/// start(), so that nothing waits for it. Until it is ready, and for good when it cannot be (no
/// module, soundfont or audio output), everything is silent; the reason is logged once.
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

    /// A key goes down, as hard as its velocity says, or up.
    void play(Note note);
    /// The sustain pedal goes down or up.
    void setSustain(bool down);
    /// The pitch-bend wheel: 0 to 16383, 8192 at rest.
    void pitchBend(int value);
    /// The modulation wheel: 0 to 127.
    void modulation(int value);
    /// Silences everything at once.
    void allSoundOff();
    void allNotesOff();

signals:
    void stateChanged();

private:
    void finish(bool ready, const QString &status);
    template <typename Call> void send(Call call);

    SoundSetup m_setup;
    SynthFactory m_factory;
    QThread m_thread;
    SoundWorker *m_worker = nullptr; // lives on m_thread once started
    LoadState m_load;
};
