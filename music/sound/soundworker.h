// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/modules/loadstate.h"
#include "music/pitch/note.h"
#include "music/realtime/wakeup.h"
#include "music/sound/idlepolicy.h"
#include "music/sound/realtimegrant.h"
#include "music/sound/soundfontloader.h"
#include "music/sound/synthbackend.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>

class QSocketNotifier;
class QTimer;
class RetryWatch;

/// Where the sound comes from and where it goes.
struct SoundSetup
{
    QStringList moduleDirs;
    QString soundfont;
    /// Played instead where `soundfont` cannot be (one chosen in Settings that has gone); none:
    /// the sound is off then.
    QString fallbackSoundfont;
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
    /// Debian's General MIDI soundfont, which plays unless another is chosen.
    static QString standardSoundfont();
    /// The soundfont the user set in SOLVARIO_SOUNDFONT, which wins over any choice; empty
    /// where none is set.
    static QString environmentSoundfont();
    /// Where PulseAudio's (or PipeWire's) socket would be, as its clients look for it: each
    /// local server of PULSE_SERVER, else the user's runtime folder; and ALSA's devices.
    static QStringList audioFolders(const QString &pulseServer, const QString &runtimeDir);
};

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
    /// Keys struck together, as a chord: they start in the same period of the output.
    void strike(const QList<int> &notes, int velocity);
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
    /// Plays from another soundfont. Loaded beside the one that plays, which goes on sounding
    /// until the new one is ready; one that cannot be loaded leaves the sound as it was. Either
    /// way soundfontChanged() tells. Where nothing plays, loads as at the start.
    void changeSoundfont(const QString &path);

signals:
    void ready(const QString &description);
    void silent(const QString &reason, Missing missing);
    /// What the output says as it plays (an underrun and the longer period that follows).
    void notice(const QString &text);
    /// What plays now (`playing`), and, where the last soundfont asked for is not it, which
    /// that was and why.
    void soundfontChanged(const QString &playing, const QString &refused, SoundfontTrouble trouble,
                          const QString &detail);

private:
    void noteOn(int note, int velocity);
    void noteOns(std::span<const int> notes, int velocity);
    void noteOff(int note);
    bool startOutput(QString &description, QString &error);
    QString makeRealtime();
    void outputLost(const QString &why);
    void goSilent(const QString &reason, Missing missing);
    void retry();
    void scheduleStop();
    void stopIfIdle();
    static void woken(void *self);
    void loaded(SoundfontLoader::Result &result);
    bool loadSoundfontInto(SynthBackend &synth);
    bool loadFallback(SynthBackend &synth, std::string &error);

    static constexpr int SustainController = 64, ModulationController = 1,
                         AllSoundOffController = 120;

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
    SoundfontLoader *m_loader;
    // The pedal and the wheels as last set: a new soundfont's synthesizer starts from them.
    bool m_sustained = false;
    int m_bend = 8192;
    int m_modulation = 0;
    // The last soundfont asked for, where it is not the one that plays, and why.
    QString m_refused;
    SoundfontTrouble m_refusal = SoundfontTrouble::None;
    QString m_refusalDetail;
};
