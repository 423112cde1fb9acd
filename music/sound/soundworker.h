// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/modules/loadstate.h"
#include "music/pitch/note.h"
#include "music/realtime/wakeup.h"
#include "music/sound/idlepolicy.h"
#include "music/sound/realtimegrant.h"
#include "music/sound/synthbackend.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;
class RetryWatch;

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
    /// Folders where an audio server or device that is not there would appear (its socket,
    /// its device file): watched while there is none, so that the sound comes back by itself.
    QStringList outputFolders;
    /// Asked for the output thread's real-time priority where the kernel refuses it; none: not
    /// asked.
    std::function<std::unique_ptr<RealtimeBus>()> realtimeKit;

    /// The installed module, the user's SOLVARIO_SOUNDFONT or Debian's General MIDI
    /// soundfont, PulseAudio then ALSA, RealtimeKit on the system bus; no name.
    static SoundSetup standard();
    /// Where PulseAudio's (or PipeWire's) socket would be, as its clients look for it: each
    /// local server of PULSE_SERVER, else the user's runtime folder; and ALSA's devices.
    static QStringList audioFolders(const QString &pulseServer, const QString &runtimeDir);
};

/// Makes the synthesizer, or says why it cannot.
using SynthFactory = std::function<std::unique_ptr<SynthBackend>(QString &error)>;

/// The synthesizer on its own thread: loads it and the soundfont, plays notes with their
/// velocity, passes the pedal and the wheels on, and closes the audio output while nothing
/// sounds. What is missing (the module, the soundfont, an audio output) is said once; the
/// soundfont and the output are looked for again when they might have come, and the sound
/// comes back by itself. Every slot runs on the worker's thread.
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
    /// Acts on what the output's thread handed over; run when it wakes this thread.
    void tend();
    /// Silences and closes everything while the thread still runs.
    void shutDown();

signals:
    void ready(const QString &description);
    void silent(const QString &reason, Missing missing);
    /// What the output says as it plays (an underrun and the longer period that follows).
    void notice(const QString &text);

private:
    void noteOn(int note, int velocity);
    void noteOff(int note);
    bool startOutput(QString &description, QString &error);
    QString makeRealtime();
    void outputLost(const QString &why);
    void goSilent(const QString &reason, Missing missing);
    void retry();
    void scheduleStop();
    void stopIfIdle();
    static void woken(void *self);

    SoundSetup m_setup;
    SynthFactory m_factory;
    std::unique_ptr<SynthBackend> m_synth; // null until loaded, and when there is no output
    IdlePolicy m_idle;
    QTimer *m_idleTimer;
    RetryWatch *m_retry;
    Wakeup m_wakeup; // the output's thread has news
    QSocketNotifier *m_woken = nullptr;
    std::unique_ptr<RealtimeBus> m_realtimeKit; // made when first needed
    QString m_priority;                         // what the output's priority was said to be
    Missing m_missing = Missing::Nothing;       // what the last load lacked
};
