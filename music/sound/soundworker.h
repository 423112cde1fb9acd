#pragma once

#include "music/pitch/note.h"
#include "music/sound/idlepolicy.h"
#include "music/sound/synthbackend.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;

/// Where the sound comes from and where it goes.
struct SoundSetup
{
    QStringList moduleDirs;
    QString soundfont;
    QString drivers = QStringLiteral("pulseaudio,alsa");
    /// The program's name and icon name, as the desktop's volume mixer shows its stream.
    QString name;
    QString iconName;
    std::chrono::milliseconds quiet = IdlePolicy::DefaultQuiet;

    /// The installed module, the user's SOLVARIO_SOUNDFONT or Debian's General MIDI
    /// soundfont, PulseAudio then ALSA; no name.
    static SoundSetup standard();
};

/// Makes the synthesizer, or says why it cannot.
using SynthFactory = std::function<std::unique_ptr<SynthBackend>(QString &error)>;

/// The synthesizer on its own thread: loads it and the soundfont, plays notes with their
/// velocity, passes the pedal and the wheels on, and closes the audio output while nothing
/// sounds. Every slot runs on the worker's thread.
class SoundWorker : public QObject
{
    Q_OBJECT

public:
    /// The synthesizer of the sound module, from the first of the folders that has it.
    static SynthFactory moduleSynth(const QStringList &moduleDirs);

    SoundWorker(SoundSetup setup, SynthFactory factory);
    ~SoundWorker() override;

    void load();
    /// A key goes down (with its velocity) or up.
    void play(Note note);
    /// The sustain pedal goes down or up.
    void sustain(bool down);
    /// The pitch-bend wheel: 0 to 16383, 8192 at rest.
    void pitchBend(int value);
    /// The modulation wheel: 0 to 127.
    void modulation(int value);
    /// Silences everything at once.
    void allSoundOff();
    /// Lets every note go (the pedal may keep them ringing).
    void allNotesOff();
    /// Silences and closes everything while the thread still runs.
    void shutDown();

signals:
    void ready(const QString &description);
    void silent(const QString &reason);
    /// What the output says as it plays (an underrun and the longer period that follows);
    /// emitted on the output's own thread.
    void notice(const QString &text);

private:
    void noteOn(int note, int velocity);
    void noteOff(int note);
    bool startOutput(QString &description, QString &error);
    void scheduleStop();
    void stopIfIdle();
    static void notified(void *self, const std::string &text);

    SoundSetup m_setup;
    SynthFactory m_factory;
    std::unique_ptr<SynthBackend> m_synth; // null until loaded, and when there is no output
    IdlePolicy m_idle;
    QTimer *m_idleTimer;
};
